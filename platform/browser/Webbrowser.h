// The embedded web browser. The engine behind it is heavy to start, so it
// is created at the first navigation, not with the window.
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

  // Shows the local file `pfad`.
  void navigieren(const QString& pfad);
  // Shows a page held in memory only; the address is then empty.
  void html_zeigen(const QString& html);
  QUrl adresse() const { return adresse_; }
  // The engine's view, or nullptr before the first navigation.
  QWebEngineView* ansicht() const { return ansicht_; }

 private:
  QWebEngineView* ansicht_bereit();

  QVBoxLayout* layout_;
  QWebEngineView* ansicht_ = nullptr;
  QUrl adresse_;
};

// Chromium refuses to run as root unless its sandbox is switched off; set
// before the application object exists, and only when running as root.
void browser_vorbereiten();

}  // namespace merovalquint::plattform
