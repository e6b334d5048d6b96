// The windows of the display as the window system knows them, whichever
// program they belong to. One implementation per window system; where
// there is none, nothing is found.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace merovalquint::plattform {

class Fremde_fenster {
 public:
  using Kennung = std::uint64_t;

  // Connects to the display the environment names; without one, or when it
  // cannot be reached, every search comes back empty.
  Fremde_fenster();
  ~Fremde_fenster();
  Fremde_fenster(const Fremde_fenster&) = delete;
  Fremde_fenster& operator=(const Fremde_fenster&) = delete;

  // The first top-level window captioned exactly titel.
  std::optional<Kennung> suchen(const QString& titel);
  // Asks the window to close, as a window manager's close button does.
  // False when the window takes no such request; nothing is sent then.
  bool schliessen_bitten(Kennung fenster);
  // Whether the window is still a top-level window captioned titel.
  bool offen(Kennung fenster, const QString& titel);

 private:
  struct Verbindung;
  std::unique_ptr<Verbindung> verbindung_;
};

}  // namespace merovalquint::plattform
