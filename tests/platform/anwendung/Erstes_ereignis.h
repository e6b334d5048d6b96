// Notes the first spontaneous event of one type, wherever it goes: whether
// one has come, and a call when it comes.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <functional>

namespace merovalquint::test {

class Erstes_ereignis : public QObject {
 public:
  explicit Erstes_ereignis(QEvent::Type art, std::function<void()> bei_ankunft_ = {})
      : bei_ankunft(std::move(bei_ankunft_)), art_(art) {
    qApp->installEventFilter(this);
  }
  ~Erstes_ereignis() override { qApp->removeEventFilter(this); }
  Erstes_ereignis(const Erstes_ereignis&) = delete;
  Erstes_ereignis& operator=(const Erstes_ereignis&) = delete;

  // Called once, at the first such event after it was set.
  std::function<void()> bei_ankunft;
  bool gesehen = false;

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() == art_ && ereignis->spontaneous()) {
      gesehen = true;
      if (bei_ankunft) {
        bei_ankunft();
        bei_ankunft = nullptr;
      }
    }
    return QObject::eventFilter(ziel, ereignis);
  }

 private:
  QEvent::Type art_;
};

}  // namespace merovalquint::test
