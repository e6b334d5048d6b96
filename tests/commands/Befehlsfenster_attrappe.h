// A window for the placement commands in place of the main window: a
// status bar with the command's state and the search's remaining seconds,
// a browser for the page, the seat orders, and the commands that wait
// during a search. It announces itself as the platform's main window, so
// that dialogs centre over it, the countdown made without a window finds
// it, and its closing ends a search, as the main window's does.
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QString>
#include <vector>

#include "Befehle.h"
#include "Hauptfenster.h"
#include "Statusleiste.h"
#include "Webbrowser.h"

namespace merovalquint::test {

class Befehlsfenster_attrappe : public QMainWindow, public befehl::Befehlsfenster {
 public:
  Befehlsfenster_attrappe() {
    leiste = new plattform::Statusleiste(this);
    leiste->panel_hinzufuegen(QStringLiteral("000000"), 80);
    leiste->panel_hinzufuegen(QStringLiteral("Start"), 100);
    setStatusBar(leiste);
    browser = new plattform::Webbrowser(this);
    setCentralWidget(browser);
    act_Sitz = befehl_aktion("act_Sitz", &befehl::setzen);
    act_mitte = befehl_aktion("act_mitte", &befehl::platzieren);
    act_schutel = befehl_aktion("act_schutel", &befehl::schuetteln);
    act_open = new QAction(this);  // stands for a command that changes the festivity
    act_open->setObjectName(QStringLiteral("act_open"));
    resize(600, 400);
    plattform::hauptfenster_setzen(this);
  }
  ~Befehlsfenster_attrappe() override { plattform::hauptfenster_entfernen(this); }
  Befehlsfenster_attrappe(const Befehlsfenster_attrappe&) = delete;
  Befehlsfenster_attrappe& operator=(const Befehlsfenster_attrappe&) = delete;

  // The project and the base of its side files, as the main window forms
  // it from a project path ending in ".pro".
  void projekt_setzen(const QString& pfad) {
    projekt_datei = pfad;
    basis_ = pfad.endsWith(QStringLiteral(".pro")) ? pfad.chopped(4) : pfad;
  }

  QString restzeit() const { return leiste->panel_text(restzeit_panel); }
  QString zustand() const { return leiste->panel_text(zustand_panel); }
  void restzeit_setzen(const QString& text) { leiste->panel_setzen(restzeit_panel, text); }
  void zustand_setzen(const QString& text) { leiste->panel_setzen(zustand_panel, text); }

  QString projekt_datei;
  std::vector<Sitzordnung> resultat;
  plattform::Statusleiste* leiste = nullptr;
  plattform::Webbrowser* browser = nullptr;
  QAction* act_Sitz = nullptr;
  QAction* act_mitte = nullptr;
  QAction* act_schutel = nullptr;
  QAction* act_open = nullptr;

  QString projekt() const override { return projekt_datei; }
  QString basis() const override { return basis_; }
  void zustand_zeigen(const QString& zustand) override { zustand_setzen(zustand); }
  void restzeit_zeigen(std::int32_t sekunden) override {
    restzeit_setzen(QString::number(sekunden));
  }
  std::vector<Sitzordnung>& sitzordnungen() override { return resultat; }
  void seite_anzeigen(const QString& datei) override { browser->navigieren(datei); }
  void seite_ohne_datei_anzeigen(const QString& html) override { browser->html_zeigen(html); }
  std::vector<QAction*> waehrend_der_suche_gesperrt() override {
    return {act_open, act_Sitz, act_mitte, act_schutel};
  }

 protected:
  // Closed, it says so to the platform, as the main window does once it
  // has accepted its close.
  void closeEvent(QCloseEvent* ereignis) override {
    plattform::hauptfenster_schliesst(this);
    ereignis->accept();
  }

 private:
  enum : int { restzeit_panel, zustand_panel };

  QAction* befehl_aktion(const char* name, void (*ausfuehren)(befehl::Befehlsfenster&)) {
    auto* aktion = new QAction(this);
    aktion->setObjectName(QString::fromLatin1(name));
    QObject::connect(aktion, &QAction::triggered, this, [this, ausfuehren] { ausfuehren(*this); });
    return aktion;
  }

  QString basis_;
};

}  // namespace merovalquint::test
