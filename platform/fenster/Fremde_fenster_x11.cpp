// The display's windows through the X protocol. A client window is found as
// a window manager lists it (_NET_CLIENT_LIST) or, with no such window
// manager running, among the root's mapped children, descending into a
// frame to the window that carries WM_STATE. On a bare X server without a
// window manager the root's children are the client windows themselves.
#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Fremde_fenster.h"

namespace merovalquint::plattform {

namespace {

struct Freigabe {
  void operator()(void* zeiger) const { std::free(zeiger); }
};

template <typename T>
using Antwort = std::unique_ptr<T, Freigabe>;

// Frame, decoration, client: deep enough for the window managers in use.
constexpr int rahmentiefe = 4;
// A caption longer than this many bytes is never one we look for.
constexpr std::uint32_t groesster_titel = 16 * 1024;
constexpr std::uint32_t groesste_liste = 64 * 1024;

enum Atom : std::size_t {
  wm_state,
  wm_protocols,
  wm_delete_window,
  net_wm_name,
  utf8_string,
  net_client_list,
  net_supporting_wm_check,
  atom_anzahl
};

constexpr std::array<const char*, atom_anzahl> atom_namen = {
    "WM_STATE",    "WM_PROTOCOLS",     "WM_DELETE_WINDOW",        "_NET_WM_NAME",
    "UTF8_STRING", "_NET_CLIENT_LIST", "_NET_SUPPORTING_WM_CHECK"};

}  // namespace

struct Fremde_fenster::Verbindung {
  xcb_connection_t* xcb = nullptr;
  xcb_window_t wurzel = XCB_WINDOW_NONE;
  std::array<xcb_atom_t, atom_anzahl> atome{};

  Verbindung();
  ~Verbindung() {
    if (xcb != nullptr) xcb_disconnect(xcb);
  }
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  bool bereit() const { return wurzel != XCB_WINDOW_NONE; }
  std::vector<xcb_window_t> client_fenster();
  std::optional<QString> titel(xcb_window_t fenster);
  bool versteht(xcb_window_t fenster, xcb_atom_t protokoll);
  void loeschbitte_senden(xcb_window_t fenster);

 private:
  Antwort<xcb_get_property_reply_t> eigenschaft(xcb_window_t fenster, xcb_atom_t name,
                                                xcb_atom_t typ, std::uint32_t bytes);
  std::vector<std::uint32_t> werte32(xcb_window_t fenster, xcb_atom_t name, xcb_atom_t typ);
  std::vector<xcb_window_t> kinder(xcb_window_t fenster);
  bool abgebildet(xcb_window_t fenster);
  std::optional<std::vector<xcb_window_t>> liste_des_fenstermanagers();
  std::optional<xcb_window_t> client_in(xcb_window_t fenster, int tiefe);
  std::optional<QString> text(xcb_window_t fenster, xcb_atom_t name, xcb_atom_t typ);
};

Fremde_fenster::Verbindung::Verbindung() {
  // Without a display xcb_connect would fail as well; this way it is not
  // even tried.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  int bildschirm_nr = 0;
  xcb = xcb_connect(nullptr, &bildschirm_nr);
  if (xcb_connection_has_error(xcb) != 0) return;
  xcb_screen_iterator_t bildschirme = xcb_setup_roots_iterator(xcb_get_setup(xcb));
  for (int i = 0; i < bildschirm_nr && bildschirme.rem > 0; ++i) xcb_screen_next(&bildschirme);
  if (bildschirme.rem == 0) return;

  std::array<xcb_intern_atom_cookie_t, atom_anzahl> anfragen{};
  for (std::size_t i = 0; i < atom_anzahl; ++i) {
    const auto laenge = static_cast<std::uint16_t>(std::strlen(atom_namen[i]));
    anfragen[i] = xcb_intern_atom(xcb, 1, laenge, atom_namen[i]);
  }
  for (std::size_t i = 0; i < atom_anzahl; ++i) {
    Antwort<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(xcb, anfragen[i], nullptr));
    atome[i] = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  wurzel = bildschirme.data->root;
}

Antwort<xcb_get_property_reply_t> Fremde_fenster::Verbindung::eigenschaft(xcb_window_t fenster,
                                                                          xcb_atom_t name,
                                                                          xcb_atom_t typ,
                                                                          std::uint32_t bytes) {
  if (name == XCB_ATOM_NONE) return nullptr;
  const xcb_get_property_cookie_t anfrage =
      xcb_get_property(xcb, 0, fenster, name, typ, 0, (bytes + 3) / 4);
  xcb_generic_error_t* fehler = nullptr;
  Antwort<xcb_get_property_reply_t> antwort(xcb_get_property_reply(xcb, anfrage, &fehler));
  std::free(fehler);
  if (!antwort || antwort->type == XCB_ATOM_NONE) return nullptr;
  return antwort;
}

std::vector<std::uint32_t> Fremde_fenster::Verbindung::werte32(xcb_window_t fenster,
                                                               xcb_atom_t name, xcb_atom_t typ) {
  const auto antwort = eigenschaft(fenster, name, typ, groesste_liste);
  if (!antwort || antwort->type != typ || antwort->format != 32) return {};
  const auto* anfang = static_cast<const std::uint32_t*>(xcb_get_property_value(antwort.get()));
  const auto anzahl = static_cast<std::size_t>(xcb_get_property_value_length(antwort.get())) / 4;
  return {anfang, anfang + anzahl};
}

std::vector<xcb_window_t> Fremde_fenster::Verbindung::kinder(xcb_window_t fenster) {
  Antwort<xcb_query_tree_reply_t> baum(
      xcb_query_tree_reply(xcb, xcb_query_tree(xcb, fenster), nullptr));
  if (!baum) return {};
  const xcb_window_t* anfang = xcb_query_tree_children(baum.get());
  return {anfang, anfang + xcb_query_tree_children_length(baum.get())};
}

bool Fremde_fenster::Verbindung::abgebildet(xcb_window_t fenster) {
  Antwort<xcb_get_window_attributes_reply_t> attribute(
      xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, fenster), nullptr));
  return attribute && attribute->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Only a window manager that still runs counts: its check window must name
// itself, or the list may be left over from one that has gone.
std::optional<std::vector<xcb_window_t>> Fremde_fenster::Verbindung::liste_des_fenstermanagers() {
  const xcb_atom_t pruefung = atome[net_supporting_wm_check];
  const auto pruefer = werte32(wurzel, pruefung, XCB_ATOM_WINDOW);
  if (pruefer.empty() || werte32(pruefer.front(), pruefung, XCB_ATOM_WINDOW) != pruefer) {
    return std::nullopt;
  }
  return werte32(wurzel, atome[net_client_list], XCB_ATOM_WINDOW);
}

std::optional<xcb_window_t> Fremde_fenster::Verbindung::client_in(xcb_window_t fenster, int tiefe) {
  if (eigenschaft(fenster, atome[wm_state], XCB_GET_PROPERTY_TYPE_ANY, 0)) return fenster;
  if (tiefe == 0) return std::nullopt;
  for (const xcb_window_t kind : kinder(fenster)) {
    if (const auto client = client_in(kind, tiefe - 1)) return client;
  }
  return std::nullopt;
}

std::vector<xcb_window_t> Fremde_fenster::Verbindung::client_fenster() {
  if (auto liste = liste_des_fenstermanagers()) return *liste;
  std::vector<xcb_window_t> clients;
  std::vector<xcb_window_t> oben = kinder(wurzel);
  // The topmost first, as the stacking order puts them last.
  std::reverse(oben.begin(), oben.end());
  for (const xcb_window_t fenster : oben) {
    if (abgebildet(fenster)) clients.push_back(client_in(fenster, rahmentiefe).value_or(fenster));
  }
  return clients;
}

std::optional<QString> Fremde_fenster::Verbindung::text(xcb_window_t fenster, xcb_atom_t name,
                                                        xcb_atom_t typ) {
  const auto antwort = eigenschaft(fenster, name, typ, groesster_titel);
  // Of another type than asked for, the server sends no data at all.
  const bool passt = antwort && (typ == XCB_GET_PROPERTY_TYPE_ANY || antwort->type == typ);
  if (!passt || antwort->format != 8 || antwort->bytes_after != 0) return std::nullopt;
  const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(antwort.get())),
                         xcb_get_property_value_length(antwort.get()));
  // STRING is Latin-1, and so is COMPOUND_TEXT as long as it switches to no
  // other character set.
  if (antwort->type == atome[utf8_string]) return QString::fromUtf8(bytes);
  return QString::fromLatin1(bytes);
}

std::optional<QString> Fremde_fenster::Verbindung::titel(xcb_window_t fenster) {
  if (auto utf8 = text(fenster, atome[net_wm_name], atome[utf8_string])) return utf8;
  return text(fenster, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
}

bool Fremde_fenster::Verbindung::versteht(xcb_window_t fenster, xcb_atom_t protokoll) {
  const auto protokolle = werte32(fenster, atome[wm_protocols], XCB_ATOM_ATOM);
  return protokoll != XCB_ATOM_NONE &&
         std::find(protokolle.begin(), protokolle.end(), protokoll) != protokolle.end();
}

void Fremde_fenster::Verbindung::loeschbitte_senden(xcb_window_t fenster) {
  xcb_client_message_event_t bitte{};
  bitte.response_type = XCB_CLIENT_MESSAGE;
  bitte.format = 32;
  bitte.window = fenster;
  bitte.type = atome[wm_protocols];
  bitte.data.data32[0] = atome[wm_delete_window];
  bitte.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(xcb, 0, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&bitte));
  xcb_flush(xcb);
}

Fremde_fenster::Fremde_fenster() : verbindung_(std::make_unique<Verbindung>()) {}

Fremde_fenster::~Fremde_fenster() = default;

std::optional<Fremde_fenster::Kennung> Fremde_fenster::suchen(const QString& titel) {
  if (!verbindung_->bereit()) return std::nullopt;
  for (const xcb_window_t fenster : verbindung_->client_fenster()) {
    if (verbindung_->titel(fenster) == titel) return fenster;
  }
  return std::nullopt;
}

bool Fremde_fenster::schliessen_bitten(Kennung fenster) {
  const auto x_fenster = static_cast<xcb_window_t>(fenster);
  if (!verbindung_->bereit() ||
      !verbindung_->versteht(x_fenster, verbindung_->atome[wm_delete_window])) {
    return false;
  }
  verbindung_->loeschbitte_senden(x_fenster);
  return true;
}

bool Fremde_fenster::offen(Kennung fenster, const QString& titel) {
  if (!verbindung_->bereit()) return false;
  const auto x_fenster = static_cast<xcb_window_t>(fenster);
  const std::vector<xcb_window_t> clients = verbindung_->client_fenster();
  return std::find(clients.begin(), clients.end(), x_fenster) != clients.end() &&
         verbindung_->titel(x_fenster) == titel;
}

}  // namespace merovalquint::plattform
