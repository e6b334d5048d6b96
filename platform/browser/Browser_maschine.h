// What the browser widget asks of the engine. The engine's libraries are
// large: loading and relocating them takes longer than bringing a window to
// the screen. So the part that calls them is a module of its own
// (libmerovalquint_browser.so), loaded when the first browser is made, and a
// program shows its first windows without them.
#pragma once

class QBoxLayout;
class QString;
class QUrl;
class QWebEngineView;
class QWidget;

namespace merovalquint::plattform {

class Browser_maschine {
 public:
  // A hidden Qt Quick child of `eltern`: a window that holds it is made
  // for OpenGL from the start.
  virtual QWidget* platzhalter(QWidget* eltern) = 0;
  // The engine's view for our own pages, child of `eltern` and put into
  // `layout`; the page is hidden while it loads and shown once it has.
  virtual QWebEngineView* ansicht(QWidget* eltern, QBoxLayout* layout) = 0;
  // Starts the page's process with an empty page.
  virtual void leer_laden(QWebEngineView* ansicht) = 0;
  // Hides the page until the next one has loaded, then loads that.
  virtual void laden(QWebEngineView* ansicht, const QUrl& adresse) = 0;
  virtual void html_laden(QWebEngineView* ansicht, const QString& html) = 0;

 protected:
  Browser_maschine() = default;
  ~Browser_maschine() = default;
  Browser_maschine(const Browser_maschine&) = default;
  Browser_maschine& operator=(const Browser_maschine&) = default;
};

}  // namespace merovalquint::plattform

// The module's one entry point, looked up by this name.
#define MEROVALQUINT_BROWSER_EINTRITT "merovalquint_browser_maschine"
