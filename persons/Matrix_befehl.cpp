#include "Matrix_befehl.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <limits>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "Aktionen_gesperrt.h"
#include "Datei.h"
#include "Matrix_datei.h"
#include "Matrix_klasse.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Sanduhr.h"
#include "Seitendateien.h"

namespace merovalquint::personen {

using plattform::Seitendatei;

namespace {

constexpr std::uint64_t unbegrenzt = std::numeric_limits<std::uint64_t>::max();

#if defined(Q_OS_UNIX)

std::uint64_t physischer_speicher() {
  const long seiten = sysconf(_SC_PHYS_PAGES);
  const long seitengroesse = sysconf(_SC_PAGESIZE);
  if (seiten <= 0 || seitengroesse <= 0) return unbegrenzt;
  return static_cast<std::uint64_t>(seiten) * static_cast<std::uint64_t>(seitengroesse);
}

std::uint64_t prozessgrenze(int art) {
  rlimit grenze{};
  if (getrlimit(art, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY) return unbegrenzt;
  return static_cast<std::uint64_t>(grenze.rlim_cur);
}

// A container's memory is bounded by its control group, not by the
// machine's.
std::uint64_t gruppengrenze() {
  QFile datei(QStringLiteral("/sys/fs/cgroup/memory.max"));
  if (!datei.open(QIODevice::ReadOnly)) return unbegrenzt;
  bool zahl = false;
  const qulonglong grenze = datei.readLine(64).trimmed().toULongLong(&zahl);
  return zahl ? grenze : unbegrenzt;
}

#endif

QString groesse(std::uint64_t bytes) {
  return QLocale(QLocale::German, QLocale::Germany)
      .formattedDataSize(static_cast<qint64>(std::min<std::uint64_t>(bytes, INT64_MAX)), 1,
                         QLocale::DataSizeTraditionalFormat);
}

// False, after a warning naming the memory needed, when a matrix of n
// persons cannot be held.
bool matrix_passt(std::uint64_t n) {
  const std::uint64_t bedarf = startmatrix_bytes(n);
  const std::uint64_t speicher = nutzbarer_speicher();
  if (bedarf <= speicher) return true;
  plattform::warnung_melden(
      QStringLiteral("Die Startmatrix für %1 Personen braucht %2 Arbeitsspeicher, verfügbar sind "
                     "höchstens %3. Startmatrix wurde nicht erstellt.")
          .arg(QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qulonglong>(n)),
               groesse(bedarf), groesse(speicher)));
  return false;
}

}  // namespace

std::uint64_t nutzbarer_speicher() {
#if defined(Q_OS_UNIX)
  return std::min({physischer_speicher(), prozessgrenze(RLIMIT_AS), prozessgrenze(RLIMIT_DATA),
                   gruppengrenze()});
#else
  return unbegrenzt;
#endif
}

void startmatrix_erstellen(const QString& basis, const std::vector<QAction*>& gesperrt) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::personen);
  plattform::Sanduhr sanduhr;
  if (!plattform::datei_vorhanden(datei)) {
    plattform::nachricht_zeigen(QStringLiteral("Startmatrix wurde nicht erstellt"));
    return;
  }
  std::vector<std::int32_t> punkte = personendatei::punkte_lesen(datei);
  if (!matrix_passt(punkte.size())) return;
  const auto n = static_cast<std::int32_t>(punkte.size());
  plattform::Aktionen_gesperrt warten(gesperrt);
  Startmatrix matrix = Matrix::erstellen(std::move(punkte));
  matrix_speichern(basis, n, matrix);
}

void matrix_speichern(const QString& basis, std::int32_t n, const Startmatrix& matrix) {
  matrixdatei::schreiben(plattform::seitendatei(basis, Seitendatei::matrix), n, matrix);
}

Startmatrix matrix_lesen(const QString& basis) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::matrix);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Startmatix konnte nicht gelesen werden."));
    return {};
  }
  return matrixdatei::lesen(datei);
}

}  // namespace merovalquint::personen
