// What the result browser of the main window shows, read as a user would
// see it once the page has arrived.
#pragma once

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "Webbrowser.h"

namespace merovalquint::test {

// The page is loaded after the call that sent it, whether from a file or
// from memory, so this waits for its end before reading; empty when the
// browser has no view.
inline QString browser_text(plattform::Webbrowser* browser) {
  QWebEngineView* ansicht = browser->ansicht();
  if (!ansicht) return {};
  QSignalSpy geladen(ansicht, &QWebEngineView::loadFinished);
  geladen.wait(20000);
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

}  // namespace merovalquint::test
