// The matrix file: what the writer puts on disk, what the reader takes
// from it (rows and cells by position only), the errors of a file that is
// not what the writer makes, and a save that fails without harm.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Hilfen.h"
#include "Matrix_datei.h"
#include "Sicher_speichern.h"
#include "Umwandlung.h"
#include "Xml_fehler.h"

namespace merovalquint {
namespace {

using plattform::Umwandlungs_fehler;
using plattform::Xml_fehler;
using plattform::test::datei_inhalt;
using plattform::test::meldung_von;
using plattform::test::Temp_ordner;

QString q(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

// Row i names the others, starting after i; odd rows backwards, so that
// no two rows are alike.
Startmatrix gedreht(int n) {
  Startmatrix matrix(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto& zeile = matrix[static_cast<std::size_t>(i)];
    for (int k = 1; k < n; ++k) zeile.push_back((i + k) % n);
    if (i % 2 == 1) std::reverse(zeile.begin(), zeile.end());
  }
  return matrix;
}

Startmatrix lesen(const std::filesystem::path& datei) { return matrixdatei::lesen(q(datei)); }

std::vector<std::string> dateien_in(const Temp_ordner& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(ordner.pfad("")))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

class MatrixRueckweg : public testing::TestWithParam<int> {};

TEST_P(MatrixRueckweg, GeschriebenUndGelesenIstDieselbeMatrix) {
  const int n = GetParam();
  Temp_ordner ordner;
  const auto datei = ordner.pfad("Fest_matrix.xml");
  const Startmatrix matrix = gedreht(n);
  matrixdatei::schreiben(q(datei), n, matrix);
  EXPECT_EQ(lesen(datei), matrix);
  EXPECT_EQ(dateien_in(ordner), std::vector<std::string>{"Fest_matrix.xml"});
}

INSTANTIATE_TEST_SUITE_P(Groessen, MatrixRueckweg, testing::Values(0, 1, 2, 3, 12, 100));

TEST(MatrixDatei, GenauDieBytesDesFormats) {
  struct Fall {
    int n;
    Startmatrix matrix;
    std::string bytes;
  };
  const std::vector<Fall> faelle = {
      {0, {}, "<StartMatrix/>"},
      {-3, {}, "<StartMatrix/>"},
      {1, {{}}, "<StartMatrix><Person Nummer=\"0\"/></StartMatrix>"},
      {2,
       {{1}, {0}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
      {3,
       {{2, 1}, {2, 0}, {0, 1}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>2</Nachbar0><Nachbar1>1</Nachbar1></Person>"
       "<Person Nummer=\"1\"><Nachbar0>2</Nachbar0><Nachbar1>0</Nachbar1></Person>"
       "<Person Nummer=\"2\"><Nachbar0>0</Nachbar0><Nachbar1>1</Nachbar1></Person>"
       "</StartMatrix>"},
      // Only n decides the size; what lies beyond is not written.
      {2,
       {{1, 5}, {0, 5}, {9}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
      {2,
       {{-7}, {0}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>-7</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
  };
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  for (const auto& fall : faelle) {
    matrixdatei::schreiben(q(datei), fall.n, fall.matrix);
    EXPECT_EQ(datei_inhalt(datei), fall.bytes) << "n = " << fall.n;
  }
}

TEST(MatrixDatei, ZellenTagsZaehlenDezimalBisNachbar10) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  matrixdatei::schreiben(q(datei), 12, gedreht(12));
  const std::string inhalt = datei_inhalt(datei);
  EXPECT_NE(inhalt.find("</Nachbar9><Nachbar10>"), std::string::npos);
  EXPECT_EQ(inhalt.find("Nachbar11"), std::string::npos);
  EXPECT_EQ(inhalt.find("Nachbar09"), std::string::npos);
  EXPECT_NE(inhalt.find("<Person Nummer=\"11\">"), std::string::npos);
}

// The reader goes by position only; it never reads a tag or a "Nummer".
TEST(MatrixDatei, GelesenWirdNachPosition) {
  struct Fall {
    const char* name;
    std::string inhalt;
    Startmatrix erwartet;
  };
  const std::vector<Fall> faelle = {
      {"vertauschte Nummern",
       "<StartMatrix><Person Nummer=\"1\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"0\"><Nachbar0>0</Nachbar0></Person></StartMatrix>",
       {{1}, {0}}},
      {"fremde Tags",
       "<StartMatrix><Zeile><Nachbar7>2</Nachbar7><x>1</x></Zeile><Person><b>2</b><a>0</a></Person>"
       "<p Nummer=\"x\"><Nachbar1>0</Nachbar1><Nachbar0>1</Nachbar0></p></StartMatrix>",
       {{2, 1}, {2, 0}, {0, 1}}},
      {"Zwischenraum und Zeilenumbrüche",
       "<?xml version=\"1.0\"?>\n<!-- vorweg -->\n<StartMatrix>\n  <Person Nummer=\"0\">\n"
       "    <Nachbar0>1</Nachbar0>\n  </Person>\r\n\t<Person Nummer=\"1\">\n    "
       "<Nachbar0>0</Nachbar0>\n  </Person>\n</StartMatrix>\n",
       {{1}, {0}}},
      {"ungleich lange Zeilen",
       "<StartMatrix><Person><Nachbar0>4</Nachbar0><Nachbar1>5</Nachbar1><Nachbar2>6</Nachbar2>"
       "</Person><Person/><Person><Nachbar0>1</Nachbar0></Person></StartMatrix>",
       {{4, 5, 6}, {}, {1}}},
      {"negative Zelle und CDATA",
       "<StartMatrix><Person><Nachbar0>-3</Nachbar0><Nachbar1><![CDATA[12]]></Nachbar1></Person>"
       "</StartMatrix>",
       {{-3, 12}}},
      {"Kommentare zwischen Zeilen und Zellen",
       "<StartMatrix><!-- a --><Person><?pi x?><Nachbar0>1</Nachbar0><!-- b --></Person>"
       "</StartMatrix>",
       {{1}}},
      {"leere Wurzel", "<StartMatrix></StartMatrix>", {}},
  };
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    EXPECT_EQ(lesen(ordner.schreiben("m.xml", fall.inhalt)), fall.erwartet) << fall.name;
  }
}

std::string tief_verschachtelt(int tiefe) {
  std::string zelle;
  for (int i = 0; i < tiefe; ++i) zelle += "<a>";
  zelle += "1";
  for (int i = 0; i < tiefe; ++i) zelle += "</a>";
  return "<StartMatrix><Person><Nachbar0>" + zelle + "</Nachbar0></Person></StartMatrix>";
}

// Each fault gives its German error and no half-read matrix.
TEST(MatrixDatei, FehlerhafteDateien) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::string meldung;  // a leading "*" means: the message ends with the rest
  };
  const std::string zehn_mb(std::size_t{10} * 1024 * 1024, '7');
  const std::vector<Fall> faelle = {
      {"leere Datei", "",
       "*ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 1)"},
      {"abgeschnitten", "<StartMatrix><Person><Nachbar0>1</Nach",
       "*ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "1, Spalte 35)"},
      {"falsche Wurzel", "<Startmatrix><Person><Nachbar0>1</Nachbar0></Person></Startmatrix>",
       "*enthält kein Wurzelelement \"StartMatrix\""},
      {"Text in der Zelle", "<StartMatrix><Person><Nachbar0>x</Nachbar0></Person></StartMatrix>",
       "'x' ist kein gültiger Integerwert"},
      {"leere Zelle",
       "<StartMatrix><Person><Nachbar0>1</Nachbar0><Nachbar1/></Person></StartMatrix>",
       "'' ist kein gültiger Integerwert"},
      {"Leerzeichen in der Zelle",
       "<StartMatrix><Person><Nachbar0> 1</Nachbar0></Person></StartMatrix>",
       "' 1' ist kein gültiger Integerwert"},
      {"zu große Zahl",
       "<StartMatrix><Person><Nachbar0>2147483648</Nachbar0></Person></StartMatrix>",
       "'2147483648' ist kein gültiger Integerwert"},
      {"riesige Zahl",
       "<StartMatrix><Person><Nachbar0>99999999999999999999</Nachbar0></Person></StartMatrix>",
       "'99999999999999999999' ist kein gültiger Integerwert"},
      {"tiefe Verschachtelung", tief_verschachtelt(100000),
       "Element \"Nachbar0\" enthält keinen einzelnen Textknoten"},
      {"zehn Megabyte Text in einer Zelle",
       "<StartMatrix><Person><Nachbar0>" + zehn_mb + "x</Nachbar0></Person></StartMatrix>",
       "'7777777777777777777777777777777777777777…' (10485761 Zeichen) ist kein gültiger "
       "Integerwert"},
      {"Text statt Zeile", "<StartMatrix>5<Person/></StartMatrix>",
       "*enthält Text, wo eine Zeile der Startmatrix stehen muss"},
      {"Text statt Zelle", "<StartMatrix><Person>5</Person></StartMatrix>",
       "*enthält Text, wo eine Zelle der Startmatrix stehen muss"},
  };
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    const auto datei = ordner.schreiben("m.xml", fall.inhalt);
    std::string meldung;
    try {
      lesen(datei);
      ADD_FAILURE() << fall.name << ": keine Ausnahme";
    } catch (const std::exception& fehler) {
      meldung = fehler.what();
    }
    if (fall.meldung.front() == '*') {
      EXPECT_TRUE(meldung.ends_with(fall.meldung.substr(1))) << fall.name << ": " << meldung;
      EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.string() + "\"")) << meldung;
    } else {
      EXPECT_EQ(meldung, fall.meldung) << fall.name;
    }
  }
}

TEST(MatrixDatei, FehlendeDateiIstEinLadefehler) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("fehlt.xml");
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { lesen(datei); }),
            "Die Datei \"" + datei.string() + "\" wurde nicht gefunden");
}

// A save that fails leaves the earlier matrix and no half-written file
// behind; the message names the matrix file.
class SpeichernScheitert : public testing::Test {
 protected:
  Temp_ordner ordner;
  std::filesystem::path datei = ordner.pfad("Fest_matrix.xml");
  const std::string alt = "<StartMatrix><Person Nummer=\"0\"/></StartMatrix>";

  void SetUp() override { ordner.schreiben("Fest_matrix.xml", alt); }

  void bleibt_wie_es_war(const std::string& meldung, const std::string& grund) {
    EXPECT_EQ(meldung,
              "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden: " + grund);
    EXPECT_EQ(datei_inhalt(datei), alt);
    EXPECT_EQ(dateien_in(ordner), std::vector<std::string>{"Fest_matrix.xml"});
  }
};

// The file system refuses the write halfway through.
TEST_F(SpeichernScheitert, BeimSchreiben) {
  rlimit vorher{};
  getrlimit(RLIMIT_FSIZE, &vorher);
  const auto altes_signal = signal(SIGXFSZ, SIG_IGN);
  rlimit knapp = vorher;
  knapp.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &knapp);
  const std::string meldung = meldung_von<plattform::Speicher_fehler>(
      [&] { matrixdatei::schreiben(q(datei), 100, gedreht(100)); });
  setrlimit(RLIMIT_FSIZE, &vorher);
  signal(SIGXFSZ, altes_signal);
  bleibt_wie_es_war(meldung, "Die Datei ist zu groß");
}

TEST_F(SpeichernScheitert, OrdnerOhneSchreibrecht) {
  if (geteuid() == 0) GTEST_SKIP() << "als root greift der Schreibschutz nicht";
  std::filesystem::permissions(ordner.pfad(""), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const std::string meldung = meldung_von<plattform::Speicher_fehler>([&] {
    matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  });
  std::filesystem::permissions(ordner.pfad(""), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  bleibt_wie_es_war(meldung, "Keine Berechtigung");
}

TEST_F(SpeichernScheitert, ZuKleineMatrixWirdNichtGeschrieben) {
  for (const Startmatrix& matrix : {Startmatrix{{1}}, Startmatrix{{1, 2}, {0}, {0, 1}}}) {
    EXPECT_THROW(matrixdatei::schreiben(q(datei), 3, matrix), std::invalid_argument);
    EXPECT_EQ(datei_inhalt(datei), alt);
  }
}

TEST(MatrixDatei, FehlenderOrdnerWirdGemeldet) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("nicht/da_matrix.xml");
  EXPECT_EQ(meldung_von<plattform::Speicher_fehler>([&] {
              matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
            }),
            "Die Datei \"" + datei.string() +
                "\" konnte nicht gespeichert werden: Die Datei oder der Ordner existiert nicht");
}

TEST(MatrixDatei, ErsetzteDateiBehaeltIhreRechte) {
  Temp_ordner ordner;
  const auto datei = ordner.schreiben("m.xml", "alt");
  std::filesystem::permissions(datei, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_write);
  matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  EXPECT_EQ(lesen(datei), (Startmatrix{{1}, {0}}));
  EXPECT_EQ(std::filesystem::status(datei).permissions(), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write |
                                                              std::filesystem::perms::group_write);
}

TEST(MatrixDatei, NeueDateiIstFuerAlleLesbar) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  const auto rechte = std::filesystem::status(datei).permissions();
  EXPECT_NE(rechte & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

}  // namespace
}  // namespace merovalquint
