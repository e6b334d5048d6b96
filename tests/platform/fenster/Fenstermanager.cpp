/*
 * Gives a test its own X display and, optionally, openbox, and waits until openbox really manages
 * windows. starten first sets the offscreen platform, checks for openbox, starts Xvfb through
 * Xvfb_server and then calls openbox_starten. Only when all of that succeeds does it point DISPLAY
 * at the new display and switch to xcb. On any failure it stores the reason for grund() and
 * returns null. warten_bis_verwaltet polls over its own xcb connection until openbox has claimed
 * the screen, then checks with a probe window that openbox really frames windows.
 */
#include "Fenstermanager.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <cstring>

namespace merovalquint::plattform::test {

namespace {

// A function-local static, so the reason survives between calls; a later successful starten does
// not clear it.
QString& grund_text() {
  static QString text;
  return text;
}

// Interns the name with only_if_exists 0, so the atom is created if missing; without a reply the
// result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* xcb, const char* name) {
  const auto laenge = static_cast<std::uint16_t>(std::strlen(name));
  xcb_intern_atom_reply_t* antwort =
      xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, laenge, name), nullptr);
  const xcb_atom_t ergebnis = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return ergebnis;
}

// A window manager that follows the EWMH owns the selection WM_S0 and names
// its check window on the root once it has taken over the screen.
bool verwaltet(xcb_connection_t* xcb, xcb_window_t wurzel) {
  xcb_get_selection_owner_reply_t* besitzer =
      xcb_get_selection_owner_reply(xcb, xcb_get_selection_owner(xcb, atom(xcb, "WM_S0")), nullptr);
  const bool hat_besitzer = besitzer && besitzer->owner != XCB_WINDOW_NONE;
  std::free(besitzer);
  xcb_get_property_reply_t* pruefung =
      xcb_get_property_reply(xcb,
                             xcb_get_property(xcb, 0, wurzel, atom(xcb, "_NET_SUPPORTING_WM_CHECK"),
                                              XCB_ATOM_WINDOW, 0, 1),
                             nullptr);
  // Four bytes is exactly one 32-bit window id, the one value asked for with length 1.
  const bool hat_pruefung = pruefung && xcb_get_property_value_length(pruefung) == 4;
  std::free(pruefung);
  return hat_besitzer && hat_pruefung;
}

// openbox names itself before it has finished starting and drops a map
// request that comes in between: a window of a test mapped then is never
// shown. A small window of our own, mapped again until it is framed, shows
// that openbox takes windows on.
bool probefenster_gerahmt(xcb_connection_t* xcb, xcb_window_t wurzel, const QDeadlineTimer& frist,
                          const QProcess& openbox) {
  // A 10x10 window at 0,0 on the root, never added to any list; it is destroyed below whatever the
  // outcome.
  const xcb_window_t probe = xcb_generate_id(xcb);
  xcb_create_window(xcb, XCB_COPY_FROM_PARENT, probe, wurzel, 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  bool gerahmt = false;
  // Maps again every 300 ms until framed, the shared deadline passes or openbox exits, since an
  // early map request may have been dropped.
  while (!gerahmt && !frist.hasExpired() && openbox.state() == QProcess::Running) {
    xcb_map_window(xcb, probe);
    xcb_flush(xcb);
    const QDeadlineTimer nochmal(300);
    while (!gerahmt && !nochmal.hasExpired()) {
      xcb_query_tree_reply_t* baum = xcb_query_tree_reply(xcb, xcb_query_tree(xcb, probe), nullptr);
      // Framing shows up as reparenting: once openbox puts the probe into its frame, the parent is
      // no longer the root.
      gerahmt = baum && baum->parent != wurzel;
      std::free(baum);
      if (!gerahmt) QThread::msleep(20);
    }
  }
  xcb_destroy_window(xcb, probe);
  xcb_flush(xcb);
  return gerahmt;
}

bool warten_bis_verwaltet(const QByteArray& anzeige, const QProcess& openbox) {
  // xcb_connect returns a connection object even on failure, so xcb_disconnect below runs in both
  // cases.
  xcb_connection_t* xcb = xcb_connect(anzeige.constData(), nullptr);
  bool fertig = false;
  if (xcb_connection_has_error(xcb) == 0) {
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
    const QDeadlineTimer frist(15000);
    // The assignment keeps the last result, so fertig is true only if the loop ended because the
    // screen is managed.
    while (!(fertig = verwaltet(xcb, wurzel)) && !frist.hasExpired() &&
           openbox.state() == QProcess::Running) {
      QThread::msleep(20);
    }
    // The probe uses the same 15 s deadline, so both waits together take about 15 s at most, plus
    // one 300 ms round.
    fertig = fertig && probefenster_gerahmt(xcb, wurzel, frist, openbox);
  }
  xcb_disconnect(xcb);
  return fertig;
}

}  // namespace

const QString& Fenstermanager_sitzung::grund() { return grund_text(); }

std::unique_ptr<Fenstermanager_sitzung> Fenstermanager_sitzung::starten(bool mit_fenstermanager,
                                                                        QSize schirm) {
  // Set first, so every early return below leaves the application on the offscreen platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Checked before Xvfb is started, so no server is started when the session cannot be made
  // anyway.
  if (mit_fenstermanager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
    grund_text() = QStringLiteral("openbox ist nicht installiert");
    return nullptr;
  }
  std::unique_ptr<Fenstermanager_sitzung> sitzung(new Fenstermanager_sitzung);
  sitzung->server_ = Xvfb_server::starten(schirm);
  if (!sitzung->server_) {
    grund_text() = QStringLiteral("Xvfb ist nicht installiert oder startet nicht");
    return nullptr;
  }
  // On failure the session is destroyed on return, which ends openbox and then Xvfb.
  if (mit_fenstermanager && !sitzung->openbox_starten()) {
    grund_text() = QStringLiteral("openbox übernimmt die Anzeige nicht");
    return nullptr;
  }
  // DISPLAY and xcb are set only on success, and must be set before the application object is
  // made.
  qputenv("DISPLAY", sitzung->anzeige());
  qputenv("QT_QPA_PLATFORM", "xcb");
  return sitzung;
}

bool Fenstermanager_sitzung::openbox_starten() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige()));
  // Configuration and cache go into the temporary directory, so the user's openbox settings play
  // no part and leave no trace.
  umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim_.filePath(QStringLiteral("config")));
  umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), heim_.filePath(QStringLiteral("cache")));
  openbox_.setProcessEnvironment(umgebung);
  openbox_.setStandardOutputFile(QProcess::nullDevice());
  openbox_.setStandardErrorFile(QProcess::nullDevice());
  // On Linux, openbox gets SIGKILL if the test process dies without running the destructor.
  mit_dem_test_beenden(openbox_);
  openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  // Started alone is not enough: the session counts as ready only once openbox manages the
  // display.
  return openbox_.waitForStarted() && warten_bis_verwaltet(anzeige(), openbox_);
}

// The body ends openbox; server_ is a member and is destroyed after the body, so Xvfb ends last.
Fenstermanager_sitzung::~Fenstermanager_sitzung() { beenden(openbox_); }

}  // namespace merovalquint::plattform::test
