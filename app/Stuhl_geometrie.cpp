// Creation and closing of the main window: the exception hook, and the
// window geometry kept in the registry.
#include <QGuiApplication>
#include <QScreen>
#include <utility>
#include <vector>

#include "Anwendung.h"
#include "Aussengeometrie.h"
#include "Fenster.h"
#include "Geometrie_einpassen.h"
#include "Hilfeprojekt.h"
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

namespace {

QList<QRect> verfuegbare_schirme() {
  QList<QRect> schirme;
  if (const QScreen* primaer = QGuiApplication::primaryScreen()) {
    schirme << primaer->availableGeometry();
  }
  for (const QScreen* schirm : QGuiApplication::screens()) {
    if (schirm != QGuiApplication::primaryScreen()) schirme << schirm->availableGeometry();
  }
  return schirme;
}

// The four values in the order they are read and written.
std::vector<std::pair<QString, std::int32_t>> geometrie_werte(const QRect& aussen) {
  return {{QStringLiteral("top"), aussen.top()},
          {QStringLiteral("left"), aussen.left()},
          {QStringLiteral("height"), aussen.height()},
          {QStringLiteral("width"), aussen.width()}};
}

}  // namespace

// The default size is taller than a 768-pixel screen; there the window is
// shrunk onto the screen, as a stored geometry would be. Where it fits, the
// window manager keeps choosing its place.
void Tmain_stuhl::erste_geometrie_einpassen() {
  const QRect aktuell = frameGeometry();
  const QRect eingepasst =
      plattform::einpassen({}, aktuell, verfuegbare_schirme(), minimumSizeHint());
  if (eingepasst.size() != aktuell.size()) plattform::aussengeometrie_setzen(this, eingepasst);
}

// Each value is applied as soon as it is read, so the values before a
// missing one stay in effect. What is applied always lies on a screen.
void Tmain_stuhl::geometrie_lesen() {
  plattform::Registry registry;
  // The key comes with the window's first place and size, so that a first
  // run that never closes leaves no key without values.
  if (!registry.schluessel_existiert(geometrie_schluessel)) {
    erste_geometrie_einpassen();
    registry.schluessel_erzeugen(geometrie_schluessel, geometrie_werte(frameGeometry()));
    return;
  }
  registry.schluessel_oeffnen(geometrie_schluessel, true);
  // Another instance closing now writes all four values or none of them
  // before these are read.
  const auto sperre = registry.sperren(false);
  plattform::Gespeicherte_geometrie gespeichert;
  const QList<QRect> schirme = verfuegbare_schirme();
  const QSize minimum = minimumSizeHint();
  const auto lesen = [&](std::optional<std::int32_t>& wert, const char* name) {
    wert = registry.ganzzahl_lesen(QString::fromLatin1(name));
    plattform::aussengeometrie_setzen(
        this, plattform::einpassen(gespeichert, frameGeometry(), schirme, minimum));
  };
  lesen(gespeichert.top, "top");
  lesen(gespeichert.left, "left");
  lesen(gespeichert.height, "height");
  lesen(gespeichert.width, "width");
  registry.schluessel_schliessen();
}

void Tmain_stuhl::FormClose(QObject*, bool&) {
  try {
    plattform::fenster_schliessen(hilfe::fenster_titel);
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
  // Two instances closing together store the geometry of one of them.
  const auto sperre = registry.sperren(true);
  for (const auto& [name, wert] : geometrie_werte(frameGeometry())) {
    registry.ganzzahl_schreiben(name, wert);
  }
  registry.schluessel_schliessen();
}

}  // namespace merovalquint
