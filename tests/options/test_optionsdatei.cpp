// The options file: what the writer puts on disk, what the reader takes
// from a file by position, the failures of both, and that a failed write
// never costs the earlier file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Optionsdatei.h"

using namespace merovalquint;

namespace {

optionen::Optionstexte leer() { return {}; }

// Readable names for the cases of a table, in test names and messages.
template <typename Fall>
std::string fallname(const ::testing::TestParamInfo<Fall>& info) {
  std::string name = info.param.fall;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

optionen::Optionstexte durchgezaehlt() {
  optionen::Optionstexte t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = QStringLiteral("t%1").arg(i);
  return t;
}

// The unindented document as the writer makes it, from texts already
// escaped for XML.
std::string dokument(const std::array<std::string, 12>& texte) {
  std::string xml = "<optionen>";
  for (std::size_t i = 0; i < 6; ++i) {
    xml += "<kriterium nummer=\"" + std::to_string(i) + "\"><name>" + texte[2 * i] +
           "</name><wert>" + texte[2 * i + 1] + "</wert></kriterium>";
  }
  return xml + "</optionen>";
}

// Six criteria around the given inner parts, for files written by hand.
std::string mit_kriterien(const std::string& kriterien) {
  return "<optionen>" + kriterien + "</optionen>";
}

std::string kriterium(const std::string& name, const std::string& wert) {
  return "<kriterium nummer=\"0\"><name>" + name + "</name><wert>" + wert + "</wert></kriterium>";
}

class Optionsdatei : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  QString datei = ordner.filePath(QStringLiteral("Fest_optionen.xml"));

  void schreiben_roh(const QString& pfad, const std::string& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
  }

  std::string inhalt(const QString& pfad) const {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return "<fehlt>";
    return f.readAll().toStdString();
  }

  QStringList dateien() const {
    return QDir(ordner.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  std::string lesefehler(const std::string& xml) {
    schreiben_roh(datei, xml);
    try {
      optionen::optionsdatei_lesen(datei);
    } catch (const std::exception& fehler) {
      return fehler.what();
    }
    return "<kein Fehler>";
  }
};

TEST_F(Optionsdatei, LeereTexteGebenSechsKriterienMitNummerNullBisFuenf) {
  optionen::optionsdatei_schreiben(datei, leer());
  const std::string erwartet = dokument({});
  EXPECT_EQ(inhalt(datei), erwartet);
  const auto gelesen = optionen::optionsdatei_lesen(datei);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(*gelesen, leer());
}

TEST_F(Optionsdatei, TexteStehenInDerReiheNameWertJeKriterium) {
  optionen::optionsdatei_schreiben(datei, durchgezaehlt());
  EXPECT_EQ(inhalt(datei),
            dokument({"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}));
}

struct Rundreise {
  const char* fall;
  QString geschrieben;
  QString gelesen;
};
void PrintTo(const Rundreise& f, std::ostream* aus) { *aus << f.fall; }

class Optionsdatei_rundreise : public Optionsdatei,
                               public ::testing::WithParamInterface<Rundreise> {};

// Every text goes into the file unchanged and, unless it holds only
// blanks, comes back unchanged.
TEST_P(Optionsdatei_rundreise, TextKommtZurueck) {
  const Rundreise& r = GetParam();
  for (std::size_t stelle : {std::size_t{0}, std::size_t{7}, std::size_t{11}}) {
    optionen::Optionstexte texte = durchgezaehlt();
    texte[stelle] = r.geschrieben;
    optionen::optionsdatei_schreiben(datei, texte);
    const auto gelesen = optionen::optionsdatei_lesen(datei);
    ASSERT_TRUE(gelesen);
    optionen::Optionstexte erwartet = texte;
    erwartet[stelle] = r.gelesen;
    EXPECT_EQ(*gelesen, erwartet) << r.fall << " an Stelle " << stelle;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Optionsdatei_rundreise,
    ::testing::Values(
        Rundreise{"Umlaute", QStringLiteral("Größe Maß Übel ÄÖÜäöüß"),
                  QStringLiteral("Größe Maß Übel ÄÖÜäöüß")},
        Rundreise{"Markup", QStringLiteral("<a> & \"b\" 'c' ]]> &amp;"),
                  QStringLiteral("<a> & \"b\" 'c' ]]> &amp;")},
        Rundreise{"keine Zahl", QStringLiteral("abc"), QStringLiteral("abc")},
        Rundreise{"Zahl mit Zeichen", QStringLiteral("-007"), QStringLiteral("-007")},
        Rundreise{"Blanks aussen", QStringLiteral("  a  b  "), QStringLiteral("  a  b  ")},
        Rundreise{"nur Blanks", QStringLiteral("   "), QString()},
        Rundreise{"nur ein Tab", QStringLiteral("\t"), QStringLiteral("\t")},
        Rundreise{"Wagenruecklauf", QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        Rundreise{"Tab und Zeilenende", QStringLiteral("\ta\r\n"), QStringLiteral("\ta\r\n")},
        Rundreise{"ausserhalb der BMP", QStringLiteral("Fest \U0001F389"),
                  QStringLiteral("Fest \U0001F389")},
        Rundreise{"Zeichen des 8-Bit-Satzes fremd", QStringLiteral("Ελλάδα €"),
                  QStringLiteral("Ελλάδα €")}),
    fallname<Rundreise>);

struct Lesefall {
  const char* fall;
  std::string xml;
  // name 0 and weight 0, name 5 and weight 5.
  std::array<QString, 4> erwartet;
};
void PrintTo(const Lesefall& f, std::ostream* aus) { *aus << f.fall; }

class Optionsdatei_lesen_nach_position : public Optionsdatei,
                                         public ::testing::WithParamInterface<Lesefall> {};

TEST_P(Optionsdatei_lesen_nach_position, NimmtDieKinderNachIhrerStelle) {
  const Lesefall& f = GetParam();
  schreiben_roh(datei, f.xml);
  const auto gelesen = optionen::optionsdatei_lesen(datei);
  ASSERT_TRUE(gelesen) << f.fall;
  EXPECT_EQ((*gelesen)[0], f.erwartet[0]) << f.fall;
  EXPECT_EQ((*gelesen)[1], f.erwartet[1]) << f.fall;
  EXPECT_EQ((*gelesen)[10], f.erwartet[2]) << f.fall;
  EXPECT_EQ((*gelesen)[11], f.erwartet[3]) << f.fall;
}

std::string sechs_gezaehlt(const std::string& rest = {}) {
  std::string k;
  for (int i = 0; i < 6; ++i) {
    k += "<kriterium nummer=\"" + std::to_string(i) + "\"><name>n" + std::to_string(i) +
         "</name><wert>w" + std::to_string(i) + "</wert></kriterium>";
  }
  return mit_kriterien(k + rest);
}

std::string umgekehrt_nummeriert() {
  std::string k;
  for (int i = 0; i < 6; ++i) {
    k += "<kriterium nummer=\"" + std::to_string(5 - i) + "\"><name>n" + std::to_string(i) +
         "</name><wert>w" + std::to_string(i) + "</wert></kriterium>";
  }
  return mit_kriterien(k);
}

std::string ersetzt(std::string text, const std::string& was, const std::string& wodurch) {
  return text.replace(text.find(was), was.size(), wodurch);
}

const std::array<QString, 4> gezaehlt = {"n0", "w0", "n5", "w5"};

INSTANTIATE_TEST_SUITE_P(
    Dateien, Optionsdatei_lesen_nach_position,
    ::testing::Values(
        Lesefall{"sieben Kriterien", sechs_gezaehlt(kriterium("n6", "w6")), gezaehlt},
        Lesefall{"drittes Kind", ersetzt(sechs_gezaehlt(), "</wert>", "</wert><extra>x</extra>"),
                 gezaehlt},
        Lesefall{"Nummern 5 bis 0", umgekehrt_nummeriert(), gezaehlt},
        Lesefall{"wert vor name",
                 ersetzt(sechs_gezaehlt(), "<name>n0</name><wert>w0</wert>",
                         "<wert>w0</wert><name>n0</name>"),
                 {"w0", "n0", "n5", "w5"}},
        Lesefall{"andere Tags und keine Nummer",
                 ersetzt(sechs_gezaehlt(),
                         "<kriterium nummer=\"0\"><name>n0</name><wert>w0</wert></kriterium>",
                         "<k><a>n0</a><b>w0</b></k>"),
                 gezaehlt},
        Lesefall{"eingerueckt mit Deklaration",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- von Hand -->\n<optionen>\n" +
                     ersetzt(ersetzt(sechs_gezaehlt(), "<optionen>", ""), "</optionen>", "") +
                     "\n</optionen>\n",
                 gezaehlt},
        Lesefall{"Einrueckung zwischen allen Elementen",
                 ersetzt(ersetzt(sechs_gezaehlt(), "<name>n0</name>", "\n    <name>n0</name>\n   "),
                         "<kriterium nummer=\"5\">", "\n  <kriterium nummer=\"5\">\n\t"),
                 gezaehlt},
        Lesefall{"CDATA",
                 ersetzt(sechs_gezaehlt(), "n0", "<![CDATA[<b>&]]>"),
                 {"<b>&", "w0", "n5", "w5"}},
        Lesefall{"leere Elemente in beiden Schreibweisen",
                 ersetzt(ersetzt(sechs_gezaehlt(), "<name>n0</name>", "<name/>"), "w5", ""),
                 {"", "w0", "n5", ""}},
        Lesefall{"nur Blanks", ersetzt(sechs_gezaehlt(), "n5", "   "), {"n0", "w0", "", "w5"}},
        Lesefall{"Latin-1 nach Deklaration",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + ersetzt(sechs_gezaehlt(), "n0",
                                                                             "Gr\xF6\xDF"
                                                                             "e"),
                 {"Größe", "w0", "n5", "w5"}}),
    fallname<Lesefall>);

TEST_F(Optionsdatei, FehlendeDateiIstKeinFehler) {
  EXPECT_FALSE(optionen::optionsdatei_lesen(datei));
  EXPECT_FALSE(optionen::optionsdatei_lesen(QString()));
}

TEST_F(Optionsdatei, OrdnerOderPipeGleichenNamensZaehlenNichtAlsDatei) {
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Fest_optionen.xml")));
  EXPECT_FALSE(optionen::optionsdatei_lesen(datei));

  // Reading a pipe would wait for a writer that never comes.
  const QString pipe = ordner.filePath(QStringLiteral("Pipe_optionen.xml"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  EXPECT_FALSE(optionen::optionsdatei_lesen(pipe));
}

struct Fehlerfall {
  const char* fall;
  std::string xml;
  const char* meldung_enthaelt;
};
void PrintTo(const Fehlerfall& f, std::ostream* aus) { *aus << f.fall; }

class Optionsdatei_lesefehler : public Optionsdatei,
                                public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(Optionsdatei_lesefehler, MeldetDeutschUndGibtNichtsZurueck) {
  const Fehlerfall& f = GetParam();
  const std::string meldung = lesefehler(f.xml);
  EXPECT_NE(meldung.find(f.meldung_enthaelt), std::string::npos) << f.fall << ": " << meldung;
}

std::string fuenf_kriterien() {
  std::string k;
  for (int i = 0; i < 5; ++i) k += kriterium("n", "w");
  return mit_kriterien(k);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Optionsdatei_lesefehler,
    ::testing::Values(Fehlerfall{"fuenf Kriterien", fuenf_kriterien(), "Position 5"},
                      Fehlerfall{"Kriterium mit einem Kind",
                                 ersetzt(sechs_gezaehlt(), "<wert>w3</wert>", ""), "Position 1"},
                      Fehlerfall{"Kriterium ist Text",
                                 ersetzt(sechs_gezaehlt(), "<optionen>", "<optionen>frei"),
                                 "Position 0"},
                      Fehlerfall{"falsche Wurzel",
                                 ersetzt(ersetzt(sechs_gezaehlt(), "<optionen>", "<Optionen>"),
                                         "</optionen>", "</Optionen>"),
                                 "optionen"},
                      Fehlerfall{"Element im Namen", ersetzt(sechs_gezaehlt(), "n2", "<b>fett</b>"),
                                 "keinen einzelnen Textknoten"},
                      Fehlerfall{"Text und Element im Wert",
                                 ersetzt(sechs_gezaehlt(), "w4", "a<br/>b"),
                                 "keinen einzelnen Textknoten"},
                      Fehlerfall{"nicht wohlgeformt", ersetzt(sechs_gezaehlt(), "</optionen>", ""),
                                 "kein wohlgeformtes XML"},
                      Fehlerfall{"leere Datei", "", "Fest_optionen.xml"},
                      Fehlerfall{"Binaerdaten", std::string("\x00\xFF\xFE\x01<optionen>", 14),
                                 "Fest_optionen.xml"},
                      Fehlerfall{"ungueltiges UTF-8", ersetzt(sechs_gezaehlt(), "n1", "\xC3\x28"),
                                 "Fest_optionen.xml"}),
    fallname<Fehlerfall>);

// Entities of a document type are never expanded: a file that uses one
// fails at once and never swells.
TEST_F(Optionsdatei, EntityBombeWirdNichtAufgeblasen) {
  std::string dtd = "<!DOCTYPE optionen [<!ENTITY a \"aaaaaaaaaa\">";
  char vorher = 'a';
  for (char c = 'b'; c <= 'k'; ++c) {
    dtd += std::string("<!ENTITY ") + c + " \"";
    for (int i = 0; i < 10; ++i) dtd += std::string("&") + vorher + ";";
    dtd += "\">";
    vorher = c;
  }
  dtd += "]>";
  schreiben_roh(datei, dtd + ersetzt(sechs_gezaehlt(), "n0", "&k;"));
  try {
    optionen::optionsdatei_lesen(datei);
    ADD_FAILURE() << "kein Fehler";
  } catch (const std::exception& fehler) {
    EXPECT_TRUE(std::string(fehler.what())
                    .ends_with("; Entitäten einer Dokumenttypdeklaration werden nicht aufgelöst"))
        << fehler.what();
  }
}

TEST_F(Optionsdatei, LesenLaesstDieDateiUnveraendert) {
  const std::string xml = sechs_gezaehlt();
  schreiben_roh(datei, xml);
  optionen::optionsdatei_lesen(datei);
  EXPECT_EQ(inhalt(datei), xml);
}

TEST_F(Optionsdatei, SchreibenErsetztDieVorigeDateiGanz) {
  schreiben_roh(datei, std::string(5000, 'x'));
  optionen::optionsdatei_schreiben(datei, leer());
  EXPECT_EQ(inhalt(datei), dokument({}));
  EXPECT_EQ(dateien(), QStringList{"Fest_optionen.xml"});
}

std::string schreibfehler(const QString& datei, const optionen::Optionstexte& texte = {}) {
  try {
    optionen::optionsdatei_schreiben(datei, texte);
  } catch (const std::exception& fehler) {
    return fehler.what();
  }
  return "<kein Fehler>";
}

TEST_F(Optionsdatei, SchreibfehlerNennenIhrenGrund) {
  const std::string ohne_name = schreibfehler(QString());
  EXPECT_NE(ohne_name.find("kein Dateiname"), std::string::npos) << ohne_name;

  const QString ohne_ordner = ordner.filePath(QStringLiteral("fehlt/Fest_optionen.xml"));
  const std::string ordner_fehlt = schreibfehler(ohne_ordner);
  EXPECT_NE(ordner_fehlt.find("existiert nicht"), std::string::npos) << ordner_fehlt;
  EXPECT_FALSE(QFileInfo::exists(ohne_ordner));

  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Fest_optionen.xml")));
  const std::string ist_ordner = schreibfehler(datei);
  EXPECT_NE(ist_ordner.find("ist ein Ordner"), std::string::npos) << ist_ordner;
  EXPECT_TRUE(QFileInfo(datei).isDir());
}

// Also for a user whom the system lets write anything.
TEST_F(Optionsdatei, SchreibgeschuetzteDateiBleibtUnberuehrt) {
  schreiben_roh(datei, "alt");
  ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadUser));
  const std::string meldung = schreibfehler(datei);
  EXPECT_NE(meldung.find("schreibgeschützt"), std::string::npos) << meldung;
  EXPECT_EQ(inhalt(datei), "alt");
  EXPECT_EQ(dateien(), QStringList{"Fest_optionen.xml"});
}

TEST_F(Optionsdatei, UngueltigesZeichenKostetDieVorigeDateiNicht) {
  schreiben_roh(datei, "alt");
  optionen::Optionstexte texte;
  texte[9] = QStringLiteral("a\x01z");
  const std::string meldung = schreibfehler(datei, texte);
  EXPECT_NE(meldung.find("nicht erlaubtes Zeichen"), std::string::npos) << meldung;
  EXPECT_EQ(inhalt(datei), "alt");
  EXPECT_EQ(dateien(), QStringList{"Fest_optionen.xml"});
}

TEST_F(Optionsdatei, RechteUndVerknuepfungBleibenErhalten) {
  schreiben_roh(datei, "alt");
  const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                      QFileDevice::WriteUser | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(datei, rechte));
  const QString verknuepfung = ordner.filePath(QStringLiteral("Link_optionen.xml"));
  ASSERT_TRUE(QFile::link(datei, verknuepfung));

  optionen::optionsdatei_schreiben(verknuepfung, durchgezaehlt());
  EXPECT_TRUE(QFileInfo(verknuepfung).isSymLink());
  EXPECT_EQ(inhalt(datei), inhalt(verknuepfung));
  EXPECT_EQ(*optionen::optionsdatei_lesen(datei), durchgezaehlt());
  EXPECT_EQ(QFile::permissions(datei), rechte);
}

TEST_F(Optionsdatei, NeueDateiIstFuerAlleLesbar) {
  optionen::optionsdatei_schreiben(datei, leer());
  const auto rechte = QFile::permissions(datei);
  EXPECT_TRUE(rechte & QFileDevice::ReadOther);
  EXPECT_TRUE(rechte & QFileDevice::WriteOwner);
}

}  // namespace
