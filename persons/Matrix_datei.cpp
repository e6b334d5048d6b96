#include "Matrix_datei.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Datei.h"
#include "Ganzzahl_text.h"
#include "Sicher_speichern.h"
#include "Xml_dokument.h"
#include "Xml_strom.h"

namespace merovalquint::personen::matrixdatei {

namespace {

using plattform::Xml_fehler;
using plattform::Xml_knoten;
using plattform::Xml_strom;

std::string anzeige(const QString& datei) { return datei.toStdString(); }

void groesse_pruefen(std::int32_t n, const Startmatrix& matrix) {
  if (n <= 0) return;
  const auto zeilen = static_cast<std::size_t>(n);
  bool passt = matrix.size() >= zeilen;
  for (std::size_t i = 0; passt && i < zeilen; ++i) passt = matrix[i].size() >= zeilen - 1;
  if (!passt) {
    throw std::invalid_argument("Die Startmatrix hat nicht " + std::to_string(n) +
                                " Zeilen mit je " + std::to_string(n - 1) +
                                " Nachbarn und wird nicht gespeichert");
  }
}

// ---- writing ---------------------------------------------------------------

// The file in pieces of about a megabyte, row by row, in the bytes the
// document layer writes for the same matrix. Between two cells stands one
// run of fixed bytes ("</Nachbar3><Nachbar4>"), made once.
class Matrixtext {
 public:
  Matrixtext(std::int32_t n, const Startmatrix& matrix) : n_(n), matrix_(matrix) {
    std::size_t tags = 0;
    for (std::int32_t k = 0; k + 1 < n; ++k) {
      std::string zwischen = k == 0 ? std::string(">") : "</Nachbar" + std::to_string(k - 1) + ">";
      zwischen += "<Nachbar";
      zwischen += std::to_string(k);
      zwischen += '>';
      zwischen_.push_back(std::move(zwischen));
      tags += zwischen_.back().size();
    }
    if (n > 1) schluss_ = "</Nachbar" + std::to_string(n - 2) + "></Person>";
    // Every cell at most eleven characters, the row's own number included.
    const std::size_t laengste_zeile =
        tags + schluss_.size() + 11 * static_cast<std::size_t>(std::max(n, 1)) + 32;
    // Room for a piece and one row beyond it, never cleared: each row is
    // written over what the last piece left.
    platz_ = stueckgroesse + laengste_zeile + 32;
    stueck_ = std::make_unique_for_overwrite<char[]>(platz_);
  }

  std::string_view naechstes() {
    char* z = stueck_.get();
    if (!angefangen_) {
      angefangen_ = true;
      z = kopieren(z, n_ <= 0 ? "<StartMatrix/>" : "<StartMatrix>");
    }
    while (zeile_ < n_ && static_cast<std::size_t>(z - stueck_.get()) < stueckgroesse)
      z = zeile_schreiben(z, zeile_++);
    if (zeile_ == n_ && n_ > 0) {
      z = kopieren(z, "</StartMatrix>");
      ++zeile_;
    }
    return {stueck_.get(), static_cast<std::size_t>(z - stueck_.get())};
  }

 private:
  static constexpr std::size_t stueckgroesse = std::size_t{1} << 20;

  static char* kopieren(char* ziel, std::string_view text) {
    std::memcpy(ziel, text.data(), text.size());
    return ziel + text.size();
  }

  static char* zahl(char* ziel, std::int32_t wert) {
    return std::to_chars(ziel, ziel + 11, wert).ptr;
  }

  char* zeile_schreiben(char* z, std::int32_t i) const {
    z = kopieren(z, "<Person Nummer=\"");
    z = zahl(z, i);
    z = kopieren(z, "\"");
    if (n_ == 1) z = kopieren(z, "/>");
    const auto& zeile = matrix_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < zwischen_.size(); ++k) {
      z = kopieren(z, zwischen_[k]);
      z = zahl(z, zeile[k]);
    }
    return kopieren(z, schluss_);
  }

  std::int32_t n_;
  const Startmatrix& matrix_;
  std::vector<std::string> zwischen_;
  std::string schluss_;
  std::size_t platz_ = 0;
  std::unique_ptr<char[]> stueck_;
  std::int32_t zeile_ = 0;
  bool angefangen_ = false;
};

// ---- how much memory a read may take ---------------------------------------

std::uint64_t arbeitsspeicher() {
  const long seiten = ::sysconf(_SC_PHYS_PAGES);
  const long seite = ::sysconf(_SC_PAGESIZE);
  if (seiten <= 0 || seite <= 0) return ~std::uint64_t{0};
  return static_cast<std::uint64_t>(seiten) * static_cast<std::uint64_t>(seite);
}

std::string megabyte(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// More than the machine has can never be read: such a file is refused
// before the reading that would end in running out of memory.
void bedarf_pruefen(std::uint64_t bedarf, const std::string& was, const QString& datei) {
  const std::uint64_t vorhanden = arbeitsspeicher();
  if (bedarf <= vorhanden) return;
  throw Xml_fehler("Die Datei \"" + anzeige(datei) + "\" ist zu groß: " + was + " bräuchte " +
                   megabyte(bedarf) + " Arbeitsspeicher, der Rechner hat " + megabyte(vorhanden));
}

// The matrix a first row of `zellen` cells stands for: as many rows again
// plus one, as the writer writes, but no more than the file can hold at
// eight bytes a cell ("<a>1</a>").
void zeilenbedarf_pruefen(std::size_t zellen, std::uint64_t dateigroesse, const QString& datei) {
  const std::uint64_t z = zellen;
  const std::uint64_t zeilen =
      std::max<std::uint64_t>(1, std::min(z + 1, dateigroesse / (8 * z + 4)));
  const std::uint64_t bedarf =
      zeilen * (z * sizeof(std::int32_t) + sizeof(std::vector<std::int32_t>));
  bedarf_pruefen(bedarf,
                 "Eine Startmatrix von " + std::to_string(zeilen) + " Zeilen mit je " +
                     std::to_string(zellen) + " Zellen",
                 datei);
}

// The tree holds the file's text and a node of 64 bytes for every element
// and text, each of which takes at least four bytes of the file ("<a/>").
void baumbedarf_pruefen(const std::filesystem::path& pfad, const QString& datei) {
  std::error_code fehler;
  const std::uintmax_t groesse = std::filesystem::file_size(pfad, fehler);
  if (fehler) return;  // the loader names what is wrong with the file
  bedarf_pruefen(groesse + groesse / 4 * 64, "Sie zu lesen", datei);
}

// ---- reading piece by piece ---------------------------------------------------

// The decimal form the writer writes; anything else is left to the
// conversion of the tree, with its message.
std::optional<std::int32_t> zelle_als_zahl(std::string_view text) {
  const bool negativ = text.starts_with('-');
  const std::string_view ziffern = text.substr(negativ ? 1 : 0);
  if (ziffern.empty() || ziffern.size() > 10 || (ziffern[0] == '0' && text.size() > 1))
    return std::nullopt;
  std::int64_t wert = 0;
  for (const char c : ziffern) {
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + (c - '0');
  }
  if (negativ) wert = -wert;
  if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(wert);
}

// One row after its start tag, up to and with its end tag; nothing when
// the file leaves the writer's form.
bool zeile_lesen(Xml_strom& strom, std::vector<std::int32_t>& zeile) {
  while (true) {
    const Xml_strom::Art art = strom.naechstes();
    if (art == Xml_strom::Art::ende) return true;
    if (art != Xml_strom::Art::anfang || strom.naechstes() != Xml_strom::Art::text) return false;
    const auto wert = zelle_als_zahl(strom.text());
    if (!wert || strom.naechstes() != Xml_strom::Art::ende) return false;
    zeile.push_back(*wert);
  }
}

std::optional<Startmatrix> strom_lesen(const std::filesystem::path& pfad, const QString& datei) {
  Xml_strom strom(pfad);
  if (strom.naechstes() != Xml_strom::Art::anfang || strom.name() != "StartMatrix") return {};
  Startmatrix matrix;
  std::size_t zellen_der_ersten = 0;
  while (true) {
    const Xml_strom::Art art = strom.naechstes();
    if (art == Xml_strom::Art::ende) break;
    if (art != Xml_strom::Art::anfang) return {};
    std::vector<std::int32_t> zeile;
    zeile.reserve(zellen_der_ersten);
    if (!zeile_lesen(strom, zeile)) return {};
    if (matrix.empty()) {
      zellen_der_ersten = zeile.size();
      zeilenbedarf_pruefen(zeile.size(), strom.dateigroesse(), datei);
      matrix.reserve(zeile.size() + 1);
    }
    matrix.push_back(std::move(zeile));
  }
  if (strom.naechstes() != Xml_strom::Art::schluss) return {};
  return matrix;
}

// ---- reading through the tree -----------------------------------------------

void element_pruefen(const Xml_knoten& knoten, const char* was, const QString& datei) {
  if (!knoten.ist_element()) {
    throw Xml_fehler("Die Datei \"" + anzeige(datei) + "\" enthält Text, wo " + was +
                     " der Startmatrix stehen muss");
  }
}

std::vector<std::int32_t> zeile_lesen(const Xml_knoten& person, const QString& datei) {
  std::vector<std::int32_t> zeile;
  for (const Xml_knoten zelle : person.kinder()) {
    element_pruefen(zelle, "eine Zelle", datei);
    zeile.push_back(ganzzahl_text::lesen(zelle.text()));
  }
  return zeile;
}

Startmatrix baum_lesen(const std::filesystem::path& pfad, const QString& datei) {
  plattform::Xml_dokument dokument;
  dokument.laden(pfad);
  const Xml_knoten wurzel = dokument.wurzel("StartMatrix");
  Startmatrix matrix;
  for (const Xml_knoten person : wurzel.kinder()) {
    element_pruefen(person, "eine Zeile", datei);
    matrix.push_back(zeile_lesen(person, datei));
  }
  return matrix;
}

}  // namespace

void schreiben(const QString& datei, std::int32_t n, const Startmatrix& matrix) {
  groesse_pruefen(n, matrix);
  Matrixtext text(n, matrix);
  plattform::sicher_speichern_stueckweise(plattform::datei_pfad(datei),
                                          [&text] { return text.naechstes(); });
}

// The writer's form is read piece by piece; any other file goes through
// the tree, which accepts or refuses it with its own message.
Startmatrix lesen(const QString& datei) {
  const std::filesystem::path pfad = plattform::datei_pfad(datei);
  if (auto matrix = strom_lesen(pfad, datei)) return std::move(*matrix);
  baumbedarf_pruefen(pfad, datei);
  return baum_lesen(pfad, datei);
}

}  // namespace merovalquint::personen::matrixdatei
