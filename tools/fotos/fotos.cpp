// Takes pictures of the main window on each ribbon tab, of the open
// application menu, of the splash window, of both command dialogs and of
// the project dialog, for a person to look at. Windows are taken from the
// screen with their window manager's frame.
// Usage: fotos ZIELORDNER  (run under Xvfb with openbox: tools/bildschirmfotos.sh)
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "About_frm.h"
#include "Ansi.h"
#include "Anwendung.h"
#include "Param_schutel_dlg.h"
#include "Resultat_seite.h"
#include "Ribbon.h"
#include "Schriften.h"
#include "Seitendateien.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Splashtisch_frm.h"
#include "Start.h"
#include "Stuhl_main.h"
#include "Webbrowser.h"

using namespace merovalquint;

namespace {

void warten(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

void speichern(const QPixmap& bild, const QDir& ziel, const QString& name) {
  bild.save(ziel.filePath(name + QStringLiteral(".png")));
}

// The window as the screen shows it, frame included.
QPixmap vom_schirm(const QWidget& fenster) {
  const QRect r = fenster.frameGeometry();
  return fenster.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

void dialog_fotografieren(QWidget& dialog, const QDir& ziel, const QString& name) {
  dialog.show();
  warten(500);
  speichern(vom_schirm(dialog), ziel, name);
  dialog.hide();
}

}  // namespace

int main(int argc, char** argv) {
  const auto anwendung = anwendung_starten(argc, argv);
  plattform::tahoma_laden();
  anwendung->titel_setzen(QStringLiteral("Merovalquint"));
  const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  QDir().mkpath(ziel.path());

  Tfrm_splshtisch splash;
  splash.show();
  warten(300);
  speichern(splash.grab(), ziel, QStringLiteral("splash"));
  splash.hide();

  {
    Tfrm_about about;
    about.show();
    warten(300);
    speichern(about.grab(), ziel, QStringLiteral("about"));
  }

  Tmain_stuhl fenster;
  fenster.projekt_setzen(QStringLiteral("/home/gast/Feste/Sommerfest.pro"));
  fenster.move(0, 0);
  fenster.show();
  warten(300);
  const QList<plattform::Ribbon_seite*> seiten = {fenster.rib_projekt, fenster.rib_bearbeiten,
                                                  fenster.rib_hilfe, fenster.rib_graf};
  const QStringList namen = {"tab_fest", "tab_bearbeiten", "tab_graf", "tab_hilfe"};
  for (int i = 0; i < seiten.size(); ++i) {
    fenster.rib_merovalquint->aktive_seite_setzen(seiten[i]);
    warten(150);
    speichern(vom_schirm(fenster), ziel, namen[i]);
  }

  {
    befehl::Tdlg_sitz_opt startoptionen;
    startoptionen.ckb_start->setChecked(true);
    dialog_fotografieren(startoptionen, ziel, QStringLiteral("startoptionen"));
    befehl::Tdlg_param_schutel schuetteln;
    dialog_fotografieren(schuetteln, ziel, QStringLiteral("schuetteln"));
    fenster.dlg_open->setWindowTitle(QStringLiteral("Projekt öffnen"));
    fenster.dlg_open->setDirectory(QStringLiteral(MEROVALQUINT_BEISPIEL));
    dialog_fotografieren(*fenster.dlg_open, ziel, QStringLiteral("projektdialog"));
  }

  // The result page of "Setzen..." on the example festivity.
  QTemporaryDir fest;
  const QString basis = fest.filePath(QStringLiteral("Sommerfest"));
  for (const char* name : {"Sommerfest.pro", "Sommerfest_person.xml"}) {
    QFile::copy(QStringLiteral(MEROVALQUINT_BEISPIEL "/") + QLatin1String(name),
                fest.filePath(QLatin1String(name)));
  }
  fenster.projekt_setzen(basis + QStringLiteral(".pro"));
  fenster.act_startmatrixExecute(nullptr);
  fenster.resultat = Sitz::setzen(fenster.matrix_lesen(), 0, *fenster.personendaten_lesen(basis));
  const QString seite = plattform::seitendatei(basis, plattform::Seitendatei::resultat);
  befehl::seite_speichern(
      Tmain_stuhl::resultat_erstellen(fenster.resultat, plattform::in_ansi(basis)), seite);
  fenster.rib_merovalquint->aktive_seite_setzen(fenster.rib_bearbeiten);
  fenster.wbb_Tisch->navigieren(seite);
  warten(3000);
  speichern(vom_schirm(fenster), ziel, QStringLiteral("resultat"));

  QMenu* menue = fenster.RibbonApplicationMenuBar1->menue();
  menue->popup(fenster.mapToGlobal(QPoint(4, 24)));
  warten(300);
  speichern(fenster.screen()->grabWindow(0), ziel, QStringLiteral("anwendungsmenue"));
  menue->hide();
  return 0;
}
