#include "Faden.h"

#include <QCoreApplication>
#include <chrono>

namespace merovalquint::plattform {

Faden::~Faden() { beenden_und_warten(); }

void Faden::starten() {
  if (gestartet_) return;
  gestartet_ = true;
  faden_ = std::thread([this] {
    Execute();
    fertig_.store(true);
  });
}

void Faden::warten_und_bedienen() {
  if (!gestartet_) return;
  while (!fertig_.load()) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (faden_.joinable()) faden_.join();
}

void Faden::beenden_und_warten() {
  Terminate();
  warten_und_bedienen();
}

}  // namespace merovalquint::plattform
