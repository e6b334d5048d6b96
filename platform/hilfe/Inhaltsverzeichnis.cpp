#include "Inhaltsverzeichnis.h"

#include <QHash>
#include <algorithm>
#include <optional>

#include "Chm_system.h"

namespace merovalquint::plattform {

namespace {

struct Tag {
  QString name;                       // lower case, "/ul" for a closing tag
  QHash<QString, QString> attribute;  // names in lower case
};

class Tag_leser {
 public:
  explicit Tag_leser(const QString& text) : text_(text) {}

  std::optional<Tag> naechster() {
    const qsizetype anfang = text_.indexOf(QLatin1Char('<'), stelle_);
    if (anfang < 0) return std::nullopt;
    stelle_ = anfang + 1;
    if (text_.mid(stelle_, 3) == QLatin1String("!--")) {
      const qsizetype schluss = text_.indexOf(QLatin1String("-->"), stelle_);
      stelle_ = schluss < 0 ? text_.size() : schluss + 3;
      return Tag{};
    }
    Tag tag;
    tag.name = wort().toLower();
    while (true) {
      leerraum();
      if (stelle_ >= text_.size()) break;
      if (text_[stelle_] == QLatin1Char('>')) {
        ++stelle_;
        break;
      }
      const QString name = wort().toLower();
      if (name.isEmpty()) {
        ++stelle_;  // a stray character such as "/" of "<br/>"
        continue;
      }
      leerraum();
      QString wert;
      if (stelle_ < text_.size() && text_[stelle_] == QLatin1Char('=')) {
        ++stelle_;
        leerraum();
        wert = attributwert();
      }
      tag.attribute.insert(name, html_text(wert));
    }
    return tag;
  }

 private:
  bool ist_wortzeichen(QChar z) const {
    return !z.isSpace() && z != QLatin1Char('>') && z != QLatin1Char('=') &&
           z != QLatin1Char('"') && z != QLatin1Char('\'') &&
           (z != QLatin1Char('/') || stelle_ == 0 || text_[stelle_ - 1] == QLatin1Char('<'));
  }

  QString wort() {
    const qsizetype anfang = stelle_;
    while (stelle_ < text_.size() && ist_wortzeichen(text_[stelle_])) ++stelle_;
    return text_.mid(anfang, stelle_ - anfang);
  }

  void leerraum() {
    while (stelle_ < text_.size() && text_[stelle_].isSpace()) ++stelle_;
  }

  QString attributwert() {
    if (stelle_ < text_.size() &&
        (text_[stelle_] == QLatin1Char('"') || text_[stelle_] == QLatin1Char('\''))) {
      const QChar zeichen = text_[stelle_++];
      const qsizetype schluss = text_.indexOf(zeichen, stelle_);
      const qsizetype ende = schluss < 0 ? text_.size() : schluss;
      QString wert = text_.mid(stelle_, ende - stelle_);
      stelle_ = schluss < 0 ? ende : ende + 1;
      return wert;
    }
    const qsizetype anfang = stelle_;
    while (stelle_ < text_.size() && !text_[stelle_].isSpace() &&
           text_[stelle_] != QLatin1Char('>')) {
      ++stelle_;
    }
    return text_.mid(anfang, stelle_ - anfang);
  }

  const QString& text_;
  qsizetype stelle_ = 0;
};

const QHash<QString, QString>& benannte_zeichen() {
  static const QHash<QString, QString> zeichen = {
      {QStringLiteral("amp"), QStringLiteral("&")},
      {QStringLiteral("lt"), QStringLiteral("<")},
      {QStringLiteral("gt"), QStringLiteral(">")},
      {QStringLiteral("quot"), QStringLiteral("\"")},
      {QStringLiteral("apos"), QStringLiteral("'")},
      {QStringLiteral("nbsp"), QStringLiteral("\u00a0")},
      {QStringLiteral("auml"), QStringLiteral("ä")},
      {QStringLiteral("ouml"), QStringLiteral("ö")},
      {QStringLiteral("uuml"), QStringLiteral("ü")},
      {QStringLiteral("Auml"), QStringLiteral("Ä")},
      {QStringLiteral("Ouml"), QStringLiteral("Ö")},
      {QStringLiteral("Uuml"), QStringLiteral("Ü")},
      {QStringLiteral("szlig"), QStringLiteral("ß")},
  };
  return zeichen;
}

std::optional<QString> zeichenreferenz(const QString& name) {
  if (name.startsWith(QLatin1Char('#'))) {
    const bool hex =
        name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
    bool ok = false;
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return std::nullopt;
    const char32_t zeichen = code;
    return QString::fromUcs4(&zeichen, 1);
  }
  const auto treffer = benannte_zeichen().constFind(name);
  if (treffer == benannte_zeichen().cend()) return std::nullopt;
  return *treffer;
}

}  // namespace

QString html_text(const QString& roh) {
  QString text;
  for (qsizetype i = 0; i < roh.size(); ++i) {
    // No reference is longer than ten characters after its "&", so the
    // search for its end looks no further: a value full of "&" stays one
    // pass.
    const qsizetype schluss =
        roh[i] == QLatin1Char('&') ? QStringView(roh).mid(i, 11).indexOf(QLatin1Char(';')) : -1;
    const auto ersatz = schluss > 0 ? zeichenreferenz(roh.mid(i + 1, schluss - 1)) : std::nullopt;
    if (ersatz) {
      text += *ersatz;
      i += schluss;
    } else {
      text += roh[i];
    }
  }
  return text;
}

std::vector<Inhalt_eintrag> inhaltsverzeichnis_lesen(const QByteArray& sitemap) {
  const QString text = chm_text(sitemap);
  Tag_leser leser(text);
  std::vector<Inhalt_eintrag> eintraege;
  int listen = 0;
  std::optional<Inhalt_eintrag> offen;
  while (eintraege.size() < meiste_eintraege) {
    const auto tag = leser.naechster();
    if (!tag) break;
    if (tag->name == QLatin1String("ul")) {
      ++listen;
    } else if (tag->name == QLatin1String("/ul")) {
      listen = std::max(0, listen - 1);
    } else if (tag->name == QLatin1String("object") &&
               tag->attribute.value(QStringLiteral("type"))
                       .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
      offen = Inhalt_eintrag{};
    } else if (tag->name == QLatin1String("param") && offen) {
      const QString art = tag->attribute.value(QStringLiteral("name")).toLower();
      const QString wert = tag->attribute.value(QStringLiteral("value"));
      if (art == QLatin1String("name") && offen->name.isEmpty()) offen->name = wert.trimmed();
      if (art == QLatin1String("local") && offen->seite.isEmpty()) offen->seite = wert.trimmed();
    } else if (tag->name == QLatin1String("/object") && offen) {
      if (!offen->name.isEmpty()) {
        const int vorher = eintraege.empty() ? -1 : eintraege.back().tiefe;
        offen->tiefe = std::min({std::max(0, listen - 1), vorher + 1, tiefste_ebene});
        eintraege.push_back(*offen);
      }
      offen.reset();
    }
  }
  return eintraege;
}

}  // namespace merovalquint::plattform
