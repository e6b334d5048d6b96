#include "Webbrowser.h"

#include <unistd.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QOpenGLContext>
#include <QQuickWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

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

// The result pages are files of ours that are written anew by every
// command: going back or forward, saving the page and showing its source
// have nothing to offer there, and the engine does not carry out the last
// two without a download handler and a window of their own.
class Ansicht : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;

 protected:
  void contextMenuEvent(QContextMenuEvent* ereignis) override {
    QMenu* menue = createStandardContextMenu();
    if (!menue) return;
    menue->setAttribute(Qt::WA_DeleteOnClose);
    eintraege_auslesen(*menue);
    if (menue->actions().isEmpty()) {
      delete menue;
      return;
    }
    menue->popup(ereignis->globalPos());
  }

 private:
  bool angeboten(const QAction* eintrag) const {
    for (const auto art : {QWebEnginePage::Reload, QWebEnginePage::Copy, QWebEnginePage::SelectAll,
                           QWebEnginePage::Unselect}) {
      if (eintrag == page()->action(art)) return true;
    }
    return false;
  }

  void eintraege_auslesen(QMenu& menue) const {
    for (QAction* eintrag : menue.actions()) {
      if (!eintrag->isSeparator() && !angeboten(eintrag)) menue.removeAction(eintrag);
    }
    // No separator at either end or next to another.
    bool davor_trenner = true;
    QAction* letzter_trenner = nullptr;
    for (QAction* eintrag : menue.actions()) {
      if (eintrag->isSeparator() && davor_trenner) {
        menue.removeAction(eintrag);
        continue;
      }
      davor_trenner = eintrag->isSeparator();
      letzter_trenner = davor_trenner ? eintrag : nullptr;
    }
    if (letzter_trenner) menue.removeAction(letzter_trenner);
  }
};

// A result page is one paragraph of megabytes: every row of numbers a run
// of text between line breaks. The engine lays out and shapes all of it
// before it draws the first screen, which takes seconds. Put into blocks of
// their own, rows off the screen are left out of layout and painting until
// they come near it (content-visibility), while they still count for
// scrolling, searching and copying. A block holds the row and the break
// that ends it, so the lines stand where they stood. Off the screen a block
// is as high as the first one, the rows being alike; once seen, as high as
// it was. A page that is laid out in a moment is left as it is: the text
// the engine gives of a whole page holds only the blocks it has drawn. Runs
// beside the page's scripts, which stay off.
constexpr auto abschnitte_skript = R"js((() => {
  const koerper = document.body;
  if (!koerper || koerper.textContent.length < 50000) return;
  const klasse = 'merovalquint-abschnitt';
  const leer = (k) => k && k.nodeType === Node.TEXT_NODE && k.data.trim() === '';
  const nachbar = (k, richtung) => {
    let n = k[richtung];
    while (leer(n)) n = n[richtung];
    return n;
  };
  const abschnitte = [];
  const gesetzt = new Set();
  for (const text of Array.from(koerper.childNodes)) {
    if (text.nodeType !== Node.TEXT_NODE || leer(text)) continue;
    const davor = nachbar(text, 'previousSibling');
    if (davor && davor.nodeName !== 'BR' && !gesetzt.has(davor)) continue;
    const danach = nachbar(text, 'nextSibling');
    if (danach && danach.nodeName !== 'BR') continue;
    const abschnitt = document.createElement('div');
    koerper.insertBefore(abschnitt, text);
    for (let n = text; n && n !== danach;) {
      const weiter = n.nextSibling;
      abschnitt.appendChild(n);
      n = weiter;
    }
    if (danach) abschnitt.appendChild(danach);
    abschnitte.push(abschnitt);
    gesetzt.add(abschnitt);
  }
  if (abschnitte.length === 0) return;
  const stil = document.createElement('style');
  (document.head || document.documentElement).appendChild(stil);
  const regel = (hoehe) => `.${klasse} { content-visibility: auto; contain-intrinsic-size: auto ${hoehe}px; }`;
  stil.textContent = regel(0);
  for (const a of abschnitte.slice(1)) a.className = klasse;
  const hoehe = Math.ceil(abschnitte[0].getBoundingClientRect().height);
  stil.textContent = regel(hoehe);
  abschnitte[0].className = klasse;
})();)js";

QWebEngineScript abschnitte() {
  QWebEngineScript skript;
  skript.setName(QStringLiteral("merovalquint-abschnitte"));
  skript.setSourceCode(QString::fromUtf8(abschnitte_skript));
  skript.setInjectionPoint(QWebEngineScript::DocumentReady);
  skript.setWorldId(QWebEngineScript::ApplicationWorld);
  skript.setRunsOnSubFrames(false);
  return skript;
}

void ohne_sandbox_als_root() {
  if (geteuid() != 0) return;
  QByteArray schalter = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!schalter.contains("--no-sandbox")) {
    schalter += schalter.isEmpty() ? "--no-sandbox" : " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", schalter);
  }
}

}  // namespace

Webbrowser::Webbrowser(QWidget* eltern) : QWidget(eltern), layout_(new QVBoxLayout(this)) {
  // Every OpenGL context of the window and the engine shares with it.
  gemeinsamen_kontext_anlegen();
  platzhalter_ = new QQuickWidget(this);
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
  ansicht_bereit()->setUrl(QUrl(QStringLiteral("about:blank")));
}

QWebEngineView* Webbrowser::ansicht_bereit() {
  if (!ansicht_) {
    // The engine reads its switches when its first page is made.
    ohne_sandbox_als_root();
    ansicht_ = new Ansicht(this);
    // The pages are our own: no scripts, nothing from outside.
    auto* einstellungen = ansicht_->settings();
    einstellungen->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    einstellungen->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    einstellungen->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    einstellungen->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    ansicht_->page()->scripts().insert(abschnitte());
    layout_->addWidget(ansicht_);
    connect(ansicht_, &QWebEngineView::loadFinished, this,
            [this] { ansicht_->page()->setVisible(ansicht_->isVisible()); });
  }
  return ansicht_;
}

void Webbrowser::navigieren(const QString& pfad) {
  adresse_ = QUrl::fromLocalFile(pfad);
  verdeckt(ansicht_bereit())->load(adresse_);
}

void Webbrowser::html_zeigen(const QString& html) {
  adresse_ = QUrl();
  verdeckt(ansicht_bereit())->setHtml(html);
}

QWebEngineView* Webbrowser::verdeckt(QWebEngineView* ansicht) {
  // A page that is seen while it loads is laid out and drawn again each
  // time the parser hands over a piece, and each time the whole page so
  // far: a result page of megabytes then takes several times, and one of
  // ten megabytes tens of times, as long as the page laid out once. Until
  // it has loaded, the browser keeps showing what it showed.
  ansicht->page()->setVisible(false);
  return ansicht;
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
