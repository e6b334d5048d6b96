// Creation and closing of the main window: the exception hook, and the
// window geometry kept in the registry.
#include <QScreen>

#include "Anwendung.h"
#include "Fenster.h"
#include "Meldung.h"
#include "Registry.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::FormCreate(QObject*) {
  if (auto* anwendung = plattform::Anwendung::instanz()) {
    anwendung->ausnahme_hook_setzen(
        [this](const std::exception& fehler) { ApplicationException(this, fehler); });
  }
  try {
    geometrie_lesen();
    hilfe_hook_installieren();
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(
        QString::fromUtf8(fehler.what()) +
        QStringLiteral(". Registry existiert nicht oder kann nicht gelesen werden."));
    hilfe_ersatz_installieren();
  }
}

// Each value is applied as soon as it is read, so the values before a
// missing one stay in effect.
void Tmain_stuhl::geometrie_lesen() {
  plattform::Registry registry;
  if (!registry.schluessel_existiert(geometrie_schluessel)) {
    registry.schluessel_erzeugen(geometrie_schluessel);
    return;
  }
  registry.schluessel_oeffnen(geometrie_schluessel, true);
  move(x(), registry.ganzzahl_lesen(QStringLiteral("top")));
  move(registry.ganzzahl_lesen(QStringLiteral("left")), y());
  const int hoehe = registry.ganzzahl_lesen(QStringLiteral("height"));
  resize(width(), hoehe);
  gewuenschte_aussengroesse_ = QSize(-1, hoehe);
  const int breite = registry.ganzzahl_lesen(QStringLiteral("width"));
  resize(breite, height());
  gewuenschte_aussengroesse_.setWidth(breite);
  registry.schluessel_schliessen();
}

void Tmain_stuhl::aussengroesse_angleichen() {
  // The stored size is the outer one; take the frame off once it is known.
  const QRect aussen = frameGeometry();
  const int rahmen_b = aussen.width() - width();
  const int rahmen_h = aussen.height() - height();
  QSize ziel = size();
  if (gewuenschte_aussengroesse_.width() >= 0)
    ziel.setWidth(gewuenschte_aussengroesse_.width() - rahmen_b);
  if (gewuenschte_aussengroesse_.height() >= 0)
    ziel.setHeight(gewuenschte_aussengroesse_.height() - rahmen_h);
  if (ziel != size()) resize(ziel);
}

void Tmain_stuhl::FormClose(QObject*, bool&) {
  try {
    plattform::fenster_schliessen(QStringLiteral("Merovalquint Hilfe"));
    geometrie_schreiben();
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) +
                             QStringLiteral(". In die Registry kann nicht geschrieben werden."));
  }
}

void Tmain_stuhl::geometrie_schreiben() {
  plattform::Registry registry;
  if (!registry.schluessel_existiert(geometrie_schluessel)) return;
  registry.schluessel_oeffnen(geometrie_schluessel, true);
  const QRect aussen = frameGeometry();
  registry.ganzzahl_schreiben(QStringLiteral("top"), aussen.top());
  registry.ganzzahl_schreiben(QStringLiteral("left"), aussen.left());
  registry.ganzzahl_schreiben(QStringLiteral("height"), aussen.height());
  registry.ganzzahl_schreiben(QStringLiteral("width"), aussen.width());
  registry.schluessel_schliessen();
}

}  // namespace merovalquint
