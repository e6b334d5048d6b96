#include "Synchron.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#ifdef __linux__
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace merovalquint::plattform {

namespace {
Synchron* g_instanz = nullptr;
}

Synchron::Synchron(QObject* eltern) : QObject(eltern) {
  g_instanz = this;
#ifdef __linux__
  wecker_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wecker_ >= 0) {
    melder_ = new QSocketNotifier(wecker_, QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, [this] {
      eventfd_t wert = 0;
      eventfd_read(wecker_, &wert);
      bedienen();
    });
  }
#endif
}

Synchron::~Synchron() {
  if (g_instanz == this) g_instanz = nullptr;
#ifdef __linux__
  if (wecker_ >= 0) close(wecker_);
#endif
}

Synchron* Synchron::instanz() { return g_instanz; }

void Synchron::wecken() {
#ifdef __linux__
  if (wecker_ >= 0) {
    eventfd_write(wecker_, 1);
    // The dispatcher learns of the call now, not when it next polls.
    if (auto* verteiler = QAbstractEventDispatcher::instance(thread())) verteiler->wakeUp();
    return;
  }
#endif
  QMetaObject::invokeMethod(this, &Synchron::bedienen, Qt::QueuedConnection);
}

void Synchron::ausfuehren(const std::function<void()>& aufruf) {
  std::promise<void> erledigt;
  std::future<void> fertig = erledigt.get_future();
  {
    const std::lock_guard<std::mutex> halten(sperre_);
    auftraege_.push_back({&aufruf, &erledigt});
  }
  wecken();
  fertig.wait();
}

void Synchron::bedienen() {
  for (;;) {
    Auftrag auftrag{};
    {
      const std::lock_guard<std::mutex> halten(sperre_);
      if (auftraege_.empty()) return;
      auftrag = auftraege_.front();
      auftraege_.pop_front();
    }
    try {
      (*auftrag.aufruf)();
    } catch (...) {
      auftrag.erledigt->set_exception(std::current_exception());
      continue;
    }
    auftrag.erledigt->set_value();
  }
}

void synchron_ausfuehren(const std::function<void()>& aufruf) {
  Synchron* warteschlange = Synchron::instanz();
  if (!warteschlange || QThread::currentThread() == warteschlange->thread()) {
    aufruf();
    return;
  }
  warteschlange->ausfuehren(aufruf);
}

}  // namespace merovalquint::plattform
