#include "Xml_strom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Xml_einlesen.h"

namespace merovalquint::plattform {

namespace {

constexpr std::size_t stueck = std::size_t{1} << 20;
// A tag longer than this, or deeper nesting, is left to the tree; the
// writers never come near either.
constexpr std::size_t laengster_tag = std::size_t{64} << 10;
constexpr std::size_t tiefste_verschachtelung = 256;
// A text longer than this is left to the tree, whose reader weighs the
// memory it needs against what the machine has.
constexpr std::size_t laengstes_stueck = std::size_t{256} << 20;

enum Klasse : std::uint8_t {
  sonst = 0,
  leer = 1,
  namensanfang = 2,
  namenszeichen = 4,
  einfach = 8
};

constexpr std::array<std::uint8_t, 256> klassen = [] {
  std::array<std::uint8_t, 256> k{};
  for (const char c : {' ', '\t', '\n', '\r'}) k[static_cast<unsigned char>(c)] |= leer;
  for (int c = 'A'; c <= 'Z'; ++c) k[c] |= namensanfang | namenszeichen;
  for (int c = 'a'; c <= 'z'; ++c) k[c] |= namensanfang | namenszeichen;
  k['_'] |= namensanfang | namenszeichen;
  for (int c = '0'; c <= '9'; ++c) k[c] |= namenszeichen;
  k['.'] |= namenszeichen;
  k['-'] |= namenszeichen;
  // Printable ASCII that stands for itself in a text or a value.
  for (int c = 0x20; c < 0x7F; ++c) k[c] |= einfach;
  k['&'] &= ~einfach;
  k['<'] &= ~einfach;
  return k;
}();

bool ist(char c, Klasse klasse) { return (klassen[static_cast<unsigned char>(c)] & klasse) != 0; }

void utf8_anhaengen(std::string& aus, std::uint32_t zeichen) {
  if (zeichen < 0x80) {
    aus += static_cast<char>(zeichen);
  } else if (zeichen < 0x800) {
    aus += static_cast<char>(0xC0 | (zeichen >> 6));
    aus += static_cast<char>(0x80 | (zeichen & 0x3F));
  } else if (zeichen < 0x10000) {
    aus += static_cast<char>(0xE0 | (zeichen >> 12));
    aus += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (zeichen & 0x3F));
  } else {
    aus += static_cast<char>(0xF0 | (zeichen >> 18));
    aus += static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
    aus += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (zeichen & 0x3F));
  }
}

int ziffer(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Xml_strom::Xml_strom(const std::filesystem::path& datei) {
  deskriptor_ = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct ::stat status {};
  if (deskriptor_ < 0 || ::fstat(deskriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    fremd_ = true;
    return;
  }
  dateigroesse_ = static_cast<std::size_t>(status.st_size);
  puffer_ = std::make_unique_for_overwrite<char[]>(stueck);
  platz_ = stueck;
}

Xml_strom::~Xml_strom() {
  if (deskriptor_ >= 0) ::close(deskriptor_);
}

Xml_strom::Art Xml_strom::fremd() {
  fremd_ = true;
  return Art::fremd;
}

// Moves what is left to the front and reads behind it; false when nothing
// more came.
bool Xml_strom::nachfuellen() {
  if (datei_zu_ende_) return false;
  if (pos_ > 0) {
    std::memmove(puffer_.get(), puffer_.get() + pos_, ende_ - pos_);
    ende_ -= pos_;
    pos_ = 0;
  }
  // A piece longer than the window gets room for the rest of the file at
  // once rather than step by step.
  if (ende_ == platz_) {
    const std::size_t rest = dateigroesse_ > gelesen_ ? dateigroesse_ - gelesen_ : 0;
    const std::size_t neu = std::max(ende_ + rest + 1, 2 * platz_);
    if (neu > laengstes_stueck) {
      fremd_ = true;
      return false;
    }
    auto groesser = std::make_unique_for_overwrite<char[]>(neu);
    std::memcpy(groesser.get(), puffer_.get(), ende_);
    puffer_ = std::move(groesser);
    platz_ = neu;
  }
  while (true) {
    const ::ssize_t gelesen = ::read(deskriptor_, puffer_.get() + ende_, platz_ - ende_);
    if (gelesen < 0 && errno == EINTR) continue;
    if (gelesen <= 0) {
      // A read error is left to the tree, which names it.
      if (gelesen < 0) fremd_ = true;
      datei_zu_ende_ = true;
      return false;
    }
    ende_ += static_cast<std::size_t>(gelesen);
    gelesen_ += static_cast<std::size_t>(gelesen);
    return true;
  }
}

bool Xml_strom::vorraetig(std::size_t bytes) {
  while (ende_ - pos_ < bytes) {
    if (!nachfuellen()) return false;
  }
  return true;
}

Xml_strom::Art Xml_strom::naechstes() {
  if (fremd_) return Art::fremd;
  if (leeres_element_) {
    leeres_element_ = false;
    name_ = namen_[offen_ - 1];
    --offen_;
    return Art::ende;
  }
  while (true) {
    if (pos_ == ende_ && !nachfuellen()) {
      if (fremd_ || offen_ > 0 || !wurzel_gesehen_) return fremd();
      return Art::schluss;
    }
    const char c = puffer_[pos_];
    if (offen_ == 0 && ist(c, leer)) {
      ++pos_;
      continue;
    }
    if (c != '<') {
      if (offen_ == 0) return fremd();
      if (const auto art = text_lesen()) return *art;
      continue;  // white space alone
    }
    if (!vorraetig(2)) return fremd();
    if (puffer_[pos_ + 1] == '/') return end_tag();
    return start_tag();
  }
}

Xml_strom::Art Xml_strom::start_tag() {
  if (offen_ == 0 && wurzel_gesehen_) return fremd();
  if (offen_ >= tiefste_verschachtelung) return fremd();
  const char* anfang = nullptr;
  std::size_t gt = 0;
  for (std::size_t ab = pos_ + 1;;) {
    anfang = puffer_.get();
    const void* fund = std::memchr(anfang + ab, '>', ende_ - ab);
    if (fund != nullptr) {
      gt = static_cast<std::size_t>(static_cast<const char*>(fund) - anfang);
      break;
    }
    const std::size_t bisher = ende_ - pos_;
    if (bisher > laengster_tag || !nachfuellen()) return fremd();
    ab = bisher;  // nachfuellen moved the tag to the front
  }
  std::size_t i = pos_ + 1;
  if (!ist(anfang[i], namensanfang)) return fremd();
  while (ist(anfang[i], namenszeichen)) ++i;
  const std::size_t name_ende = i;
  if (!attribute_lesen(i)) return fremd();
  if (namen_.size() <= offen_) namen_.emplace_back();
  namen_[offen_].assign(anfang + pos_ + 1, name_ende - pos_ - 1);
  name_ = namen_[offen_];
  ++offen_;
  wurzel_gesehen_ = true;
  leeres_element_ = anfang[i] == '/';
  pos_ = gt + 1;
  return Art::anfang;
}

// From the end of the name to the tag's ">" (or its "/" of an empty
// element), which `i` is left on.
bool Xml_strom::attribute_lesen(std::size_t& i) {
  const char* p = puffer_.get();
  attribute_.clear();
  while (true) {
    const std::size_t vor_leerraum = i;
    while (ist(p[i], leer)) ++i;
    if (p[i] == '>') return true;
    if (p[i] == '/') return p[i + 1] == '>';
    if (i == vor_leerraum || !ist(p[i], namensanfang)) return false;
    const std::size_t name_anfang = i;
    while (ist(p[i], namenszeichen)) ++i;
    const std::string_view name(p + name_anfang, i - name_anfang);
    while (ist(p[i], leer)) ++i;
    if (p[i] != '=') return false;
    ++i;
    while (ist(p[i], leer)) ++i;
    const char zeichen = p[i];
    if (zeichen != '"' && zeichen != '\'') return false;
    const std::size_t wert_anfang = ++i;
    while (p[i] != zeichen) {
      if (!ist(p[i], einfach) || p[i] == '>') return false;
      ++i;
    }
    attribute_.emplace_back(name, std::string_view(p + wert_anfang, i - wert_anfang));
    ++i;
  }
}

Xml_strom::Art Xml_strom::end_tag() {
  if (offen_ == 0) return fremd();
  std::size_t gt = 0;
  for (std::size_t ab = pos_ + 2;;) {
    const void* fund = std::memchr(puffer_.get() + ab, '>', ende_ - ab);
    if (fund != nullptr) {
      gt = static_cast<std::size_t>(static_cast<const char*>(fund) - puffer_.get());
      break;
    }
    const std::size_t bisher = ende_ - pos_;
    if (bisher > laengster_tag || !nachfuellen()) return fremd();
    ab = bisher;
  }
  const char* p = puffer_.get();
  const std::string& offen = namen_[offen_ - 1];
  std::size_t i = pos_ + 2;
  if (gt - i < offen.size() || std::memcmp(p + i, offen.data(), offen.size()) != 0) return fremd();
  i += offen.size();
  while (ist(p[i], leer)) ++i;
  if (i != gt) return fremd();
  name_ = offen;
  --offen_;
  pos_ = gt + 1;
  return Art::ende;
}

// A text runs to the next "<". White space alone is no node, as in the
// tree; anything else is taken whole, its leading blanks included.
std::optional<Xml_strom::Art> Xml_strom::text_lesen() {
  std::size_t lt = 0;
  for (std::size_t ab = pos_;;) {
    const void* fund = std::memchr(puffer_.get() + ab, '<', ende_ - ab);
    if (fund != nullptr) {
      lt = static_cast<std::size_t>(static_cast<const char*>(fund) - puffer_.get());
      break;
    }
    const std::size_t bisher = ende_ - pos_;
    if (!nachfuellen()) return fremd();
    ab = bisher;
  }
  const char* p = puffer_.get();
  bool nur_leer = true;
  bool nur_einfach = true;
  for (std::size_t i = pos_; i < lt; ++i) {
    nur_leer = nur_leer && ist(p[i], leer);
    nur_einfach = nur_einfach && ist(p[i], einfach);
  }
  const std::size_t anfang = pos_;
  pos_ = lt;
  if (nur_leer) return std::nullopt;
  if (nur_einfach) {
    text_ = std::string_view(p + anfang, lt - anfang);
    return Art::text;
  }
  // The tree turns a carriage return into a line feed; such a text is
  // left to it.
  const std::string_view roh(p + anfang, lt - anfang);
  if (roh.find('\r') != std::string_view::npos ||
      xml_intern::erstes_ungueltiges_zeichen(roh) != std::string_view::npos) {
    return fremd();
  }
  text_puffer_.clear();
  for (std::size_t i = anfang; i < lt;) {
    if (p[i] == '&') {
      if (!verweis_anhaengen(i, lt)) return fremd();
    } else {
      const std::size_t und = std::min(roh.find('&', i - anfang), lt - anfang) + anfang;
      text_puffer_.append(p + i, und - i);
      i = und;
    }
  }
  text_ = text_puffer_;
  return Art::text;
}

bool Xml_strom::verweis_anhaengen(std::size_t& i, std::size_t ende) {
  const char* p = puffer_.get();
  const std::size_t bis = std::min(ende, i + 12);
  std::size_t semikolon = i + 1;
  while (semikolon < bis && p[semikolon] != ';') ++semikolon;
  if (semikolon >= bis) return false;
  const std::string_view name(p + i + 1, semikolon - i - 1);
  i = semikolon + 1;
  static constexpr std::pair<std::string_view, char> vordefiniert[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [entitaet, zeichen] : vordefiniert) {
    if (name == entitaet) {
      text_puffer_ += zeichen;
      return true;
    }
  }
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x';
  const std::string_view ziffern = name.substr(hex ? 2 : 1);
  if (ziffern.empty() || ziffern.size() > (hex ? 6u : 7u)) return false;
  std::uint32_t wert = 0;
  for (const char c : ziffern) {
    const int z = ziffer(c, hex);
    if (z < 0) return false;
    wert = wert * (hex ? 16 : 10) + static_cast<std::uint32_t>(z);
  }
  if (!xml_intern::xml_zeichen_erlaubt(wert)) return false;
  utf8_anhaengen(text_puffer_, wert);
  return true;
}

}  // namespace merovalquint::plattform
