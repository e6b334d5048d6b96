#include "Zeichnung_datei.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Ansi.h"
#include "Datei.h"
#include "Seitendateien.h"
#include "Sicher_speichern.h"
#include "Umwandlung.h"
#include "Xml_dokument.h"
#include "Xml_strom.h"

namespace merovalquint::zeichnen {

namespace fs = std::filesystem;

namespace {

using Zahlfeld = std::int32_t Zeichnungselement::*;

// The integer children in the order the file holds them: "nummer" follows
// "dick", because "figur" is the element's attribute.
constexpr std::array<std::pair<const char*, Zahlfeld>, 7> zahl_kinder = {{
    {"startx", &Zeichnungselement::startx},
    {"starty", &Zeichnungselement::starty},
    {"endx", &Zeichnungselement::endx},
    {"endy", &Zeichnungselement::endy},
    {"ebene", &Zeichnungselement::ebene},
    {"dick", &Zeichnungselement::dick},
    {"nummer", &Zeichnungselement::nummer},
}};

std::string anzeige(const fs::path& datei) { return datei.string(); }

// Plain ASCII is the same in every narrow code page and needs no
// converter; the empty name is by far the most common, and a long one
// would cost seconds on its way through the conversions.
bool ist_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes are lent to the converter, not copied: a long name would
// otherwise stand in memory once more for each step.
QByteArray geliehen(const std::string& text) {
  return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray utf8_von(const std::string& ansi) {
  return plattform::aus_ansi(geliehen(ansi)).toUtf8();
}

std::string name_als_utf8(const std::string& ansi) {
  if (ist_ascii(ansi)) return ansi;
  const QByteArray utf8 = utf8_von(ansi);
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::size_t textlaenge(const QByteArray& utf8) {
  return plattform::geschriebene_textlaenge(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A name as read, in the narrow text, with the bytes the writer would take
// for it again. A long name goes through the converters in pieces that end
// at whole characters: the code pages convert one character at a time, so
// the pieces give what the whole would, without the whole standing in
// memory in each form.
struct Gelesener_name {
  std::string ansi;
  std::size_t geschrieben = 0;
};

Gelesener_name name_lesen(std::string utf8) {
  Gelesener_name name;
  if (ist_ascii(utf8)) {
    name.geschrieben = plattform::geschriebene_textlaenge(utf8);
    name.ansi = std::move(utf8);
    return name;
  }
  constexpr std::size_t stueck = std::size_t{1} << 16;
  for (std::string_view rest = utf8; !rest.empty();) {
    std::size_t laenge = std::min(stueck, rest.size());
    while (laenge < rest.size() && (static_cast<unsigned char>(rest[laenge]) & 0xC0u) == 0x80u)
      ++laenge;
    const QByteArray ansi = plattform::in_ansi(QString::fromUtf8(rest.substr(0, laenge)));
    name.ansi.append(ansi.constData(), static_cast<std::size_t>(ansi.size()));
    name.geschrieben += textlaenge(plattform::aus_ansi(ansi).toUtf8());
    rest.remove_prefix(laenge);
  }
  return name;
}

// ---- writing ---------------------------------------------------------------

void figur_anhaengen(plattform::Xml_knoten& wurzel, const Zeichnungselement& figur) {
  plattform::Xml_knoten element = wurzel.kind_anhaengen("element");
  element.attribut_setzen("Figur", figur.figur);
  for (const auto& [name, feld] : zahl_kinder)
    element.kind_anhaengen(name).text_setzen(figur.*feld);
  element.kind_anhaengen("name").text_setzen(name_als_utf8(figur.name));
}

// The document text of the figures, as the writer saves it.
std::string als_text(std::span<const Zeichnungselement> figuren) {
  plattform::Xml_dokument dokument;
  plattform::Xml_knoten wurzel = dokument.wurzel_erzeugen("Zeichnung");
  for (const Zeichnungselement& figur : figuren) figur_anhaengen(wurzel, figur);
  return dokument.als_text();
}

std::string zu_gross(std::size_t bytes) {
  return std::to_string(bytes) + " Bytes, erlaubt sind höchstens " +
         std::to_string(hoechste_dateigroesse) + " Bytes";
}

void figurenzahl_pruefen(std::size_t anzahl, const std::string& wo) {
  if (anzahl <= hoechstzahl_figuren) return;
  throw Zeichnung_fehler(wo + " hat " + std::to_string(anzahl) +
                         " Figuren, erlaubt sind höchstens " + std::to_string(hoechstzahl_figuren));
}

// ---- reading ---------------------------------------------------------------

void groesse_pruefen(const fs::path& datei) {
  std::error_code fehler;
  const std::uintmax_t groesse = fs::file_size(datei, fehler);
  if (fehler || groesse <= hoechste_dateigroesse) return;  // the loader reports unreadable files
  throw Zeichnung_fehler("Die Datei \"" + anzeige(datei) + "\" ist mit " + std::to_string(groesse) +
                         " Bytes zu groß für eine Zeichnung, erlaubt sind höchstens " +
                         std::to_string(hoechste_dateigroesse) + " Bytes");
}

plattform::Xml_knoten kind_von(const plattform::Xml_knoten& element, const char* name,
                               std::size_t position) {
  if (auto kind = element.kind_finden(name)) return *kind;
  throw Zeichnung_fehler("Der Figur " + std::to_string(position) +
                         " der Zeichnung fehlt das Element \"" + name + "\"");
}

std::size_t dezimalstellen(std::int32_t zahl) {
  char puffer[12];
  return static_cast<std::size_t>(std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr - puffer);
}

// What the writer takes for the name, counted without a copy of it.
std::size_t geschriebene_namenslaenge(const std::string& ansi) {
  if (ist_ascii(ansi)) return plattform::geschriebene_textlaenge(ansi);
  return textlaenge(utf8_von(ansi));
}

// The bytes of everything but the names.
std::size_t groesse_ohne_namen(std::span<const Zeichnungselement> figuren) {
  constexpr std::string_view wurzel = "<Zeichnung></Zeichnung>";
  constexpr std::string_view leere_wurzel = "<Zeichnung/>";
  constexpr std::string_view rahmen = "<element Figur=\"\"><name></name></element>";
  std::size_t kinder = 0;
  for (const auto& [name, feld] : zahl_kinder) kinder += 2 * std::strlen(name) + 5;
  std::size_t bytes = figuren.empty() ? leere_wurzel.size() : wurzel.size();
  for (const Zeichnungselement& figur : figuren) {
    bytes += rahmen.size() + kinder + dezimalstellen(figur.figur);
    for (const auto& [name, feld] : zahl_kinder) bytes += dezimalstellen(figur.*feld);
  }
  return bytes;
}

std::size_t geschriebene_groesse(std::span<const Zeichnungselement> figuren) {
  std::size_t bytes = groesse_ohne_namen(figuren);
  for (const Zeichnungselement& figur : figuren) bytes += geschriebene_namenslaenge(figur.name);
  return bytes;
}

// The figures of a file, with the bytes the writer would take for all of
// their names.
struct Gelesen {
  std::vector<Zeichnungselement> figuren;
  std::size_t namensbytes = 0;

  void name_setzen(Zeichnungselement& figur, std::string utf8) {
    Gelesener_name name = name_lesen(std::move(utf8));
    figur.name = std::move(name.ansi);
    namensbytes += name.geschrieben;
  }
};

// A file within the reader's limit may still read into more than the
// writer may save (a tab of one byte is written as "&#x9;"). Such a file
// is refused, so that what is loaded can always be saved.
void wieder_speicherbar_pruefen(const fs::path& datei, const Gelesen& gelesen) {
  const std::size_t bytes = groesse_ohne_namen(gelesen.figuren) + gelesen.namensbytes;
  if (bytes <= hoechste_dateigroesse) return;
  throw Zeichnung_fehler("Die Datei \"" + anzeige(datei) + "\" ergäbe beim Speichern " +
                         zu_gross(bytes) + "; sie wird nicht geladen");
}

// Fills a fresh record in the order figure, integers, name; the first
// fault ends it, so a half-filled record never gets out.
Zeichnungselement figur_lesen(const plattform::Xml_knoten& element, std::size_t position,
                              Gelesen& gelesen) {
  Zeichnungselement figur;
  figur.figur = plattform::str_to_int(plattform::variante_zu_text(element.attribut("Figur")));
  for (const auto& [name, feld] : zahl_kinder) {
    figur.*feld = plattform::str_to_int(kind_von(element, name, position).text());
  }
  gelesen.name_setzen(figur, kind_von(element, "name", position).text());
  return figur;
}

// ---- reading as a stream ---------------------------------------------------------

using plattform::Xml_strom;

// The texts of one figure element's children as the tree would find them:
// the first child of each name. Nothing when a child holds more than text.
struct Figurtexte {
  std::array<std::optional<std::string>, zahl_kinder.size()> zahlen;
  std::optional<std::string> name;

  std::optional<std::string>* platz(std::string_view tag) {
    for (std::size_t i = 0; i < zahl_kinder.size(); ++i) {
      if (tag == zahl_kinder[i].first) return &zahlen[i];
    }
    return tag == "name" ? &name : nullptr;
  }
};

bool kind_lesen(Xml_strom& strom, Figurtexte& texte) {
  std::optional<std::string>* platz = texte.platz(strom.name());
  std::string text;
  Xml_strom::Art art = strom.naechstes();
  if (art == Xml_strom::Art::text) {
    text = strom.text();
    art = strom.naechstes();
  }
  if (art != Xml_strom::Art::ende) return false;
  if (platz != nullptr && !*platz) *platz = std::move(text);
  return true;
}

// A figure as the tree reads it, or nothing when the tree would have to
// say what is wrong with it.
std::optional<Zeichnungselement> figur_aus(const std::optional<std::string>& figur_text,
                                           Figurtexte& texte, Gelesen& gelesen) {
  if (!figur_text || !texte.name) return std::nullopt;
  for (const auto& zahl : texte.zahlen) {
    if (!zahl) return std::nullopt;
  }
  try {
    Zeichnungselement figur;
    figur.figur = plattform::str_to_int(*figur_text);
    for (std::size_t i = 0; i < zahl_kinder.size(); ++i)
      figur.*zahl_kinder[i].second = plattform::str_to_int(*texte.zahlen[i]);
    gelesen.name_setzen(figur, std::move(*texte.name));
    return figur;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Zeichnungselement> figur_lesen(Xml_strom& strom, Gelesen& gelesen) {
  std::optional<std::string> figur_text;
  for (const auto& [name, wert] : strom.attribute()) {
    if (name == "Figur") {
      figur_text = std::string(wert);
      break;
    }
  }
  Figurtexte texte;
  while (true) {
    const Xml_strom::Art art = strom.naechstes();
    if (art == Xml_strom::Art::ende) return figur_aus(figur_text, texte, gelesen);
    if (art != Xml_strom::Art::anfang || !kind_lesen(strom, texte)) return std::nullopt;
  }
}

std::optional<Gelesen> strom_lesen(const fs::path& datei) {
  Xml_strom strom(datei);
  if (strom.naechstes() != Xml_strom::Art::anfang || strom.name() != "Zeichnung") return {};
  Gelesen gelesen;
  while (true) {
    const Xml_strom::Art art = strom.naechstes();
    if (art == Xml_strom::Art::ende) break;
    if (art != Xml_strom::Art::anfang || gelesen.figuren.size() >= hoechstzahl_figuren) return {};
    auto figur = figur_lesen(strom, gelesen);
    if (!figur) return {};
    gelesen.figuren.push_back(std::move(*figur));
  }
  if (strom.naechstes() != Xml_strom::Art::schluss) return {};
  return gelesen;
}

}  // namespace

std::size_t zeichnung_groesse(const std::vector<Zeichnungselement>& zeichnung) {
  return geschriebene_groesse(zeichnung);
}

fs::path zeichnung_dateiname(const QString& basis) {
  // The suffix is ASCII and comes through the encoding unchanged.
  const QString ansi_basis = plattform::ueber_ansi(basis);
  return plattform::datei_pfad(
      plattform::seitendatei(ansi_basis, plattform::Seitendatei::zeichnung));
}

void zeichnung_schreiben(const std::vector<Zeichnungselement>& zeichnung, const fs::path& datei) {
  figurenzahl_pruefen(zeichnung.size(), "Die Zeichnung");
  const std::size_t bytes = zeichnung_groesse(zeichnung);
  if (bytes > hoechste_dateigroesse)
    throw Zeichnung_fehler("Die Zeichnung ergäbe " + zu_gross(bytes));
  const std::string inhalt = als_text(zeichnung);
  try {
    plattform::sicher_speichern(datei, inhalt);
  } catch (const plattform::Speicher_fehler& fehler) {
    throw Zeichnung_fehler(fehler.what());
  }
}

namespace {

Gelesen baum_lesen(const fs::path& datei) {
  plattform::Xml_dokument dokument;
  dokument.laden(datei);
  const plattform::Xml_knoten wurzel = dokument.wurzel("Zeichnung");
  const std::size_t anzahl = wurzel.anzahl_kinder();
  figurenzahl_pruefen(anzahl, "Die Datei \"" + anzeige(datei) + "\"");
  Gelesen gelesen;
  gelesen.figuren.reserve(anzahl);
  std::size_t position = 0;
  // Every child counts as a figure, whatever its tag.
  for (const plattform::Xml_knoten element : wurzel.kinder()) {
    gelesen.figuren.push_back(figur_lesen(element, ++position, gelesen));
  }
  return gelesen;
}

}  // namespace

// The writer's form is read as a stream; any other file goes through the
// tree, which takes or refuses it with its own message.
void zeichnung_anhaengen(const fs::path& datei, std::vector<Zeichnungselement>& zeichnung) {
  groesse_pruefen(datei);
  std::optional<Gelesen> strom = strom_lesen(datei);
  Gelesen gelesen = strom ? std::move(*strom) : baum_lesen(datei);
  wieder_speicherbar_pruefen(datei, gelesen);
  if (zeichnung.empty()) {
    zeichnung = std::move(gelesen.figuren);
  } else {
    zeichnung.insert(zeichnung.end(), std::make_move_iterator(gelesen.figuren.begin()),
                     std::make_move_iterator(gelesen.figuren.end()));
  }
}

}  // namespace merovalquint::zeichnen
