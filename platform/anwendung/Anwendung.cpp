#include "Anwendung.h"

#include <QMessageBox>

#include "Hilfe_taste.h"
#include "Meldung.h"
#include "Modal_sichtbar.h"
#include "Synchron.h"
#include "Verteiler.h"

namespace merovalquint::plattform {

namespace {

// The dispatcher has to be in place before QApplication makes its own.
int& mit_verteiler(int& argc) {
  Verteiler::einsetzen();
  return argc;
}

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(mit_verteiler(argc), argv) {
  installEventFilter(new Hilfe_taste(this));
  installEventFilter(new Modal_sichtbar(this));
  new Synchron(this);  // serves the calls other threads hand to this one
}

Anwendung* Anwendung::instanz() { return qobject_cast<Anwendung*>(QCoreApplication::instance()); }

bool Anwendung::hilfe_anfordern(int kontext) { return hilfe_hook_ ? hilfe_hook_(kontext) : false; }

void Anwendung::melden(const std::exception& fehler) {
  if (ausnahme_hook_) {
    ausnahme_hook_(fehler);
  } else {
    ausnahme_anzeigen(fehler);
  }
}

void Anwendung::aktuelle_ausnahme_melden() {
  try {
    throw;
  } catch (const std::exception& fehler) {
    melden(fehler);
  } catch (...) {
    melden(std::runtime_error("Unbekannter Ausnahmefehler"));
  }
}

void Anwendung::geschuetzt(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    aktuelle_ausnahme_melden();
  }
}

void Anwendung::ausnahme_anzeigen(const std::exception& fehler) const {
  QString text = QString::fromUtf8(fehler.what());
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  QMessageBox box(QMessageBox::Critical, titel_, text, QMessageBox::Ok, meldungs_eltern());
  ueber_startfenster_stellen(box);
  box.exec();
}

// Every event passes here, in a search once per candidate: no wrapper
// object is made on the way.
bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (...) {
    aktuelle_ausnahme_melden();
    return false;
  }
}

void geschuetzt_ausfuehren(const std::function<void()>& handler) {
  if (auto* anwendung = Anwendung::instanz()) {
    anwendung->geschuetzt(handler);
  } else {
    handler();
  }
}

}  // namespace merovalquint::plattform
