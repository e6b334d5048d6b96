// A subsystem's commands as a table: each row is one command of the main
// window with everything the window needs to make, place and bind it. The
// subsystem owns its rows and their handlers; the window only builds its
// ribbon and menus from the tables and keeps a pointer to each action
// under the row's name.
//
// Rows stand in the order the ribbon groups, the application menu and the
// quick access bar show them. A table's menu entries form one section of
// the menu, set off from the sections of the tables before it.
#pragma once

#include <cstdint>

namespace merovalquint::plattform {

// When a command can be used.
enum class Freigabe : std::uint8_t {
  immer,        // from the start
  mit_projekt,  // once a festivity is open
  nie,          // never in this program
};

// How the ribbon shows a command.
enum class Knopf : std::uint8_t {
  gross,  // a big button
  // One of a group's exclusive choices: the radio rows of one ribbon group
  // exclude each other, and the first of them starts chosen.
  radio,
};

struct Aktionseintrag {
  const char* name;       // object name; the window's member of that name points to it
  const char* kategorie;  // the category the action list files it under
  const char* caption;    // the action's own text
  const char* hinweis;    // "short|long" hint; a hint without '|' is both
  std::int32_t bild;      // index into the window's image list
  std::int32_t hilfe_kontext;
  Freigabe freigabe;
  // Object name of the ribbon group that shows it, and its caption there
  // with the accelerator (none: the action's own text); no group: the
  // ribbon does not show it.
  const char* ribbon_gruppe = nullptr;
  const char* ribbon_text = nullptr;
  Knopf knopf = Knopf::gross;
  // Its entry in the application menu; none: not in the menu.
  const char* menue_text = nullptr;
  bool schnellzugriff = false;
  // The menu's one option at its foot instead of an entry, captioned
  // menue_text, with the short hint as its tooltip.
  bool menue_fuss = false;
};

// A row with its handler, which gets the small interface its subsystem
// declares of the window.
template <class Fenster>
struct Aktion {
  Aktionseintrag eintrag;
  void (*ausfuehren)(Fenster& fenster);
};

}  // namespace merovalquint::plattform
