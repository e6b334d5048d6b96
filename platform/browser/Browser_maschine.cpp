// The part of the browser that calls the engine; a module of its own,
// loaded when the first browser is made (Browser_maschine.h).
#include "Browser_maschine.h"

#include <QAction>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace merovalquint::plattform {

namespace {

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

// Loaded before the application object, the engine has Qt Quick draw
// through OpenGL unless another interface that it serves was chosen;
// loaded later, it leaves that to the program, before the first Qt Quick
// window is made.
void ueber_opengl() {
  const auto schnittstelle = QQuickWindow::graphicsApi();
  if (schnittstelle != QSGRendererInterface::OpenGL &&
      schnittstelle != QSGRendererInterface::Vulkan &&
      schnittstelle != QSGRendererInterface::Metal &&
      schnittstelle != QSGRendererInterface::Direct3D11) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  }
}

// A page that is seen while it loads is laid out and drawn again each
// time the parser hands over a piece, and each time the whole page so
// far: a result page of megabytes then takes several times, and one of
// ten megabytes tens of times, as long as the page laid out once. Until
// it has loaded, the browser keeps showing what it showed.
QWebEngineView* verdeckt(QWebEngineView* ansicht) {
  ansicht->page()->setVisible(false);
  return ansicht;
}

class Maschine final : public Browser_maschine {
 public:
  Maschine() { ueber_opengl(); }

  QWidget* platzhalter(QWidget* eltern) override { return new QQuickWidget(eltern); }

  QWebEngineView* ansicht(QWidget* eltern, QBoxLayout* layout) override {
    auto* ansicht = new Ansicht(eltern);
    // The pages are our own: no scripts, nothing from outside.
    auto* einstellungen = ansicht->settings();
    einstellungen->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    einstellungen->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    einstellungen->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    einstellungen->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    ansicht->page()->scripts().insert(abschnitte());
    layout->addWidget(ansicht);
    QObject::connect(ansicht, &QWebEngineView::loadFinished, ansicht,
                     [ansicht] { ansicht->page()->setVisible(ansicht->isVisible()); });
    return ansicht;
  }

  void leer_laden(QWebEngineView* ansicht) override {
    ansicht->setUrl(QUrl(QStringLiteral("about:blank")));
  }

  void laden(QWebEngineView* ansicht, const QUrl& adresse) override {
    verdeckt(ansicht)->load(adresse);
  }

  void html_laden(QWebEngineView* ansicht, const QString& html) override {
    verdeckt(ansicht)->setHtml(html);
  }
};

}  // namespace

}  // namespace merovalquint::plattform

extern "C" Q_DECL_EXPORT merovalquint::plattform::Browser_maschine*
merovalquint_browser_maschine() {
  static merovalquint::plattform::Maschine maschine;
  return &maschine;
}
