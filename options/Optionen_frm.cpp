#include "Optionen_frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <limits>

#include "Anwendung.h"
#include "Beschriftete_eingabe.h"
#include "Dialog_knoepfe.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Radiogruppe.h"
#include "Seitendateien.h"

namespace merovalquint::optionen {

namespace {

constexpr int zeilen = 6;
constexpr int zeilen_abstand = 40;
constexpr int erste_zeile = 24;
constexpr int eingabe_hoehe = 21;

// A hint "short|long". The window never switches hint display on, so the
// hints are kept for whoever shows them and never pop up as tooltips.
void hinweis_setzen(QWidget* w, const QString& hinweis) {
  const auto teile = hinweis.split(QLatin1Char('|'));
  w->setProperty("kurzer_hinweis", teile.front());
  w->setProperty("langer_hinweis", teile.back());
}

QWidget* seite_erstellen(QTabWidget* reiter, const char* name, const QString& titel) {
  auto* seite = new QWidget;
  seite->setObjectName(QString::fromLatin1(name));
  reiter->addTab(seite, titel);
  return seite;
}

// Tabs that look like a row of flat buttons, the chosen one pressed.
const char* const flache_reiter = R"(
QTabBar::tab { border: 1px solid transparent; border-radius: 2px;
               padding: 3px 10px; margin: 0px 2px 3px 0px; }
QTabBar::tab:hover { border-color: palette(mid); }
QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }
)";

}  // namespace

Tfrm_optionen::Tfrm_optionen(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frm_optionen"));
  setWindowTitle(QStringLiteral("Optionen"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setFixedSize(570, 355);
  plattform::hilfe_kontext_setzen(this, hilfe::optionen);
  hinweis_setzen(this, QStringLiteral("Optionen|Programmeinstellungen"));
  knoepfe_erstellen();
  seiten_erstellen();
  reihenfolge_setzen();
  handler_binden();
}

void Tfrm_optionen::knoepfe_erstellen() {
  // OK runs btn_okClick before the dialog closes, so it is bound here.
  btn_ok = plattform::knopf(this, QStringLiteral("OK"), QStyle::SP_DialogOkButton,
                            QRect(8, 319, 82, 25));
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_ok->setDefault(true);
  hinweis_setzen(btn_ok, QStringLiteral("Ok|Speichern und Verlassen"));
  btn_cancel = plattform::abbrechen_knopf(this, QRect(97, 319, 82, 25));
  btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
  hinweis_setzen(btn_cancel, QStringLiteral("Abbrechen|Verlassen ohne zu speichern"));
  btn_help = plattform::hilfe_knopf(this, QRect(185, 319, 82, 25));
  btn_help->setObjectName(QStringLiteral("btn_help"));
  hinweis_setzen(btn_help, QStringLiteral("Hilfe|Handbuch öffnen"));
}

void Tfrm_optionen::seiten_erstellen() {
  tab_optionen = new QTabWidget(this);
  tab_optionen->setObjectName(QStringLiteral("tab_optionen"));
  tab_optionen->setGeometry(8, 8, 554, 289);
  plattform::hilfe_kontext_setzen(tab_optionen, hilfe::optionen);
  tab_optionen->setDocumentMode(true);
  tab_optionen->tabBar()->setDrawBase(false);
  tab_optionen->tabBar()->setStyleSheet(QString::fromLatin1(flache_reiter));

  tab_kat = seite_erstellen(tab_optionen, "tab_kat", QStringLiteral("Kriterien"));
  tab_schutel = seite_erstellen(tab_optionen, "tab_schutel", QStringLiteral("Schütel"));
  tab_reihe = seite_erstellen(tab_optionen, "tab_reihe", QStringLiteral("Reihe"));
  tab_db = seite_erstellen(tab_optionen, "tab_db", QStringLiteral("Datenbank"));
  plattform::hilfe_kontext_setzen(tab_db, hilfe::optionen_datenbank);
  kriterien_erstellen();
  datenbank_erstellen();
  tab_optionen->setCurrentIndex(0);
}

void Tfrm_optionen::kriterien_erstellen() {
  const std::array<Beschriftete_eingabe**, zeilen> namen = {&edt_eins, &edt_zwei,  &edt_drei,
                                                            &edt_vier, &edt_fuenf, &edt_sechs};
  const std::array<QLineEdit**, zeilen> werte = {&edt_w1, &edt_w2, &edt_w3,
                                                 &edt_w4, &edt_w5, &edt_w6};
  const std::array<const char*, zeilen> namen_objekte = {"edt_eins", "edt_zwei",  "edt_drei",
                                                         "edt_vier", "edt_fuenf", "edt_sechs"};
  lbl_wert = new QLabel(QStringLiteral("Wertung"), tab_kat);
  lbl_wert->setObjectName(QStringLiteral("lbl_wert"));
  lbl_wert->move(208, 0);
  lbl_wert->adjustSize();
  for (int i = 0; i < zeilen; ++i) {
    const auto zeile = static_cast<std::size_t>(i);
    const int oben = erste_zeile + zeilen_abstand * i;
    auto* name = new Beschriftete_eingabe(QStringLiteral("Kriterium %1").arg(i + 1), tab_kat);
    name->setObjectName(QString::fromLatin1(namen_objekte[zeile]));
    name->platzieren(QRect(3, oben, 200, eingabe_hoehe));
    *namen[zeile] = name;
    auto* wert = new QLineEdit(tab_kat);
    wert->setObjectName(QStringLiteral("edt_w%1").arg(i + 1));
    wert->setGeometry(208, oben, 60, eingabe_hoehe);
    *werte[zeile] = wert;
  }
  // The texts are free: an edit's own length limit would cut a longer
  // text read from the file, and the next write would lose the rest.
  for (QLineEdit* eingabe : eingaben()) eingabe->setMaxLength(std::numeric_limits<int>::max());
}

void Tfrm_optionen::datenbank_erstellen() {
  radg_speicher =
      new Radiogruppe(QStringLiteral("Speichern"),
                      {QStringLiteral("Datenbank"), QStringLiteral("XML-Datei")}, tab_db);
  radg_speicher->setObjectName(QStringLiteral("radg_speicher"));
  radg_speicher->setGeometry(3, 3, 142, 70);
  radg_speicher->item_index_setzen(1);

  lbl_text_1 = new QLabel(QStringLiteral("Wenn diese Option geändert wird müssen die Festdaten "
                                         "unter einem neuen Namen gespeichert werden"),
                          tab_db);
  lbl_text_1->setObjectName(QStringLiteral("lbl_text_1"));
  lbl_text_1->setWordWrap(true);
  lbl_text_1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl_text_1->setGeometry(151, 36, 274, 49);

  lbl_titel = new QLabel(QStringLiteral("Achtung!"), tab_db);
  lbl_titel->setObjectName(QStringLiteral("lbl_titel"));
  lbl_titel->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
  QPalette rot = lbl_titel->palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  lbl_titel->setPalette(rot);
  lbl_titel->move(151, 11);
  lbl_titel->adjustSize();
}

void Tfrm_optionen::reihenfolge_setzen() {
  QWidget* vorher = btn_ok;
  auto danach = [&vorher](QWidget* naechstes) {
    setTabOrder(vorher, naechstes);
    vorher = naechstes;
  };
  danach(btn_cancel);
  danach(btn_help);
  danach(tab_optionen);
  for (QLineEdit* eingabe : eingaben()) danach(eingabe);
  for (int i = 0; i < radg_speicher->anzahl(); ++i) danach(radg_speicher->eintrag(i));
  btn_ok->setFocus();
}

void Tfrm_optionen::handler_binden() {
  connect(btn_ok, &QPushButton::clicked, this, [this] {
    plattform::geschuetzt_ausfuehren([this] { btn_okClick(btn_ok); });
    accept();
  });
  connect(radg_speicher, &Radiogruppe::geklickt, this, [this] {
    plattform::geschuetzt_ausfuehren([this] { radg_speicherClick(radg_speicher); });
  });
}

std::array<QLineEdit*, 12> Tfrm_optionen::eingaben() const {
  return {edt_eins, edt_w1, edt_zwei,  edt_w2, edt_drei,  edt_w3,
          edt_vier, edt_w4, edt_fuenf, edt_w5, edt_sechs, edt_w6};
}

Optionstexte Tfrm_optionen::texte() const {
  Optionstexte texte;
  const auto felder = eingaben();
  for (std::size_t i = 0; i < felder.size(); ++i) texte[i] = felder[i]->text();
  return texte;
}

void Tfrm_optionen::texte_setzen(const Optionstexte& texte) {
  const auto felder = eingaben();
  for (std::size_t i = 0; i < felder.size(); ++i) felder[i]->setText(texte[i]);
}

void Tfrm_optionen::datei_setzen(QString basis) { datei = std::move(basis); }

void Tfrm_optionen::optionen_lesen() {
  try {
    datei = plattform::seitendatei(datei, plattform::Seitendatei::optionen);
    // The edits change only once the whole file was read.
    if (const auto gelesen = optionsdatei_lesen(datei)) {
      texte_setzen(*gelesen);
      radg_speicher->setEnabled(false);
    }
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) +
                             QStringLiteral(". Die Optionen können nicht gelesen werden."));
  }
}

void Tfrm_optionen::FormClose(QObject*, bool&) {
  if (!speichern) return;
  try {
    optionsdatei_schreiben(datei, texte());
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) +
                             QStringLiteral(". Die Optionen können nich abgelegt werden."));
  }
}

void Tfrm_optionen::btn_okClick(QObject*) { speichern = true; }

void Tfrm_optionen::radg_speicherClick(QObject*) { speichern = true; }

void Tfrm_optionen::done(int ergebnis) {
  bool schliessen = true;
  if (isVisible()) plattform::geschuetzt_ausfuehren([&] { FormClose(this, schliessen); });
  if (schliessen) QDialog::done(ergebnis);
}

void Tfrm_optionen::setVisible(bool sichtbar) {
  if (sichtbar && !isVisible()) plattform::ueber_hauptfenster_zentrieren(this);
  QDialog::setVisible(sichtbar);
}

}  // namespace merovalquint::optionen
