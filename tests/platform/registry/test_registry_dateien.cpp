// Value files are ours, but a person or another program may have changed
// them: whatever lies there, reading gives a value or one of the two
// messages of reading, never a crash or a hang.
#include <sys/stat.h>

#include "Registry_test.h"

namespace merovalquint::plattform::test {
namespace {

const QString stuhl_ordner = QStringLiteral("Software/zorvimelt/merovalquint/stuhl/");

struct Dateifall {
  const char* name;
  QByteArray inhalt;
  const char* erwartet;  // the value as text, or the message
};

void PrintTo(const Dateifall& fall, std::ostream* aus) { *aus << fall.name; }

class Registry_dateien : public Registry_test, public ::testing::WithParamInterface<Dateifall> {
 protected:
  void SetUp() override { ASSERT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, true)); }

  std::string lesen() const {
    try {
      return std::to_string(registry_.ganzzahl_lesen(QStringLiteral("top")));
    } catch (const Registry_fehler& fehler) {
      return fehler.what();
    }
  }
};

TEST_P(Registry_dateien, GanzzahlLesen) {
  datei_anlegen(stuhl_ordner + QStringLiteral("top.wert"), GetParam().inhalt);
  EXPECT_EQ(lesen(), GetParam().erwartet);
}

const auto datentyp = "Ungültiger Datentyp für 'top'";
const auto holen = "Fehler beim Holen der Daten für 'top'";

// What does not parse counts as a value of unknown type whose data are the
// bytes after the first line, so the size rule still decides.
INSTANTIATE_TEST_SUITE_P(
    VonHandGeaendert, Registry_dateien,
    ::testing::Values(Dateifall{"OhneZeilenende", "REG_DWORD\n42", "42"},
                      Dateifall{"Negativ", "REG_DWORD\n-7\n", "-7"},
                      Dateifall{"LeereDatei", "", datentyp},
                      Dateifall{"NurKopf", "REG_DWORD\n", datentyp},
                      Dateifall{"KopfOhneZeilenende", "REG_DWORD", holen},
                      Dateifall{"UnbekannterTyp", "REG_QWORD\n1234", datentyp},
                      Dateifall{"UnbekannterTypLang", "REG_QWORD\n12345", holen},
                      Dateifall{"Pluszeichen", "REG_DWORD\n+5", datentyp},
                      Dateifall{"Leerzeichen", "REG_DWORD\n 5", datentyp},
                      Dateifall{"Buchstaben", "REG_DWORD\n12abc", holen},
                      Dateifall{"Ueberlauf", "REG_DWORD\n2147483648", holen},
                      Dateifall{"WindowsZeilenende", "REG_DWORD\r\n1", datentyp},
                      Dateifall{"KaputtesUtf8", "REG_SZ\n\xff", datentyp},
                      Dateifall{"Nullbytes", QByteArray("REG_DWORD\n\0\0\0\0", 14), datentyp},
                      Dateifall{"Riesig", "REG_DWORD\n" + QByteArray(1 << 20, '7'), holen}),
    fallname<Dateifall>);

TEST_F(Registry_dateien, OrdnerAlsWertdatei) {
  ASSERT_TRUE(QDir().mkpath(pfad(stuhl_ordner + QStringLiteral("top.wert"))));
  EXPECT_EQ(lesen(), holen);
}

TEST_F(Registry_dateien, FifoAlsWertdateiBlockiertNicht) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(pfad(stuhl_ordner + QStringLiteral("top.wert"))).constData(),
                     0600),
            0);
  EXPECT_EQ(lesen(), holen);
}

}  // namespace
}  // namespace merovalquint::plattform::test
