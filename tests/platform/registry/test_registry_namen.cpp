// Names that would lead out of the store, or that it cannot hold, are
// refused with a German message before anything is touched.
#include <QDirIterator>

#include "Registry_test.h"

namespace merovalquint::plattform::test {
namespace {

struct Namensfall {
  const char* name;
  QString text;
};

void PrintTo(const Namensfall& fall, std::ostream* aus) { *aus << fall.name; }

class Registry_schluesselnamen : public Registry_test,
                                 public ::testing::WithParamInterface<Namensfall> {
 protected:
  // Nothing may appear anywhere in the temporary folder, inside the store
  // or beside it.
  void TearDown() override {
    EXPECT_FALSE(
        QDirIterator(ordner_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
            .hasNext());
  }
};

TEST_P(Registry_schluesselnamen, JedeOperationLehntAb) {
  const QString& schluessel = GetParam().text;
  const std::string meldung = meldung_von([&] { registry_.schluessel_erzeugen(schluessel); });
  EXPECT_EQ(meldung.rfind("Ungültiger Registry-Schlüssel '", 0), 0u) << meldung;
  EXPECT_EQ(meldung.find('\0'), std::string::npos);

  EXPECT_EQ(meldung_von([&] { registry_.schluessel_existiert(schluessel); }), meldung);
  EXPECT_EQ(meldung_von([&] { registry_.schluessel_oeffnen(schluessel, true); }), meldung);
  EXPECT_EQ(meldung_von([&] { registry_.schluessel_loeschen(schluessel); }), meldung);
  EXPECT_TRUE(registry_.aktueller_schluessel().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Feindlich, Registry_schluesselnamen,
    ::testing::Values(Namensfall{"Leer", QString()},
                      Namensfall{"NurBackslash", QStringLiteral("\\")},
                      Namensfall{"DoppelterBackslash", QStringLiteral("\\Software\\\\stuhl")},
                      Namensfall{"BackslashAmEnde", QStringLiteral("\\Software\\")},
                      Namensfall{"ZweiPunkte", QStringLiteral("\\Software\\..\\..\\..\\raus")},
                      Namensfall{"NurZweiPunkte", QStringLiteral("..")},
                      Namensfall{"Punkt", QStringLiteral("\\Software\\.")},
                      Namensfall{"Schraegstrich", QStringLiteral("\\Software/../../raus")},
                      Namensfall{"AbsoluterPfad", QStringLiteral("/tmp/raus")},
                      Namensfall{"Nullzeichen",
                                 QStringLiteral("\\Soft") + QChar(u'\0') + QStringLiteral("ware")},
                      Namensfall{"Wertendung", QStringLiteral("\\Software\\top.wert")}),
    fallname<Namensfall>);

TEST_F(Registry_test, NullzeichenErscheintInDerMeldungAlsFragezeichen) {
  EXPECT_EQ(
      meldung_von([&] {
        registry_.schluessel_erzeugen(QStringLiteral("\\a") + QChar(u'\0') + QStringLiteral("b"));
      }),
      "Ungültiger Registry-Schlüssel '\\a?b'");
}

class Registry_wertnamen : public Registry_test, public ::testing::WithParamInterface<Namensfall> {
 protected:
  void SetUp() override { ASSERT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, true)); }
};

TEST_P(Registry_wertnamen, LesenUndSchreibenLehnenAb) {
  const QString& name = GetParam().text;
  const std::string meldung = meldung_von([&] { registry_.ganzzahl_schreiben(name, 1); });
  EXPECT_EQ(meldung.rfind("Ungültiger Registry-Wertname '", 0), 0u) << meldung;

  EXPECT_EQ(meldung_von([&] { registry_.ganzzahl_lesen(name); }), meldung);
  EXPECT_EQ(meldung_von([&] { registry_.text_schreiben(name, QStringLiteral("x")); }), meldung);
  EXPECT_EQ(meldung_von([&] { registry_.binaer_schreiben(name, "x"); }), meldung);
  EXPECT_TRUE(QDir(pfad(QStringLiteral("Software/zorvimelt/merovalquint/stuhl"))).isEmpty());
  EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("registry")});
}

INSTANTIATE_TEST_SUITE_P(
    Feindlich, Registry_wertnamen,
    ::testing::Values(Namensfall{"Leer", QString()}, Namensfall{"Punkt", QStringLiteral(".")},
                      Namensfall{"ZweiPunkte", QStringLiteral("..")},
                      Namensfall{"Schraegstrich", QStringLiteral("../../../raus")},
                      Namensfall{"Backslash", QStringLiteral("unter\\top")},
                      Namensfall{"Nullzeichen",
                                 QStringLiteral("to") + QChar(u'\0') + QStringLiteral("p")}),
    fallname<Namensfall>);

}  // namespace
}  // namespace merovalquint::plattform::test
