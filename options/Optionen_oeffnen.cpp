// The main window's two openers of the options window.
#include "Optionen_frm.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::act_optionExecute(QObject*) {
  const QString basis = projekt_basis();
  Tfrm_optionen frm_optionen(nullptr);
  frm_optionen.datei_setzen(basis);
  frm_optionen.optionen_lesen();
  frm_optionen.exec();
}

void Tmain_stuhl::mnu_optionenClick(QObject*) {
  Tfrm_optionen frm_optionen(nullptr);
  frm_optionen.exec();
}

}  // namespace merovalquint
