// Reads a help file through the unpacking process (Chm_auspacken.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace merovalquint::plattform {

// Runs `entpacker` (the viewer's program) in its unpacking mode on `datei`
// and returns the packet it wrote. Throws Hilfe_fehler with a German
// message naming the file when the process cannot start, crashes, takes
// longer than `frist`, writes too much or reports a failure.
QByteArray chm_auspacken_lassen(const QString& datei, const QString& entpacker,
                                std::chrono::milliseconds frist = std::chrono::seconds(20));

}  // namespace merovalquint::plattform
