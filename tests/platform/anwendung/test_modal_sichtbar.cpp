// A modal dialog that the window manager minimises comes straight back: it
// blocks the main window, and a blocked window with no dialog in sight
// looks hung. On a display of the test's own with openbox, which offers a
// minimise button on every dialog.
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Hauptfenster.h"
#include "Meldung.h"

using namespace merovalquint;
using plattform::test::Fenstermanager_sitzung;

namespace {

xcb_connection_t* x_verbindung() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
  xcb_connection_t* x = x_verbindung();
  xcb_intern_atom_reply_t* antwort =
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return a;
}

// What the minimise button of the frame does: asks the window manager to
// iconify the window (ICCCM WM_CHANGE_STATE, IconicState).
void vom_fenstermanager_minimieren(const QWidget& fenster) {
  xcb_connection_t* x = x_verbindung();
  xcb_client_message_event_t nachricht{};
  nachricht.response_type = XCB_CLIENT_MESSAGE;
  nachricht.format = 32;
  nachricht.window = static_cast<xcb_window_t>(fenster.winId());
  nachricht.type = atom("WM_CHANGE_STATE");
  constexpr std::uint32_t iconic_state = 3;
  nachricht.data.data32[0] = iconic_state;
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_send_event(x, 0, wurzel,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&nachricht));
  xcb_flush(x);
}

// Notes whether the window was ever minimised, however briefly.
class Minimiert_beobachter : public QObject {
 public:
  bool minimiert = false;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::WindowStateChange &&
        static_cast<QWidget*>(objekt)->isMinimized()) {
      minimiert = true;
    }
    return false;
  }
};

// Asks until the window was minimised: openbox ignores the request for a
// window it is still placing.
bool minimieren_lassen(const QWidget& fenster, const std::function<bool()>& minimiert) {
  for (int versuch = 0; versuch < 6; ++versuch) {
    vom_fenstermanager_minimieren(fenster);
    if (QTest::qWaitFor(minimiert, 500)) return true;
  }
  return false;
}

bool sichtbar_auf_dem_schirm(const QWidget& fenster) {
  xcb_connection_t* x = x_verbindung();
  auto* attribute = xcb_get_window_attributes_reply(
      x, xcb_get_window_attributes(x, static_cast<xcb_window_t>(fenster.winId())), nullptr);
  const bool sichtbar = attribute && attribute->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attribute);
  return sichtbar;
}

// The centre of the window's client area where the X server has it, once
// it is mapped.
std::optional<QPoint> mitte_auf_dem_schirm(const QWidget& fenster) {
  if (!sichtbar_auf_dem_schirm(fenster)) return std::nullopt;
  xcb_connection_t* x = x_verbindung();
  const auto id = static_cast<xcb_window_t>(fenster.winId());
  auto* geometrie = xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr);
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  auto* lage =
      xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, wurzel, 0, 0), nullptr);
  std::optional<QPoint> mitte;
  if (geometrie && lage) {
    mitte = QPoint(lage->dst_x + geometrie->width / 2, lage->dst_y + geometrie->height / 2);
  }
  std::free(geometrie);
  std::free(lage);
  return mitte;
}

}  // namespace

class Test_modal_sichtbar : public QObject {
  Q_OBJECT
 public:
  explicit Test_modal_sichtbar(const Fenstermanager_sitzung* sitzung) : sitzung_(sitzung) {}

 private slots:
  void initTestCase() {
    if (!sitzung_ || !sitzung_->mit_fenstermanager()) {
      QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
    }
    hauptfenster_.resize(600, 400);
    hauptfenster_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster_));
  }

  void dialogKommtZurueck() {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Parameter"));
    dialog.resize(300, 200);
    pruefen_waehrend([&] { return &dialog; }, [&] { dialog.exec(); });
  }

  void meldungKommtZurueck() {
    pruefen_waehrend([] { return QApplication::activeModalWidget(); },
                     [] { plattform::warnung_melden(QStringLiteral("Achtung")); });
  }

  // Right after a box closes no window is active: the next box still
  // stands where the first one did, over the main window, not in the
  // middle of the screen.
  void zweiteMeldungWoDieErste() {
    // The window manager would give the focus back to another window of
    // the test, and a box rightly stands over the active window.
    hauptfenster_.hide();
    QMainWindow haupt;
    haupt.setGeometry(40, 60, 500, 400);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    haupt.activateWindow();
    QTRY_VERIFY(haupt.isActiveWindow());
    plattform::hauptfenster_setzen(&haupt);
    QList<QPoint> mitten;
    // Each box is measured where the X server has it, once it is mapped:
    // until the window manager has placed it, Qt may still report the
    // position it asked for, or no frame. A box that is not mapped within
    // five seconds is answered anyway and counts as misplaced. The second
    // box is shown straight after the first closes.
    QTimer antworten;
    QElapsedTimer seit_gezeigt;
    connect(&antworten, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || box->property("beantwortet").toBool()) return;
      if (!box->property("gesehen").toBool()) {
        box->setProperty("gesehen", true);
        seit_gezeigt.start();
      }
      const std::optional<QPoint> mitte = mitte_auf_dem_schirm(*box);
      if (!mitte && seit_gezeigt.elapsed() < 5000) return;
      box->setProperty("beantwortet", true);
      mitten << mitte.value_or(QPoint(-10000, -10000));
      box->buttons().first()->click();
    });
    antworten.start(100);
    plattform::warnung_melden(QStringLiteral("Erste"));
    plattform::warnung_melden(QStringLiteral("Zweite"));
    plattform::hauptfenster_entfernen(&haupt);
    hauptfenster_.show();
    QCOMPARE(mitten.size(), 2);
    const std::optional<QPoint> haupt_mitte = mitte_auf_dem_schirm(haupt);
    QVERIFY(haupt_mitte);
    for (const QPoint& mitte : mitten) {
      const QPoint abstand = mitte - *haupt_mitte;
      QVERIFY2(abstand.manhattanLength() < 40,
               qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
    }
  }

  // A window that is not modal may be minimised as any other.
  void anderesFensterBleibtMinimiert() {
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QVERIFY(minimieren_lassen(fenster, [&] { return fenster.isMinimized(); }));
    QTest::qWait(300);
    QVERIFY(fenster.isMinimized());
  }

 private:
  // Minimises the modal window while `zeigen` runs it, then checks that it
  // is back on screen, and closes it.
  void pruefen_waehrend(const std::function<QWidget*()>& modal,
                        const std::function<void()>& zeigen) {
    Minimiert_beobachter beobachter;
    bool zurueck = false;
    const auto minimieren_und_pruefen = [&](QWidget& fenster) {
      if (!QTest::qWaitForWindowExposed(&fenster)) return;
      fenster.installEventFilter(&beobachter);
      if (!minimieren_lassen(fenster, [&] { return beobachter.minimiert; })) return;
      zurueck = QTest::qWaitFor(
          [&] { return sichtbar_auf_dem_schirm(fenster) && !fenster.isMinimized(); }, 3000);
      QTest::qWait(300);  // and it stays
      zurueck = zurueck && sichtbar_auf_dem_schirm(fenster) && !fenster.isMinimized();
    };
    QTimer::singleShot(0, this, [&] {
      if (QWidget* fenster = modal()) {
        minimieren_und_pruefen(*fenster);
        fenster->close();
      }
    });
    zeigen();
    QVERIFY2(beobachter.minimiert, "Der Fenstermanager hat den Dialog nicht minimiert");
    QVERIFY(zurueck);
  }

  const Fenstermanager_sitzung* sitzung_;
  QWidget hauptfenster_;
};

int main(int argc, char** argv) {
  const auto sitzung = Fenstermanager_sitzung::starten();
  plattform::Anwendung anwendung(argc, argv);
  Test_modal_sichtbar tests(sitzung.get());
  return QTest::qExec(&tests, argc, argv);
}

#include "test_modal_sichtbar.moc"
