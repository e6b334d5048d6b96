#include "Webbrowser.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <utility>

#include "Browser_maschine.h"

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace merovalquint::plattform {

namespace {

// The process prepared the engine: the program, and tools and tests that
// show pages.
bool vorbereitet = false;

// The shared context while it is set but not yet made.
QOpenGLContext* aufgeschoben = nullptr;

// Makes the shared context that browser_vorbereiten set aside.
void gemeinsamen_kontext_anlegen() {
  QOpenGLContext* kontext = std::exchange(aufgeschoben, nullptr);
  if (!kontext) return;
  // Goes with the application object, before the platform under it.
  kontext->setParent(QCoreApplication::instance());
  QObject::connect(kontext, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
  // Made before the application object, it knows no screen yet.
  kontext->setScreen(QGuiApplication::primaryScreen());
  kontext->setFormat(QSurfaceFormat::defaultFormat());
  kontext->create();
}

void ohne_sandbox_als_root() {
  if (geteuid() != 0) return;
  QByteArray schalter = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!schalter.contains("--no-sandbox")) {
    schalter += schalter.isEmpty() ? "--no-sandbox" : " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", schalter);
  }
}

// Found where the build puts it, else by name through the program's own
// library path; a process that was linked with it has it already. The
// path comes first because a sanitizer's dlopen searches from its own
// library, which knows no path of the program's.
Browser_maschine& maschine() {
  static Browser_maschine* const geladen = [] {
    void* modul = dlopen(MEROVALQUINT_BROWSER_MODUL, RTLD_LAZY | RTLD_LOCAL);
    if (!modul) modul = dlopen("libmerovalquint_browser.so", RTLD_LAZY | RTLD_LOCAL);
    void* eintritt = modul ? dlsym(modul, MEROVALQUINT_BROWSER_EINTRITT) : nullptr;
    if (!eintritt) {
      const char* grund = dlerror();
      throw std::runtime_error(
          std::string("Der Webbrowser des Programms kann nicht geladen werden (") +
          (grund ? grund : "libmerovalquint_browser.so") + ")");
    }
    using Eintritt = Browser_maschine* (*)();
    return reinterpret_cast<Eintritt>(eintritt)();
  }();
  return *geladen;
}

}  // namespace

Webbrowser::Webbrowser(QWidget* eltern) : QWidget(eltern), layout_(new QVBoxLayout(this)) {
  // Every OpenGL context of the window and the engine shares with it.
  gemeinsamen_kontext_anlegen();
  platzhalter_ = maschine().platzhalter(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // The engine draws through OpenGL, and a window that gets such a child
  // after it is shown is made anew by Qt: it vanishes, comes back elsewhere
  // and loses its maximised state. This hidden child, there before the
  // window is first shown, has the window made for OpenGL from the start;
  // it costs nothing of the engine's start.
  platzhalter_->hide();
}

void Webbrowser::bald_starten() {
  // A window test that never shows a page does not pay for the engine.
  if (vorbereitet) QTimer::singleShot(0, this, &Webbrowser::starten);
}

void Webbrowser::starten() {
  if (ansicht_) return;
  // Starts the page's process now rather than at the first page.
  maschine().leer_laden(ansicht_bereit());
}

QWebEngineView* Webbrowser::ansicht_bereit() {
  if (!ansicht_) {
    // The engine reads its switches when its first page is made.
    ohne_sandbox_als_root();
    ansicht_ = maschine().ansicht(this, layout_);
  }
  return ansicht_;
}

void Webbrowser::navigieren(const QString& pfad) {
  adresse_ = QUrl::fromLocalFile(pfad);
  maschine().laden(ansicht_bereit(), adresse_);
}

void Webbrowser::html_zeigen(const QString& html) {
  adresse_ = QUrl();
  maschine().html_laden(ansicht_bereit(), html);
}

void browser_vorbereiten() {
  vorbereitet = true;
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Qt and the engine each make the shared context with the application
  // object unless one is set; making it loads and starts the OpenGL driver,
  // which the splash does not need. One is set here and made when the
  // first browser is built.
  if (!QCoreApplication::instance() && !qt_gl_global_share_context()) {
    aufgeschoben = new QOpenGLContext;
    qt_gl_set_global_share_context(aufgeschoben);
  }
  ohne_sandbox_als_root();
}

}  // namespace merovalquint::plattform
