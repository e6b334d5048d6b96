// The embedded web browser. The engine behind it is heavy to load and to
// start: its libraries come with the first browser made (Browser_maschine.h),
// and it is started once the window is up (starten), or at the first
// navigation if that comes first.
#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QVBoxLayout;

namespace merovalquint::plattform {

class Webbrowser : public QWidget {
  Q_OBJECT
 public:
  explicit Webbrowser(QWidget* eltern = nullptr);

  // Creates the engine's view with an empty page; nothing when it exists.
  void starten();
  // Starts the engine from the event loop, in a process that prepared it
  // (browser_vorbereiten); elsewhere it starts at the first navigation.
  void bald_starten();
  // Shows the local file `pfad`.
  void navigieren(const QString& pfad);
  // Shows a page held in memory only; the address is then empty.
  void html_zeigen(const QString& html);
  QUrl adresse() const { return adresse_; }
  // The engine's view, or nullptr before it is started.
  QWebEngineView* ansicht() const { return ansicht_; }

 private:
  QWebEngineView* ansicht_bereit();

  QVBoxLayout* layout_;
  QWidget* platzhalter_ = nullptr;
  QWebEngineView* ansicht_ = nullptr;
  QUrl adresse_;
};

// Shares OpenGL contexts, which the engine needs, before the application
// object exists. Chromium refuses to run as root unless its sandbox is
// switched off: that is done here and again, for a program that did not
// call this, before the browser's engine starts.
void browser_vorbereiten();

}  // namespace merovalquint::plattform
