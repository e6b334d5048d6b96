// Keys: the first run finds none and creates it empty; later runs find it;
// a key that cannot be created says so with the key as the program gave it.
#include <QFileInfo>
#include <cstdlib>

#include "Registry_test.h"

namespace merovalquint::plattform::test {
namespace {

using Registry_schluessel = Registry_test;

TEST_F(Registry_schluessel, ErsterLaufFindetKeinenUndLegtIhnLeerAn) {
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));

  registry_.schluessel_erzeugen(stuhl_schluessel);

  EXPECT_TRUE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_TRUE(registry_.schluessel_existiert(QStringLiteral("\\Software\\zorvimelt")));
  EXPECT_TRUE(QDir(pfad(QStringLiteral("Software/zorvimelt/merovalquint/stuhl"))).isEmpty());
  // A second store on the same folder, as in the next run, sees it.
  EXPECT_TRUE(Registry(wurzel()).schluessel_existiert(stuhl_schluessel));
}

TEST_F(Registry_schluessel, ErzeugenLaesstVorhandenenSchluesselMitWertenStehen) {
  registry_.schluessel_oeffnen(stuhl_schluessel, true);
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 12);

  registry_.schluessel_erzeugen(stuhl_schluessel);

  EXPECT_EQ(registry_.ganzzahl_lesen(QStringLiteral("top")), 12);
}

TEST_F(Registry_schluessel, OeffnenOhneErzeugenVerlangtDenSchluessel) {
  EXPECT_FALSE(registry_.schluessel_oeffnen(stuhl_schluessel, false));
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_TRUE(registry_.aktueller_schluessel().isEmpty());

  EXPECT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, true));
  EXPECT_EQ(registry_.aktueller_schluessel(),
            QStringLiteral("Software\\zorvimelt\\merovalquint\\stuhl"));

  registry_.schluessel_schliessen();
  EXPECT_TRUE(registry_.aktueller_schluessel().isEmpty());
  EXPECT_TRUE(registry_.schluessel_oeffnen(stuhl_schluessel, false));
}

TEST_F(Registry_schluessel, MisslungenesOeffnenLaesstDenOffenenSchluessel) {
  registry_.schluessel_oeffnen(stuhl_schluessel, true);
  EXPECT_FALSE(registry_.schluessel_oeffnen(QStringLiteral("\\Fehlt"), false));
  EXPECT_EQ(registry_.aktueller_schluessel(),
            QStringLiteral("Software\\zorvimelt\\merovalquint\\stuhl"));
}

TEST_F(Registry_schluessel, OhneBackslashZaehltDerSchluesselVomOffenen) {
  registry_.schluessel_oeffnen(QStringLiteral("\\Software\\zorvimelt"), true);

  EXPECT_TRUE(registry_.schluessel_oeffnen(QStringLiteral("merovalquint\\stuhl"), true));

  EXPECT_EQ(registry_.aktueller_schluessel(),
            QStringLiteral("Software\\zorvimelt\\merovalquint\\stuhl"));
  EXPECT_TRUE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_FALSE(registry_.schluessel_existiert(QStringLiteral("\\merovalquint")));
}

TEST_F(Registry_schluessel, LoeschenEntferntSchluesselMitUnterschluesselnUndWerten) {
  registry_.schluessel_oeffnen(stuhl_schluessel, true);
  registry_.ganzzahl_schreiben(QStringLiteral("top"), 1);
  registry_.schluessel_erzeugen(stuhl_schluessel + QStringLiteral("\\unter"));

  EXPECT_TRUE(registry_.schluessel_loeschen(QStringLiteral("\\Software\\zorvimelt\\merovalquint")));

  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_TRUE(registry_.schluessel_existiert(QStringLiteral("\\Software\\zorvimelt")));
  EXPECT_FALSE(registry_.schluessel_loeschen(stuhl_schluessel));
}

TEST_F(Registry_schluessel, DateiImWegVerhindertDieErzeugung) {
  datei_anlegen(QStringLiteral("Software/zorvimelt"), "kein Ordner");

  EXPECT_EQ(meldung_von([&] { registry_.schluessel_erzeugen(stuhl_schluessel); }),
            "Erzeugung von Schlüssel \\Software\\zorvimelt\\merovalquint\\stuhl misslungen");
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_FALSE(registry_.schluessel_oeffnen(stuhl_schluessel, true));
  EXPECT_TRUE(registry_.aktueller_schluessel().isEmpty());
}

TEST_F(Registry_schluessel, DateiAmOrtDesSchluesselsIstKeinSchluessel) {
  datei_anlegen(QStringLiteral("Software/zorvimelt/merovalquint/stuhl"), "");
  EXPECT_FALSE(registry_.schluessel_existiert(stuhl_schluessel));
  EXPECT_FALSE(registry_.schluessel_loeschen(stuhl_schluessel));
  EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("Software/zorvimelt/merovalquint/stuhl"))).isFile());
}

// Restores one environment variable when the test ends.
class Umgebung_gesetzt {
 public:
  Umgebung_gesetzt(const char* name, const QByteArray& wert)
      : name_(name), alt_(qgetenv(name)), war_gesetzt_(qEnvironmentVariableIsSet(name)) {
    if (wert.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, wert);
    }
  }
  ~Umgebung_gesetzt() {
    if (war_gesetzt_) {
      qputenv(name_, alt_);
    } else {
      qunsetenv(name_);
    }
  }
  Umgebung_gesetzt(const Umgebung_gesetzt&) = delete;
  Umgebung_gesetzt& operator=(const Umgebung_gesetzt&) = delete;

 private:
  const char* name_;
  QByteArray alt_;
  bool war_gesetzt_;
};

TEST_F(Registry_schluessel, StandardwurzelFolgtXdgConfigHome) {
  Umgebung_gesetzt xdg("XDG_CONFIG_HOME", ordner_.path().toUtf8() + "/konfig");
  EXPECT_EQ(Registry().wurzel(), ordner_.path() + QStringLiteral("/konfig/merovalquint/registry"));
}

TEST_F(Registry_schluessel, StandardwurzelOhneXdgLiegtImHeimordner) {
  Umgebung_gesetzt xdg("XDG_CONFIG_HOME", QByteArray());
  Umgebung_gesetzt heim("HOME", ordner_.path().toUtf8());
  EXPECT_EQ(Registry().wurzel(), ordner_.path() + QStringLiteral("/.config/merovalquint/registry"));
}

}  // namespace
}  // namespace merovalquint::plattform::test
