#include "Verteiler.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>

#include "Melder_waechter.h"

namespace merovalquint::plattform {

namespace {

Verteiler* g_instanz = nullptr;

constexpr QEventLoop::ProcessEventsFlags ausnahmen = QEventLoop::ExcludeUserInputEvents |
                                                     QEventLoop::ExcludeSocketNotifiers |
                                                     QEventLoop::X11ExcludeTimers;

short poll_ereignisse(QSocketNotifier::Type art) {
  switch (art) {
    case QSocketNotifier::Read:
      return POLLIN;
    case QSocketNotifier::Write:
      return POLLOUT;
    case QSocketNotifier::Exception:
      return POLLPRI;
  }
  return POLLIN;
}

}  // namespace

void Verteiler::einsetzen() {
  if (QCoreApplication::instance() || QAbstractEventDispatcher::instance()) return;
  QCoreApplication::setEventDispatcher(new Verteiler);
}

Verteiler* Verteiler::instanz() { return g_instanz; }

Verteiler::Verteiler() { g_instanz = this; }

Verteiler::~Verteiler() {
  if (g_instanz == this) g_instanz = nullptr;
  waechter_.reset();
  delete innen_.exchange(nullptr);
}

// The platform makes its dispatcher only once the application object has
// set it up, which is after this one took the thread; what was registered
// meanwhile moves over.
void Verteiler::startingUp() {
  innen_anlegen();
  if (auto* innen = innen_.load()) innen->startingUp();
}

void Verteiler::innen_anlegen() {
  if (innen_.load()) return;
  QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration();
  if (!plattform) return;
  QAbstractEventDispatcher* innen = plattform->createEventDispatcher();
  if (!innen) return;
  connect(innen, &QAbstractEventDispatcher::aboutToBlock, this,
          &QAbstractEventDispatcher::aboutToBlock);
  connect(innen, &QAbstractEventDispatcher::awake, this, &QAbstractEventDispatcher::awake);
  for (auto it = zeitgeber_.cbegin(); it != zeitgeber_.cend(); ++it) {
    innen->registerTimer(it.key(), it->intervall, it->art, it->objekt);
  }
  for (QSocketNotifier* melder : std::as_const(melder_)) innen->registerSocketNotifier(melder);
  innen_.store(innen);
  innen->wakeUp();  // wake-ups that came before it
}

void Verteiler::closingDown() {
  if (auto* innen = innen_.load()) innen->closingDown();
}

bool Verteiler::processEvents(QEventLoop::ProcessEventsFlags flags) {
  QAbstractEventDispatcher* innen = innen_.load();
  if (!innen) return false;
  const bool alles = !(flags & ausnahmen);
  if (alles) geweckt_.store(false);
  const bool getan = innen->processEvents(flags);
  // A pass that served something may have left more of a lower priority
  // (GLib serves one priority per iteration): the next pass looks again.
  if (getan || !alles) geweckt_.store(true);
  frist_veraltet_ = true;
  if (alles && waechter_) waechter_->scharf_machen();
  return getan;
}

bool Verteiler::einmal_wenn_noetig() {
  if (!geweckt_.load(std::memory_order_acquire)) {
    if (frist_veraltet_) {
      frist_ = naechste_frist();
      frist_veraltet_ = false;
    }
    if (frist_ == Uhr::time_point::max() || Uhr::now() < frist_) return false;
  }
  processEvents(QEventLoop::AllEvents);
  return true;
}

// The dispatcher gives whole milliseconds, rounded either way: one less is
// a time before which the timer is certainly not due.
Verteiler::Uhr::time_point Verteiler::naechste_frist() {
  QAbstractEventDispatcher* innen = innen_.load();
  if (!innen || zeitgeber_.isEmpty()) return Uhr::time_point::max();
  const Uhr::time_point jetzt = Uhr::now();
  Uhr::time_point frist = Uhr::time_point::max();
  for (auto it = zeitgeber_.cbegin(); it != zeitgeber_.cend(); ++it) {
    const int rest = innen->remainingTime(it.key());
    if (rest < 0) continue;
    frist = std::min(frist, jetzt + std::chrono::milliseconds(std::max(0, rest - 1)));
  }
  return frist;
}

void Verteiler::registerSocketNotifier(QSocketNotifier* melder) {
  melder_.insert(melder);
  if (auto* innen = innen_.load()) innen->registerSocketNotifier(melder);
  melder_melden();
}

void Verteiler::unregisterSocketNotifier(QSocketNotifier* melder) {
  melder_.remove(melder);
  if (auto* innen = innen_.load()) innen->unregisterSocketNotifier(melder);
  melder_melden();
}

void Verteiler::melder_melden() {
  if (!waechter_) {
    if (melder_.isEmpty()) return;
    waechter_ = std::make_unique<Melder_waechter>(geweckt_);
  }
  std::vector<pollfd> deskriptoren;
  deskriptoren.reserve(static_cast<std::size_t>(melder_.size()));
  for (const QSocketNotifier* melder : std::as_const(melder_)) {
    deskriptoren.push_back(
        {static_cast<int>(melder->socket()), poll_ereignisse(melder->type()), 0});
  }
  waechter_->beobachten(std::move(deskriptoren));
  // What the watcher did not see yet is looked at by a full pass.
  geweckt_.store(true);
}

void Verteiler::registerTimer(int kennung, qint64 intervall, Qt::TimerType art, QObject* objekt) {
  zeitgeber_.insert(kennung, {intervall, art, objekt});
  if (auto* innen = innen_.load()) innen->registerTimer(kennung, intervall, art, objekt);
  frist_veraltet_ = true;
}

bool Verteiler::unregisterTimer(int kennung) {
  zeitgeber_.remove(kennung);
  auto* innen = innen_.load();
  return innen ? innen->unregisterTimer(kennung) : true;
}

bool Verteiler::unregisterTimers(QObject* objekt) {
  zeitgeber_.removeIf([objekt](const auto& eintrag) { return eintrag.value().objekt == objekt; });
  auto* innen = innen_.load();
  return innen ? innen->unregisterTimers(objekt) : true;
}

QList<QAbstractEventDispatcher::TimerInfo> Verteiler::registeredTimers(QObject* objekt) const {
  if (auto* innen = innen_.load()) return innen->registeredTimers(objekt);
  QList<TimerInfo> liste;
  for (auto it = zeitgeber_.cbegin(); it != zeitgeber_.cend(); ++it) {
    if (it->objekt == objekt)
      liste.append(TimerInfo(it.key(), static_cast<int>(it->intervall), it->art));
  }
  return liste;
}

int Verteiler::remainingTime(int kennung) {
  auto* innen = innen_.load();
  return innen ? innen->remainingTime(kennung) : -1;
}

void Verteiler::wakeUp() {
  geweckt_.store(true, std::memory_order_release);
  if (auto* innen = innen_.load()) innen->wakeUp();
}

void Verteiler::interrupt() {
  geweckt_.store(true, std::memory_order_release);
  if (auto* innen = innen_.load()) innen->interrupt();
}

}  // namespace merovalquint::plattform
