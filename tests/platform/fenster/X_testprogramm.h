// "Another program" on the test's X server: it makes top-level windows with
// the properties a test asks for and, on a thread of its own, answers the
// request to close them as a real program would, by destroying the window.
#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace merovalquint::plattform::test {

struct Fensterwunsch {
  std::optional<QByteArray> net_wm_name;  // as UTF8_STRING
  std::optional<QByteArray> wm_name;      // as STRING, i.e. Latin-1
  bool loeschbar = true;                  // takes WM_DELETE_WINDOW
  bool abbilden = true;
  bool wm_state = false;                  // marked as a client window, as a window manager does
  xcb_window_t eltern = XCB_WINDOW_NONE;  // none: the root
};

class X_testprogramm {
 public:
  // Connects to the display in DISPLAY.
  X_testprogramm();
  // Destroys its windows and what it set on the root before it goes.
  ~X_testprogramm();
  X_testprogramm(const X_testprogramm&) = delete;
  X_testprogramm& operator=(const X_testprogramm&) = delete;

  xcb_window_t fenster(const Fensterwunsch& wunsch);
  bool lebt(xcb_window_t fenster);
  int erhaltene_bitten() const { return bitten_.load(); }
  void antwort_verzoegern(std::chrono::milliseconds dauer) { verzoegerung_ = dauer; }
  void bitten_ueberhoeren() { ueberhoeren_ = true; }

  // Plays a running window manager that lists exactly these clients.
  void als_fenstermanager(const std::vector<xcb_window_t>& clients);
  // The window manager goes and leaves its list behind.
  void fenstermanager_beenden();

 private:
  xcb_atom_t atom(const char* name);
  void eigenschaft(xcb_window_t fenster, xcb_atom_t name, xcb_atom_t typ, std::uint8_t format,
                   const void* daten, std::size_t anzahl);
  void abgleichen();
  void ereignisse_bearbeiten();
  void bitte_beantworten(const xcb_client_message_event_t& bitte);

  xcb_connection_t* xcb_;
  xcb_window_t wurzel_;
  std::vector<xcb_window_t> fenster_;
  xcb_window_t pruefer_ = XCB_WINDOW_NONE;
  std::atomic<int> bitten_{0};
  std::atomic<std::chrono::milliseconds> verzoegerung_{std::chrono::milliseconds(0)};
  std::atomic<bool> ueberhoeren_{false};
  std::atomic<bool> ende_{false};
  std::thread ereignisse_;
};

}  // namespace merovalquint::plattform::test
