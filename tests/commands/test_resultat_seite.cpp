// The result page: its lines, its title, its bytes on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>

#include "Resultat_seite.h"

namespace merovalquint {
namespace {

// Builds the seven lines every page is expected to open with. The title goes in raw, so for
// "Hochzeit" the fifth line (index 4) is "<title>Hochzeit</title>", which TitelUnveraendert reads
// directly.
QStringList kopf(const QString& titel) {
  return {"<!DOCTYPE html>",
          "<html lang=\"de\">",
          "<head>",
          "<meta charset=\"utf-8\">",
          "<title>" + titel + "</title>",
          "</head>",
          "<body>"};
}

// These three closing lines follow the rows on every page, including a page with no seating order
// at all.
const QStringList fuss = {"</br>", "</body>", "</html>"};

TEST(ResultatSeite, ZeilenWieBeschrieben) {
  struct Fall {
    const char* name;
    std::vector<Sitzordnung> ordnungen;
    QStringList reihen;
  };
  // Each order adds two lines: a "</br></br>" separator and a row that opens with " | " and
  // follows each number with " | ". So {2, 0, 1, 7} gives " | 2 | 0 | 1 | 7 | ", and an empty
  // order leaves only " | ". The minimum int is spelled -2147483647 - 1 because the literal
  // 2147483648 does not fit in int.
  const std::vector<Fall> faelle = {
      {"zwei Ordnungen",
       {{2, 0, 1, 7}, {1, 2, 0, 9}},
       {"</br></br>", " | 2 | 0 | 1 | 7 | ", "</br></br>", " | 1 | 2 | 0 | 9 | "}},
      {"keine Ordnung", {}, {}},
      {"leere Ordnung", {{}}, {"</br></br>", " | "}},
      {"negative und extreme Zahlen",
       {{-1, 0, 2147483647, -2147483647 - 1}},
       {"</br></br>", " | -1 | 0 | 2147483647 | -2147483648 | "}},
  };
  for (const auto& f : faelle) {
    // The title comes from the path after its last "/", so this path gives "Hochzeit".
    const QStringList zeilen = befehl::resultat_erstellen(f.ordnungen, "/home/fest/Hochzeit");
    EXPECT_EQ(zeilen, kopf("Hochzeit") + f.reihen + fuss) << f.name;
    // 10 is 7 head lines plus 3 foot lines, and each order adds 2. Two orders give 14 lines.
    EXPECT_EQ(zeilen.size(), 10 + 2 * static_cast<qsizetype>(f.ordnungen.size())) << f.name;
  }
}

// On Linux the directory separator is "/"; a backslash is an ordinary
// character there, as "/" is on Windows.
TEST(ResultatSeite, TitelNachDemLetztenTrenner) {
  struct Fall {
    QByteArray pfad;
    QByteArray titel;
  };
  // Only "/" splits the path. A trailing slash or an empty path gives an empty title, while
  // backslashes, drive letters and "C:" prefixes stay part of the name.
  const std::vector<Fall> faelle = {
      {"/home/fest/Hochzeit.pro", "Hochzeit.pro"},
      {"Hochzeit", "Hochzeit"},
      {"/home/fest/", ""},
      {"", ""},
      {"D:\\Feste\\Sommer", "D:\\Feste\\Sommer"},
      {"//server/feste/Sommer", "Sommer"},
      {"C:Sommer", "C:Sommer"},
  };
  for (const auto& f : faelle) EXPECT_EQ(befehl::name_aus_pfad(f.pfad), f.titel) << f.pfad.data();
}

// The title goes in as the project names it: "&", "<b>" and umlauts
// unchanged, in the page as UTF-8.
TEST(ResultatSeite, TitelUnveraendert) {
  struct Fall {
    QByteArray pfad;
    QString zeile;
  };
  // The third case spells the ü as explicit UTF-8 bytes and the fourth uses the literal, so both
  // expect the path bytes to be read as UTF-8. "&" and "<b>" are expected unescaped.
  const std::vector<Fall> faelle = {
      {"/home/fest/Max & Moritz", "<title>Max & Moritz</title>"},
      {"/home/fest/<b>", "<title><b></title>"},
      {"/home/fest/Gartenfest M\xC3\xBCller", "<title>Gartenfest Müller</title>"},
      {"/home/fest/Grüße & <b>", "<title>Grüße & <b></title>"},
  };
  for (const auto& f : faelle) {
    // With no orders the page is head plus foot, and index 4 is the title line.
    EXPECT_EQ(befehl::resultat_erstellen({}, f.pfad)[4], f.zeile) << f.pfad.data();
  }
}

// Each test gets a fresh temporary folder. lesen gives an empty array if the file cannot be
// opened, so a missing page fails a comparison instead of throwing.
class ResultatDatei : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  QString datei() const { return ordner.filePath("Fest_resultat.html"); }
  QByteArray lesen() const {
    QFile f(datei());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ResultatDatei, Utf8OhneBomMitCrLfNachJederZeile) {
  std::setlocale(LC_ALL, "C.UTF-8");
  // The title holds ü and ß while the C locale is set to UTF-8. The bytes checked below must be
  // UTF-8 with no BOM, since the file must start with the doctype.
  befehl::seite_speichern(befehl::resultat_erstellen({{1, 0, 4}}, "/home/fest/Grüße"), datei());
  const QByteArray bytes = lesen();
  EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>\r\n"));
  EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
  EXPECT_TRUE(
      bytes.contains("<title>Gr\xC3\xBC\xC3\x9F"
                     "e</title>\r\n"));
  // 7 head lines plus 2 for the single order plus 3 foot lines make 12 lines, each ending in CRLF.
  // Equal counts of "\r\n" and '\n' mean there is no bare LF.
  EXPECT_EQ(bytes.count("\r\n"), 12);
  EXPECT_EQ(bytes.count('\n'), 12);
}

// First a page of 16 lines (three orders) is saved, then one of 10 lines. The file must equal the
// shorter page exactly, with no tail left over from the longer one.
TEST_F(ResultatDatei, KuerzereSeiteErsetztLaengereGanz) {
  befehl::seite_speichern(befehl::resultat_erstellen({{1, 0, 4}, {0, 1, 4}, {1, 0, 4}}, "F"),
                          datei());
  befehl::seite_speichern(befehl::resultat_erstellen({}, "F"), datei());
  // Expected bytes: the lines joined by CRLF, plus a CRLF after the last line.
  EXPECT_EQ(lesen(), befehl::resultat_erstellen({}, "F").join("\r\n").toUtf8() + "\r\n");
}

TEST_F(ResultatDatei, FehlgeschlagenesSpeichernLaesstDieAlteSeite) {
  befehl::seite_speichern({"alt"}, datei());
  // The folder "fehlt" does not exist, so the file cannot be created. Only the start of the
  // message is checked: its fixed wording and the quoted path.
  const QString ohne_ordner = ordner.filePath("fehlt/Fest_resultat.html");
  try {
    befehl::seite_speichern({"neu"}, ohne_ordner);
    FAIL() << "nicht gemeldet";
  } catch (const std::exception& fehler) {
    EXPECT_TRUE(QString::fromUtf8(fehler.what())
                    .startsWith("Datei \"" + ohne_ordner + "\" kann nicht erstellt werden. "));
  }
  // A folder where the page must go: the page cannot be replaced.
  QDir(ordner.path()).mkdir("Ordner_resultat.html");
  EXPECT_THROW(befehl::seite_speichern({"neu"}, ordner.filePath("Ordner_resultat.html")),
               std::exception);
  // After both failed saves, the first file still holds exactly what was saved into it.
  EXPECT_EQ(lesen(), "alt\r\n");
}

}  // namespace
}  // namespace merovalquint
