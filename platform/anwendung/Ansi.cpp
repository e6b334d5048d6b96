#include "Ansi.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace merovalquint::plattform {

namespace {

struct Wandler {
  iconv_t cd;
  explicit Wandler(const char* nach, const char* von) : cd(iconv_open(nach, von)) {}
  ~Wandler() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  Wandler(const Wandler&) = delete;
  Wandler& operator=(const Wandler&) = delete;
  bool gueltig() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

const char* locale_kodierung() {
  const char* name = nl_langinfo(CODESET);
  return (name && *name) ? name : "UTF-8";
}

// Converts character by character so that one unrepresentable character
// becomes one replacement and the rest goes on.
QByteArray wandeln(const QByteArray& eingabe, const char* nach, const char* von,
                   const QByteArray& ersatz) {
  Wandler w(nach, von);
  if (!w.gueltig()) return eingabe;
  QByteArray ausgabe;
  ausgabe.reserve(eingabe.size() * 2);
  char* ein = const_cast<char*>(eingabe.constData());
  std::size_t ein_rest = static_cast<std::size_t>(eingabe.size());
  char puffer[256];
  while (ein_rest > 0) {
    char* aus = puffer;
    std::size_t aus_rest = sizeof puffer;
    const std::size_t r = iconv(w.cd, &ein, &ein_rest, &aus, &aus_rest);
    ausgabe.append(puffer, static_cast<qsizetype>(aus - puffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // Skip one whole UTF-8 character (or one byte of anything else).
      std::size_t schritt = 1;
      while (schritt < ein_rest && (static_cast<unsigned char>(ein[schritt]) & 0xC0) == 0x80 &&
             std::string_view(von) == "UTF-8")
        ++schritt;
      ein += schritt;
      ein_rest -= schritt;
      ausgabe.append(ersatz);
    }
  }
  return ausgabe;
}

}  // namespace

QByteArray in_ansi(const QString& text) {
  return wandeln(text.toUtf8(), locale_kodierung(), "UTF-8", "?");
}

QString aus_ansi(const QByteArray& bytes) {
  return QString::fromUtf8(wandeln(bytes, "UTF-8", locale_kodierung(), "\xEF\xBF\xBD"));
}

}  // namespace merovalquint::plattform
