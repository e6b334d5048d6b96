// The processes of the help: the viewer the program starts and the
// unpacking process the viewer starts. A viewer whose program has gone
// serves nobody, and neither does an unpacking process whose viewer has.
#pragma once

class QProcess;

namespace merovalquint::plattform {

// Set before `prozess` starts: it ends when the program that starts it
// ends, however that ends, a crash or a kill included. On Linux only; on
// other systems it changes nothing.
void mit_dem_starter_enden(QProcess& prozess);

}  // namespace merovalquint::plattform
