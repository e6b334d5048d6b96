#include "Optionen_oeffnen.h"

#include "Optionen_frm.h"

namespace merovalquint::optionen {

void mit_datei_zeigen(const QString& basis) {
  Tfrm_optionen frm_optionen(nullptr);
  frm_optionen.datei_setzen(basis);
  frm_optionen.optionen_lesen();
  frm_optionen.exec();
}

void ohne_datei_zeigen() {
  Tfrm_optionen frm_optionen(nullptr);
  frm_optionen.exec();
}

}  // namespace merovalquint::optionen
