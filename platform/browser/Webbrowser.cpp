#include "Webbrowser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace merovalquint::plattform {

Webbrowser::Webbrowser(QWidget* eltern) : QWidget(eltern), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

QWebEngineView* Webbrowser::ansicht_bereit() {
  if (!ansicht_) {
    ansicht_ = new QWebEngineView(this);
    // The pages are our own: no scripts, nothing from outside.
    auto* einstellungen = ansicht_->settings();
    einstellungen->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    einstellungen->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    einstellungen->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    einstellungen->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    layout_->addWidget(ansicht_);
  }
  return ansicht_;
}

void Webbrowser::navigieren(const QString& pfad) {
  adresse_ = QUrl::fromLocalFile(pfad);
  ansicht_bereit()->load(adresse_);
}

void Webbrowser::html_zeigen(const QString& html) {
  adresse_ = QUrl();
  ansicht_bereit()->setHtml(html);
}

void browser_vorbereiten() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() != 0) return;
  QByteArray schalter = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!schalter.contains("--no-sandbox")) {
    schalter += schalter.isEmpty() ? "--no-sandbox" : " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", schalter);
  }
}

}  // namespace merovalquint::plattform
