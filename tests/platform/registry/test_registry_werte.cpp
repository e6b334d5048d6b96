// Integer values of the open key: what is written is read back; a missing
// value, a value of another type and a value that cannot be written give
// the class library's messages, with the size rule deciding between
// "Holen" and "Datentyp" as it does there.
#include <QDirIterator>
#include <cstdint>
#include <limits>

#include "Registry_test.h"

namespace merovalquint::plattform::test {
namespace {

class Registry_werte : public Registry_test {
 protected:
  void SetUp() override { ASSERT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, true)); }

  static QString stuhl_datei(const QString& name) {
    return QStringLiteral("Software/zorvimelt/merovalquint/stuhl/") + name;
  }
};

TEST_F(Registry_werte, DieVierWerteKommenZurueckWieGeschrieben) {
  const std::pair<const char*, std::int32_t> werte[] = {
      {"top", 87},
      {"left", -1920},
      {"height", std::numeric_limits<std::int32_t>::max()},
      {"width", std::numeric_limits<std::int32_t>::min()}};
  for (const auto& [name, zahl] : werte)
    registry_.ganzzahl_schreiben(QString::fromUtf8(name), zahl);

  Registry naechster_lauf(wurzel());
  ASSERT_TRUE(naechster_lauf.schluessel_oeffnen(stuhl_schluessel, true));
  for (const auto& [name, zahl] : werte) {
    EXPECT_EQ(naechster_lauf.ganzzahl_lesen(QString::fromUtf8(name)), zahl) << name;
  }
}

TEST_F(Registry_werte, SchreibenUeberschreibtAuchEinenWertAnderenTyps) {
  registry_.text_schreiben(QStringLiteral("top"), QStringLiteral("oben"));
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 5);
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 6);
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("top")), 6);
}

TEST_F(Registry_werte, SchreibenLaesstNurDieWertdateiZurueck) {
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 1);
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 2);
  EXPECT_EQ(
      QDir(pfad(stuhl_datei({}))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList{QStringLiteral("top.wert")});
}

TEST_F(Registry_werte, FehlenderWert) {
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 1);
  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_lesen(QStringLiteral("height")); }),
            "Fehler beim Holen der Daten für 'height'");
}

struct Fremder_wert {
  const char* name;
  std::function<void(Registry&)> schreiben;
  const char* meldung;
};

void PrintTo(const Fremder_wert& fall, std::ostream* aus) { *aus << fall.name; }

class Registry_fremde_werte : public Registry_werte,
                              public ::testing::WithParamInterface<Fremder_wert> {};

TEST_P(Registry_fremde_werte, GanzzahlLesenMeldet) {
  GetParam().schreiben(registry_);
  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_lesen(QStringLiteral("left")); }),
            GetParam().meldung);
}

const auto datentyp = "Ungültiger Datentyp für 'left'";
const auto holen = "Fehler beim Holen der Daten für 'left'";

// A text is held as UTF-16 with its closing NUL: one character is 4 bytes,
// two are 6.
INSTANTIATE_TEST_SUITE_P(
    GroesseVorTyp, Registry_fremde_werte,
    ::testing::Values(
        Fremder_wert{"LeererText",
                     [](Registry& r) { r.text_schreiben(QStringLiteral("left"), {}); }, datentyp},
        Fremder_wert{
            "EinZeichen",
            [](Registry& r) { r.text_schreiben(QStringLiteral("left"), QStringLiteral("7")); },
            datentyp},
        Fremder_wert{
            "ZweiZeichen",
            [](Registry& r) { r.text_schreiben(QStringLiteral("left"), QStringLiteral("70")); },
            holen},
        Fremder_wert{
            "EinUmlaut",
            [](Registry& r) { r.text_schreiben(QStringLiteral("left"), QStringLiteral("ü")); },
            datentyp},
        Fremder_wert{"LeereBinaerdaten",
                     [](Registry& r) { r.binaer_schreiben(QStringLiteral("left"), {}); }, datentyp},
        Fremder_wert{"VierBytesBinaer",
                     [](Registry& r) {
                       r.binaer_schreiben(QStringLiteral("left"),
                                          QByteArray("\x01\x02\x03\x04", 4));
                     },
                     datentyp},
        Fremder_wert{
            "FuenfBytesBinaer",
            [](Registry& r) { r.binaer_schreiben(QStringLiteral("left"), QByteArray(5, '\0')); },
            holen}),
    fallname<Fremder_wert>);

TEST_F(Registry_werte, OrdnerAnStelleDerWertdateiVerhindertDasSetzen) {
  ASSERT_TRUE(QDir().mkpath(pfad(stuhl_datei(QStringLiteral("width.wert")))));
  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_schreiben(QStringLiteral("width"), 800); }),
            "Fehler beim Setzen der Daten für 'width': Es ist ein Ordner");
  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_lesen(QStringLiteral("width")); }),
            "Fehler beim Holen der Daten für 'width'");
}

TEST_F(Registry_werte, GeloeschterOffenerSchluesselWirdNichtNeuAngelegt) {
  registry_.schluessel_loeschen(stuhl_schluessel);

  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_schreiben(QStringLiteral("top"), 1); }),
            "Fehler beim Setzen der Daten für 'top': Die Datei oder der Ordner existiert nicht");
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
}

TEST_F(Registry_werte, OhneOffenenSchluesselGehoerenDieWerteDerWurzel) {
  registry_.schluessel_schliessen();
  QDir(wurzel()).removeRecursively();

  registry_.ganzzahl_schreiben(QStringLiteral("top"), 3);

  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("top")), 3);
  EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("top.wert"))).isFile());
}

// A key and a value of the same name live side by side, as on Windows.
TEST_F(Registry_werte, SchluesselUndWertGleichenNamens) {
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 4);
  registry_.schluessel_erzeugen(QStringLiteral("top"));

  EXPECT_TRUE(registry_.schluessel_existiert(stuhl_schluessel + QStringLiteral("\\top")));
  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("top")), 4);
}

}  // namespace
}  // namespace merovalquint::plattform::test
