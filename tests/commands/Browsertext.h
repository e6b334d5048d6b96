// What the result browser of the main window shows, read as a user would
// see it once the page has arrived.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>

#include "Webbrowser.h"

namespace merovalquint::test {

inline QString seitentext(QWebEngineView* ansicht) {
  QString text;
  QEventLoop warten;
  ansicht->page()->toPlainText([&](const QString& t) {
    text = t;
    warten.quit();
  });
  QTimer::singleShot(10000, &warten, &QEventLoop::quit);
  warten.exec();
  return text;
}

// The page is loaded after the call that sent it, whether from a file or
// from memory, so this waits for its end before reading; empty when the
// browser has no view. The engine's first, empty page, loaded once the
// window is up, may end after the call: a page without text is read again
// at the next end of a load.
inline QString browser_text(plattform::Webbrowser* browser) {
  QWebEngineView* ansicht = browser->ansicht();
  if (!ansicht) return {};
  QSignalSpy geladen(ansicht, &QWebEngineView::loadFinished);
  const QDeadlineTimer frist(20000);
  geladen.wait(20000);
  QString text = seitentext(ansicht);
  while (text.trimmed().isEmpty() && !frist.hasExpired()) {
    geladen.wait(static_cast<int>(std::min<qint64>(500, frist.remainingTime())));
    text = seitentext(ansicht);
  }
  return text;
}

}  // namespace merovalquint::test
