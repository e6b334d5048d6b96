// On xcb, the window system's events reach the user-interface thread
// through Qt's reader thread: sent by another client of the X server
// between two passes, each is served by the next pass, whether every pass
// runs in full or only when something waits.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "Anwendung.h"
#include "Ereignisschleife.h"
#include "Erstes_ereignis.h"
#include "Fenstermanager.h"

using namespace merovalquint;

namespace {

using test::Erstes_ereignis;

xcb_atom_t atom(xcb_connection_t* verbindung, const char* name) {
  xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(
      verbindung,
      xcb_intern_atom(verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t ergebnis = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return ergebnis;
}

// One event of the kind `art`, as the X server sends it from another
// client to the window `ziel`.
void senden(const QByteArray& anzeige, xcb_window_t ziel, int art) {
  xcb_connection_t* verbindung = xcb_connect(anzeige.constData(), nullptr);
  char puffer[32] = {};
  switch (art) {
    case XCB_KEY_PRESS: {
      auto* taste = reinterpret_cast<xcb_key_press_event_t*>(puffer);
      taste->response_type = XCB_KEY_PRESS;
      taste->detail = 38;
      taste->event = ziel;
      taste->same_screen = 1;
      break;
    }
    case XCB_BUTTON_PRESS: {
      auto* knopf = reinterpret_cast<xcb_button_press_event_t*>(puffer);
      knopf->response_type = XCB_BUTTON_PRESS;
      knopf->detail = 1;
      knopf->event = ziel;
      knopf->event_x = 5;
      knopf->event_y = 5;
      knopf->same_screen = 1;
      break;
    }
    case XCB_EXPOSE: {
      auto* frei = reinterpret_cast<xcb_expose_event_t*>(puffer);
      frei->response_type = XCB_EXPOSE;
      frei->window = ziel;
      frei->width = 50;
      frei->height = 50;
      break;
    }
    default: {
      auto* nachricht = reinterpret_cast<xcb_client_message_event_t*>(puffer);
      nachricht->response_type = XCB_CLIENT_MESSAGE;
      nachricht->format = 32;
      nachricht->window = ziel;
      nachricht->type = atom(verbindung, "WM_PROTOCOLS");
      nachricht->data.data32[0] = atom(verbindung, "WM_DELETE_WINDOW");
      nachricht->data.data32[1] = XCB_CURRENT_TIME;
      break;
    }
  }
  // No mask: the event goes to the client that made the window.
  xcb_send_event(verbindung, 0, ziel, 0, puffer);
  // A round trip: the server has sent the event on when it answers.
  std::free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
  xcb_disconnect(verbindung);
}

}  // namespace

class Test_verteiler_x11 : public QObject {
  Q_OBJECT
  const plattform::test::Fenstermanager_sitzung* sitzung_;

 public:
  explicit Test_verteiler_x11(const plattform::test::Fenstermanager_sitzung* sitzung)
      : sitzung_(sitzung) {}

 private slots:
  void initTestCase() {
    if (!sitzung_) QSKIP(qPrintable(plattform::test::Fenstermanager_sitzung::grund()));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  void ereignisDesServersBeimErstenDurchgangBedient_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("qt_art");
    QTest::addColumn<bool>("voll");
    const std::tuple<const char*, int, QEvent::Type> arten[] = {
        {"Taste", XCB_KEY_PRESS, QEvent::KeyPress},
        {"Mausklick", XCB_BUTTON_PRESS, QEvent::MouseButtonPress},
        {"Freilegen", XCB_EXPOSE, QEvent::Expose},
        {"Schliessen", XCB_CLIENT_MESSAGE, QEvent::Close},
    };
    for (const auto& [name, art, qt_art] : arten) {
      QTest::addRow("%s, voller Durchgang", name) << art << static_cast<int>(qt_art) << true;
      QTest::addRow("%s, Durchgang nur wenn etwas wartet", name)
          << art << static_cast<int>(qt_art) << false;
    }
  }
  void ereignisDesServersBeimErstenDurchgangBedient() {
    QFETCH(int, art);
    QFETCH(int, qt_art);
    QFETCH(bool, voll);
    QWidget fenster;
    fenster.resize(100, 100);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::qWait(100);  // what the mapping brought is served

    constexpr int ankunft_nach = 20;
    int kandidat = 0;
    int bedient_bei = -1;
    Erstes_ereignis erstes(static_cast<QEvent::Type>(qt_art), [&] {
      if (bedient_bei < 0) bedient_bei = kandidat;
    });
    for (kandidat = 0; kandidat < 100 && bedient_bei < 0; ++kandidat) {
      if (voll) {
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
      } else {
        plattform::ereignisse_einmal();
      }
      if (kandidat == ankunft_nach) {
        senden(sitzung_->anzeige(), static_cast<xcb_window_t>(fenster.winId()), art);
        QThread::msleep(200);  // Qt's reader thread has taken it
      }
    }
    QCOMPARE(bedient_bei, ankunft_nach + 1);
  }
};

int main(int argc, char** argv) {
  const auto sitzung = plattform::test::Fenstermanager_sitzung::starten(false);
  plattform::Anwendung anwendung(argc, argv);
  Test_verteiler_x11 tests(sitzung.get());
  return QTest::qExec(&tests, argc, argv);
}

#include "test_verteiler_x11.moc"
