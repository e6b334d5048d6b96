// A key shared by several runs of the program: created with its values in
// one step, so that a killed run leaves no key without them; and its
// values, written and read under the key's lock, never mixed from two
// writers.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "Registry_test.h"
#include "Speicherstoerung.h"

namespace merovalquint::plattform::test {
namespace {

using Registry_gemeinsam = Registry_test;

const QStringList geometrie = {"top", "left", "height", "width"};

std::vector<std::pair<QString, std::int32_t>> alle_gleich(std::int32_t zahl) {
  std::vector<std::pair<QString, std::int32_t>> werte;
  for (const QString& name : geometrie) werte.emplace_back(name, zahl);
  return werte;
}

QStringList eintraege(const QString& ordner) {
  return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

const QString eltern = QStringLiteral("Software/zorvimelt/merovalquint");

TEST_F(Registry_gemeinsam, NeuerSchluesselKommtMitAllenWerten) {
  registry_.schluessel_erzeugen(stuhl_schluessel, {{QStringLiteral("top"), 10},
                                                   {QStringLiteral("left"), 20},
                                                   {QStringLiteral("height"), 300},
                                                   {QStringLiteral("width"), 400}});
  // An existing key is left as it is.
  registry_.schluessel_erzeugen(stuhl_schluessel, alle_gleich(7));

  ASSERT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, false));
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("top")), 10);
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("left")), 20);
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("height")), 300);
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("width")), 400);
  EXPECT_EQ(eintraege(pfad(eltern)), QStringList{"stuhl"});
}

// A value that cannot be written: no key, nothing half made beside it.
TEST_F(Registry_gemeinsam, GescheitertesAnlegenHinterlaesstKeinenLeerenSchluessel) {
  {
    const Speicherstoerung voll(Speicherschritt::schreiben, ENOSPC, 0);
    EXPECT_EQ(meldung_von([&] { registry_.schluessel_erzeugen(stuhl_schluessel, alle_gleich(1)); }),
              "Erzeugung von Schlüssel \\Software\\zorvimelt\\merovalquint\\stuhl misslungen");
  }
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_TRUE(eintraege(pfad(eltern)).isEmpty());

  datei_anlegen(QStringLiteral("Andere"), "kein Ordner");
  EXPECT_EQ(meldung_von([&] {
              registry_.schluessel_erzeugen(QStringLiteral("\\Andere\\stuhl"), alle_gleich(1));
            }),
            "Erzeugung von Schlüssel \\Andere\\stuhl misslungen");
}

// What a killed run left while making the key goes with the next making;
// one that another run is still making, and a key of a similar name, stay.
TEST_F(Registry_gemeinsam, HalbAngelegteSchluesselGetoeteterLaeufeVerschwinden) {
  const QString verlassen = pfad(eltern + QStringLiteral("/stuhl.neu-a1B2c3.wert"));
  const QString in_arbeit = pfad(eltern + QStringLiteral("/stuhl.neu-LAUF01.wert"));
  const QString aehnlich = pfad(eltern + QStringLiteral("/stuhl.neu-a1B2c3"));
  for (const QString& ordner : {verlassen, in_arbeit, aehnlich}) QDir().mkpath(ordner);
  datei_anlegen(eltern + QStringLiteral("/stuhl.neu-a1B2c3.wert/top.wert"), "REG_DWORD\n1\n");
  const int sperre = ::open(QFile::encodeName(in_arbeit).constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(sperre, 0);
  ASSERT_EQ(::flock(sperre, LOCK_EX), 0);

  registry_.schluessel_erzeugen(stuhl_schluessel, alle_gleich(5));
  ::close(sperre);

  EXPECT_FALSE(QFileInfo::exists(verlassen));
  EXPECT_TRUE(QFileInfo(in_arbeit).isDir());
  EXPECT_TRUE(QFileInfo(aehnlich).isDir());
  ASSERT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, false));
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("width")), 5);
}

// Two writers and a reader at once, each a store of its own on the same
// folder as two runs of the program are: every read finds the four values
// of one writer.
TEST_F(Registry_gemeinsam, GleichzeitigeSchreiberMischenNichts) {
  registry_.schluessel_erzeugen(stuhl_schluessel, alle_gleich(0));
  constexpr int runden = 40;
  std::atomic<int> fertig{0};
  const auto schreiber = [&](std::int32_t vorzeichen) {
    Registry eigene(wurzel());
    eigene.schluessel_oeffnen(stuhl_schluessel, false);
    for (std::int32_t runde = 1; runde <= runden; ++runde) {
      const auto sperre = eigene.sperren(true);
      for (const QString& name : geometrie) eigene.ganzzahl_schreiben(name, vorzeichen * runde);
    }
    ++fertig;
  };
  std::vector<QString> gemischt;
  int gelesen = 0;
  std::thread leser([&] {
    Registry eigene(wurzel());
    eigene.schluessel_oeffnen(stuhl_schluessel, false);
    while (fertig < 2) {
      const auto sperre = eigene.sperren(false);
      QStringList werte;
      for (const QString& name : geometrie) {
        werte << QString::number(eigene.ganzzahl_lesen(name));
      }
      if (werte.count(werte.first()) != werte.size()) gemischt.push_back(werte.join(u' '));
      ++gelesen;
    }
  });
  std::thread eins(schreiber, 1);
  std::thread zwei(schreiber, -1);
  eins.join();
  zwei.join();
  leser.join();
  EXPECT_TRUE(gemischt.empty()) << gemischt.front().toStdString() << " in " << gelesen;
  registry_.schluessel_oeffnen(stuhl_schluessel, false);
  const std::int32_t letzter = registry_.ganzzahl_lesen(QStringLiteral("top"));
  EXPECT_TRUE(letzter == runden || letzter == -runden) << letzter;
  for (const QString& name : geometrie) EXPECT_EQ(registry_.ganzzahl_lesen(name), letzter);
}

}  // namespace
}  // namespace merovalquint::plattform::test
