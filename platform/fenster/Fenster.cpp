#include "Fenster.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "Fremde_fenster.h"

namespace merovalquint::plattform {

namespace {

constexpr std::chrono::milliseconds abfrage_abstand(20);

QWidget* eigenes_fenster(const QString& titel) {
  // Without a widget application there are no own windows to look at.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  const QWidgetList fenster = QApplication::topLevelWidgets();
  const auto treffer = std::find_if(fenster.begin(), fenster.end(), [&](const QWidget* w) {
    return w->isVisible() && w->windowTitle() == titel;
  });
  return treffer == fenster.end() ? nullptr : *treffer;
}

// The other window may belong to this very program (a window that is no
// widget, or one Qt shows through the window system): it can only close
// while our events are processed.
template <typename Bedingung>
void warten_bis(std::chrono::milliseconds wartezeit, Bedingung erledigt) {
  const QDeadlineTimer frist(wartezeit);
  while (!erledigt() && !frist.hasExpired()) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(
        std::min<qint64>(abfrage_abstand.count(), frist.remainingTime())));
  }
}

}  // namespace

bool fenster_existiert(const QString& titel) {
  if (eigenes_fenster(titel) != nullptr) return true;
  Fremde_fenster fremde;
  return fremde.suchen(titel).has_value();
}

bool fenster_schliessen(const QString& titel, std::chrono::milliseconds wartezeit) {
  if (QWidget* eigenes = eigenes_fenster(titel)) {
    eigenes->close();
    return true;
  }
  Fremde_fenster fremde;
  const std::optional<Fremde_fenster::Kennung> gefunden = fremde.suchen(titel);
  if (!gefunden) return false;
  if (fremde.schliessen_bitten(*gefunden)) {
    warten_bis(wartezeit, [&] { return !fremde.offen(*gefunden, titel); });
  }
  return true;
}

}  // namespace merovalquint::plattform
