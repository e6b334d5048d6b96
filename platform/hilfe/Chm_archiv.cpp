#include "Chm_archiv.h"

#include <QRandomGenerator>
#include <QStringView>
#include <vector>

namespace merovalquint::plattform {

namespace {

// A polynomial hash of a text taken from its end: the hash of a tail
// follows from the hash of the tail one character shorter in one step, so
// the hashes of all tails of a name cost one pass. Two prime moduli below
// 2^31 keep every product inside 64 bits; the bases are drawn per archive,
// so no file can be built to make its paths collide.
constexpr std::uint64_t modul_a = 2147483647;
constexpr std::uint64_t modul_b = 2147483629;

class Endwert {
 public:
  Endwert(std::uint32_t basis_a, std::uint32_t basis_b) : basis_a_(basis_a), basis_b_(basis_b) {}

  void davor(QChar zeichen) {
    a_ = (a_ * basis_a_ + zeichen.unicode() + 1) % modul_a;
    b_ = (b_ * basis_b_ + zeichen.unicode() + 1) % modul_b;
  }
  std::uint64_t wert() const { return a_ << 32 | b_; }

 private:
  std::uint64_t basis_a_;
  std::uint64_t basis_b_;
  std::uint64_t a_ = 0;
  std::uint64_t b_ = 0;
};

std::uint32_t basis_ziehen(std::uint64_t modul) {
  return static_cast<std::uint32_t>(QRandomGenerator::global()->bounded(
      std::uint32_t{256}, static_cast<std::uint32_t>(modul - 1)));
}

}  // namespace

Chm_archiv::Chm_archiv() : basis_a_(basis_ziehen(modul_a)), basis_b_(basis_ziehen(modul_b)) {}

QString Chm_archiv::normalisiert(const QString& pfad) {
  QString ergebnis = pfad;
  ergebnis.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!ergebnis.startsWith(QLatin1Char('/'))) ergebnis.prepend(QLatin1Char('/'));
  return ergebnis;
}

void Chm_archiv::hinzufuegen(const QString& pfad, const QByteArray& inhalt) {
  const QString gespeichert = normalisiert(pfad);
  const QString schluessel = gespeichert.toLower();
  if (dateien_.contains(schluessel)) return;
  dateien_.insert(schluessel, Datei{gespeichert, inhalt});
  Endwert endwert(basis_a_, basis_b_);
  for (qsizetype i = schluessel.size(); i-- > 0;) endwert.davor(schluessel[i]);
  nach_endwert_.emplace(endwert.wert(), schluessel);
  laengster_schluessel_ = std::max(laengster_schluessel_, schluessel.size());
}

const QByteArray* Chm_archiv::inhalt(const QString& pfad) const {
  const auto treffer = dateien_.constFind(normalisiert(pfad).toLower());
  return treffer == dateien_.cend() ? nullptr : &treffer->inhalt;
}

QString Chm_archiv::gespeicherter_pfad(const QString& pfad) const {
  const auto treffer = dateien_.constFind(normalisiert(pfad).toLower());
  return treffer == dateien_.cend() ? QString() : treffer->pfad;
}

QString Chm_archiv::laengstes_ende(const QString& name) const {
  const QString ziel = normalisiert(name).toLower();
  // A tail longer than every key cannot be one.
  const qsizetype anfang = std::max<qsizetype>(0, ziel.size() - laengster_schluessel_);
  std::vector<std::uint64_t> endwerte(static_cast<std::size_t>(ziel.size() - anfang));
  Endwert endwert(basis_a_, basis_b_);
  for (qsizetype i = ziel.size(); i-- > anfang;) {
    endwert.davor(ziel[i]);
    endwerte[static_cast<std::size_t>(i - anfang)] = endwert.wert();
  }
  for (qsizetype i = anfang; i < ziel.size(); ++i) {
    if (ziel[i] != QLatin1Char('/')) continue;
    const QStringView ende = QStringView(ziel).mid(i);
    auto [kandidat, bis] =
        nach_endwert_.equal_range(endwerte[static_cast<std::size_t>(i - anfang)]);
    for (; kandidat != bis; ++kandidat) {
      if (kandidat->second == ende) return dateien_.value(kandidat->second).pfad;
    }
  }
  return {};
}

QStringList Chm_archiv::pfade() const {
  QStringList alle;
  for (const Datei& d : dateien_) alle << d.pfad;
  alle.sort();
  return alle;
}

}  // namespace merovalquint::plattform
