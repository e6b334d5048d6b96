/*
 * Acts as a second X client on the test's display. The constructor connects through DISPLAY, finds
 * the root and starts a thread that polls for events. fenster builds windows from a Fensterwunsch,
 * keeps their ids and waits for a round trip, so each window exists on the server before it is
 * returned. als_fenstermanager and fenstermanager_beenden fake the EWMH marks of a window manager
 * on the root. The event thread counts WM_DELETE_WINDOW requests and destroys the named window,
 * following the delay and ignore flags that the test thread sets through atomics.
 */
#include "X_testprogramm.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace merovalquint::plattform::test {

X_testprogramm::X_testprogramm() : xcb_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(xcb_) != 0) {
    // The object is not constructed, so no destructor will run; the connection is freed here, and
    // no thread has been started yet.
    xcb_disconnect(xcb_);
    throw std::runtime_error("Keine Verbindung zum X-Server des Tests");
  }
  wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
  // The thread starts last, once the connection and root it uses are set.
  ereignisse_ = std::thread([this] { ereignisse_bearbeiten(); });
}

X_testprogramm::~X_testprogramm() {
  for (const xcb_window_t fenster : fenster_) xcb_destroy_window(xcb_, fenster);
  if (pruefer_ != XCB_WINDOW_NONE) xcb_destroy_window(xcb_, pruefer_);
  xcb_delete_property(xcb_, wurzel_, atom("_NET_SUPPORTING_WM_CHECK"));
  xcb_delete_property(xcb_, wurzel_, atom("_NET_CLIENT_LIST"));
  // Gone on the server before the next test looks at the display.
  abgleichen();
  // Set after the round trip; the loop sleeps only 2 ms when idle, so the join returns quickly.
  ende_ = true;
  ereignisse_.join();
  xcb_disconnect(xcb_);
}

xcb_atom_t X_testprogramm::atom(const char* name) {
  const auto laenge = static_cast<std::uint16_t>(std::strlen(name));
  xcb_intern_atom_reply_t* antwort =
      xcb_intern_atom_reply(xcb_, xcb_intern_atom(xcb_, 0, laenge, name), nullptr);
  const xcb_atom_t ergebnis = antwort != nullptr ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return ergebnis;
}

void X_testprogramm::eigenschaft(xcb_window_t fenster, xcb_atom_t name, xcb_atom_t typ,
                                 std::uint8_t format, const void* daten, std::size_t anzahl) {
  xcb_change_property(xcb_, XCB_PROP_MODE_REPLACE, fenster, name, typ, format,
                      static_cast<std::uint32_t>(anzahl), daten);
}

// One round trip: everything sent before has been done by the server.
void X_testprogramm::abgleichen() {
  // X handles requests in order, so once the reply to this request with a reply arrives, all
  // earlier requests are done.
  std::free(xcb_get_input_focus_reply(xcb_, xcb_get_input_focus(xcb_), nullptr));
}

xcb_window_t X_testprogramm::fenster(const Fensterwunsch& wunsch) {
  const xcb_window_t fenster = xcb_generate_id(xcb_);
  const xcb_window_t eltern = wunsch.eltern == XCB_WINDOW_NONE ? wurzel_ : wunsch.eltern;
  // Every window is 100x80 at 10,10 with no border.
  xcb_create_window(xcb_, XCB_COPY_FROM_PARENT, fenster, eltern, 10, 10, 100, 80, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  if (wunsch.net_wm_name) {
    eigenschaft(fenster, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                wunsch.net_wm_name->constData(),
                static_cast<std::size_t>(wunsch.net_wm_name->size()));
  }
  if (wunsch.wm_name) {
    eigenschaft(fenster, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, wunsch.wm_name->constData(),
                static_cast<std::size_t>(wunsch.wm_name->size()));
  }
  if (wunsch.loeschbar) {
    const xcb_atom_t loeschen = atom("WM_DELETE_WINDOW");
    eigenschaft(fenster, atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, &loeschen, 1);
  }
  if (wunsch.wm_state) {
    // ICCCM WM_STATE: 1 is NormalState, and the second value is the icon window, here none.
    const std::uint32_t normal[2] = {1, XCB_WINDOW_NONE};
    const xcb_atom_t wm_state = atom("WM_STATE");
    eigenschaft(fenster, wm_state, wm_state, 32, normal, 2);
  }
  // Unmapped windows are recorded too, so the destructor removes them as well.
  if (wunsch.abbilden) xcb_map_window(xcb_, fenster);
  fenster_.push_back(fenster);
  abgleichen();
  return fenster;
}

bool X_testprogramm::lebt(xcb_window_t fenster) {
  xcb_generic_error_t* fehler = nullptr;
  xcb_get_window_attributes_reply_t* antwort =
      xcb_get_window_attributes_reply(xcb_, xcb_get_window_attributes(xcb_, fenster), &fehler);
  const bool da = antwort != nullptr;
  std::free(antwort);
  std::free(fehler);
  return da;
}

void X_testprogramm::als_fenstermanager(const std::vector<xcb_window_t>& clients) {
  pruefer_ = xcb_generate_id(xcb_);
  // A 1x1 input-only window placed off-screen at -10,-10, never mapped.
  xcb_create_window(xcb_, XCB_COPY_FROM_PARENT, pruefer_, wurzel_, -10, -10, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t pruefung = atom("_NET_SUPPORTING_WM_CHECK");
  eigenschaft(wurzel_, pruefung, XCB_ATOM_WINDOW, 32, &pruefer_, 1);
  // Under EWMH, the root and the check window both name the check window.
  eigenschaft(pruefer_, pruefung, XCB_ATOM_WINDOW, 32, &pruefer_, 1);
  // The count is the vector's size, so an empty vector writes an empty client list.
  eigenschaft(wurzel_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, clients.data(),
              clients.size());
  abgleichen();
}

void X_testprogramm::fenstermanager_beenden() {
  // Only the check window goes; _NET_CLIENT_LIST stays on the root. pruefer_ is reset so the
  // destructor does not destroy it a second time.
  xcb_destroy_window(xcb_, pruefer_);
  pruefer_ = XCB_WINDOW_NONE;
  abgleichen();
}

void X_testprogramm::ereignisse_bearbeiten() {
  while (!ende_) {
    // Polling rather than waiting in a blocking call, so the loop notices ende_ within about 2 ms.
    xcb_generic_event_t* ereignis = xcb_poll_for_event(xcb_);
    if (ereignis == nullptr) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    // The mask drops the bit that marks events delivered by SendEvent, which is how close requests
    // arrive.
    if ((ereignis->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
      bitte_beantworten(*reinterpret_cast<xcb_client_message_event_t*>(ereignis));
    }
    std::free(ereignis);
  }
}

void X_testprogramm::bitte_beantworten(const xcb_client_message_event_t& bitte) {
  // data32[0] carries the protocol atom; any other client message is ignored.
  if (bitte.type != atom("WM_PROTOCOLS") || bitte.data.data32[0] != atom("WM_DELETE_WINDOW")) {
    return;
  }
  // Counted before the ignore check, so requests that go unanswered still count.
  ++bitten_;
  if (ueberhoeren_) return;
  // Sleeping on the event thread holds up every later event until the delay is over.
  std::this_thread::sleep_for(verzoegerung_.load());
  xcb_destroy_window(xcb_, bitte.window);
  // Flushed here because no round trip follows to send the request.
  xcb_flush(xcb_);
}

}  // namespace merovalquint::plattform::test
