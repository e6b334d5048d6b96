// The side-file names: the festivities already stored are found by them.
#include <gtest/gtest.h>

#include "Seitendateien.h"

namespace merovalquint::plattform {
namespace {

struct Fall {
  Seitendatei datei;
  const char* endung;
};

TEST(Seitendateien, BasisUndFesteEndung) {
  const Fall faelle[] = {
      {Seitendatei::personen, "_person.xml"},    {Seitendatei::matrix, "_matrix.xml"},
      {Seitendatei::resultat, "_resultat.html"}, {Seitendatei::zeichnung, "_zeichnung.xml"},
      {Seitendatei::optionen, "_optionen.xml"},
  };
  for (const Fall& f : faelle) {
    const QString endung = QString::fromLatin1(f.endung);
    EXPECT_EQ(seitendatei(QStringLiteral("/f/Sommer"), f.datei), "/f/Sommer" + endung);
    // Without a project the file lies in the current directory.
    EXPECT_EQ(seitendatei(QString(), f.datei), endung);
  }
}

}  // namespace
}  // namespace merovalquint::plattform
