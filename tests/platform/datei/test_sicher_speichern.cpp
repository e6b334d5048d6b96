// The one way of saving a file: what each refusal says, that a failure at
// any step (seen on a real full file system and through the failure seam)
// leaves the old file and nothing beside it, what a replaced file keeps,
// and the check that tells beforehand whether a save could work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Hilfen.h"
#include "Kleines_tmpfs.h"
#include "Sicher_speichern.h"
#include "Speicherstoerung.h"

namespace merovalquint::plattform {
namespace {

namespace fs = std::filesystem;
using test::datei_inhalt;
using test::Kleines_tmpfs;
using test::meldung_von;
using test::Temp_ordner;

std::vector<std::string> dateien_in(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) {
    namen.push_back(eintrag.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

std::string gescheitert(const fs::path& datei, const std::string& grund) {
  return "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden: " + grund;
}

// `vorbereiten` puts what is in the way under the name and returns the
// name to save to.
struct Verweigert {
  const char* fall;
  std::function<fs::path(const Temp_ordner&)> vorbereiten;
  std::string grund;
};

TEST(SicherSpeichern, VerweigertMitGrundUndLaesstDasAlteStehen) {
  const std::vector<Verweigert> faelle = {
      {"kein Name", [](const Temp_ordner&) { return fs::path(); },
       "Es ist kein Dateiname angegeben"},
      {"Ordner unter dem Namen",
       [](const Temp_ordner& o) {
         fs::create_directory(o.pfad("x.xml"));
         return o.pfad("x.xml");
       },
       "Es ist ein Ordner"},
      {"Pipe unter dem Namen",
       [](const Temp_ordner& o) {
         ::mkfifo(o.pfad("x.xml").c_str(), 0644);
         return o.pfad("x.xml");
       },
       "Unter dem Namen steht keine gewöhnliche Datei"},
      // Also for root, whom the system would let write it.
      {"schreibgeschützt",
       [](const Temp_ordner& o) {
         fs::path datei = o.schreiben("x.xml", "alt");
         fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
         return datei;
       },
       "Die Datei ist schreibgeschützt"},
      {"Ordner fehlt", [](const Temp_ordner& o) { return o.pfad("fehlt/x.xml"); },
       "Die Datei oder der Ordner existiert nicht"},
      {"Datei statt Ordner im Pfad",
       [](const Temp_ordner& o) {
         o.schreiben("datei", "");
         return o.pfad("datei/x.xml");
       },
       "Ein Teil des Pfades ist kein Ordner"},
      {"Name zu lang", [](const Temp_ordner& o) { return o.pfad(std::string(300, 'n')); },
       "Der Name ist zu lang"},
  };
  for (const Verweigert& fall : faelle) {
    Temp_ordner ordner;
    const fs::path datei = fall.vorbereiten(ordner);
    const auto vorher = dateien_in(ordner.pfad(""));
    EXPECT_EQ(meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, "<neu/>"); }),
              gescheitert(datei, fall.grund))
        << fall.fall;
    EXPECT_EQ(dateien_in(ordner.pfad("")), vorher) << fall.fall;
    std::error_code egal;
    if (fs::is_regular_file(datei, egal)) {
      EXPECT_EQ(datei_inhalt(datei), "alt") << fall.fall;
    }
  }
}

TEST(SicherSpeichern, DerFehlerTraegtDateiUndGrundEinzeln) {
  Temp_ordner ordner;
  try {
    sicher_speichern(ordner.pfad("fehlt/x.xml"), "neu");
    FAIL() << "kein Fehler";
  } catch (const Speicher_fehler& fehler) {
    EXPECT_EQ(fehler.datei(), ordner.pfad("fehlt/x.xml").string());
    EXPECT_EQ(fehler.grund(), "Die Datei oder der Ordner existiert nicht");
  }
}

// Every step that can fail, failed through the seam: the save reports the
// system error in German, the old file stays, and no scratch file is left.
struct Gestoert {
  const char* fall;
  Speicherschritt schritt;
  int fehlernummer;
  std::size_t nach_bytes;
  const char* grund;
};

TEST(SicherSpeichern, JederGescheiterteSchrittWirdGemeldetUndLaesstDasAlte) {
  const std::string gross(100000, 'x');
  const std::vector<Gestoert> faelle = {
      {"Anlegen ohne Recht", Speicherschritt::anlegen, EACCES, 0, "Keine Berechtigung"},
      {"Anlegen auf schreibgeschütztem Dateisystem", Speicherschritt::anlegen, EROFS, 0,
       "Das Dateisystem ist schreibgeschützt"},
      {"Anlegen ohne freie Inodes", Speicherschritt::anlegen, ENOSPC, 0,
       "Der Datenträger ist voll"},
      {"Schreiben auf vollen Datenträger", Speicherschritt::schreiben, ENOSPC, 0,
       "Der Datenträger ist voll"},
      {"Datenträger voll nach der Hälfte", Speicherschritt::schreiben, ENOSPC, 50000,
       "Der Datenträger ist voll"},
      {"Kontingent erschöpft", Speicherschritt::schreiben, EDQUOT, 4096,
       "Das Speicherkontingent ist aufgebraucht"},
      {"Ein-/Ausgabefehler beim Schreiben", Speicherschritt::schreiben, EIO, 1,
       "Ein- oder Ausgabefehler des Datenträgers"},
      {"Synchronisieren scheitert", Speicherschritt::synchronisieren, EIO, 0,
       "Ein- oder Ausgabefehler des Datenträgers"},
      {"Synchronisieren meldet vollen Datenträger", Speicherschritt::synchronisieren, ENOSPC, 0,
       "Der Datenträger ist voll"},
      {"Schließen meldet späten Schreibfehler", Speicherschritt::schliessen, EIO, 0,
       "Ein- oder Ausgabefehler des Datenträgers"},
      {"Schließen meldet vollen Datenträger", Speicherschritt::schliessen, ENOSPC, 0,
       "Der Datenträger ist voll"},
      {"Ersetzen verweigert", Speicherschritt::ersetzen, EACCES, 0, "Keine Berechtigung"},
      {"Ersetzen über Dateisystemgrenze", Speicherschritt::ersetzen, EXDEV, 0,
       "Ziel und Quelle liegen auf verschiedenen Dateisystemen"},
      {"Ersetzen: Datei in Benutzung", Speicherschritt::ersetzen, EBUSY, 0,
       "Das Gerät oder die Datei ist belegt"},
  };
  for (const Gestoert& fall : faelle) {
    Temp_ordner ordner;
    const fs::path datei = ordner.schreiben("Fest_matrix.xml", "alt");
    {
      const Speicherstoerung stoerung(fall.schritt, fall.fehlernummer, fall.nach_bytes);
      EXPECT_EQ(meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, gross); }),
                gescheitert(datei, fall.grund))
          << fall.fall;
    }
    EXPECT_EQ(datei_inhalt(datei), "alt") << fall.fall;
    EXPECT_EQ(dateien_in(ordner.pfad("")), std::vector<std::string>{"Fest_matrix.xml"})
        << fall.fall;
    sicher_speichern(datei, "neu");
    EXPECT_EQ(datei_inhalt(datei), "neu") << fall.fall << ": ohne Störung wieder gespeichert";
  }
}

// Some file systems cannot sync at all; the content is written then, and
// the save must not fail for it.
TEST(SicherSpeichern, DateisystemOhneSynchronisierenSpeichertTrotzdem) {
  for (const int fehlernummer : {EINVAL, ENOTSUP, ENOSYS}) {
    Temp_ordner ordner;
    const fs::path datei = ordner.schreiben("x.xml", "alt");
    const Speicherstoerung stoerung(Speicherschritt::synchronisieren, fehlernummer);
    sicher_speichern(datei, "neu");
    EXPECT_EQ(datei_inhalt(datei), "neu") << fehlernummer;
  }
}

// The file system refuses the write halfway through: a file size limit.
TEST(SicherSpeichern, AbgebrochenesSchreibenHinterlaesstNichts) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest_optionen.xml", "alt");
  rlimit vorher{};
  getrlimit(RLIMIT_FSIZE, &vorher);
  const auto altes_signal = signal(SIGXFSZ, SIG_IGN);
  rlimit knapp = vorher;
  knapp.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &knapp);
  const std::string meldung =
      meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, std::string(10000, 'x')); });
  setrlimit(RLIMIT_FSIZE, &vorher);
  signal(SIGXFSZ, altes_signal);
  EXPECT_EQ(meldung, gescheitert(datei, "Die Datei ist zu groß"));
  EXPECT_EQ(datei_inhalt(datei), "alt");
  EXPECT_EQ(dateien_in(ordner.pfad("")), std::vector<std::string>{"Fest_optionen.xml"});
}

// A real full file system: small content that fits no block, large content
// that fills the last one halfway; the old file is untouched either way.
TEST(SicherSpeichern, VollerDatentraegerLaesstDasAlteStehen) {
  const Kleines_tmpfs tmpfs;
  if (!tmpfs.hindernis().empty()) GTEST_SKIP() << tmpfs.hindernis();
  const fs::path datei = tmpfs.pfad("Fest_zeichnung.xml");
  std::ofstream(datei) << "alt";
  tmpfs.fuellen();
  for (const std::string& inhalt : {std::string("<Zeichnung/>"), std::string(300000, 'x')}) {
    EXPECT_EQ(meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, inhalt); }),
              gescheitert(datei, "Der Datenträger ist voll"))
        << inhalt.size();
    EXPECT_EQ(datei_inhalt(datei), "alt");
    EXPECT_EQ(dateien_in(tmpfs.pfad("")),
              (std::vector<std::string>{"Fest_zeichnung.xml", "fuellung"}));
  }
  EXPECT_EQ(speicherhindernis(datei), "Der Datenträger ist voll");
}

TEST(SicherSpeichern, VerknuepfungUndRechteBleiben) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("echt.xml", "alt");
  const fs::perms rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  fs::permissions(datei, rechte);
  fs::create_symlink("echt.xml", ordner.pfad("eins.xml"));
  fs::create_symlink("eins.xml", ordner.pfad("zwei.xml"));
  sicher_speichern(ordner.pfad("zwei.xml"), "<neu/>");
  EXPECT_TRUE(fs::is_symlink(ordner.pfad("zwei.xml")));
  EXPECT_TRUE(fs::is_symlink(ordner.pfad("eins.xml")));
  EXPECT_EQ(datei_inhalt(datei), "<neu/>");
  EXPECT_EQ(fs::status(datei).permissions(), rechte);
  EXPECT_EQ(dateien_in(ordner.pfad("")),
            (std::vector<std::string>{"echt.xml", "eins.xml", "zwei.xml"}));
}

TEST(SicherSpeichern, NeueDateiIstFuerAlleLesbarAuchUnterStrengerUmask) {
  Temp_ordner ordner;
  const mode_t alte_maske = ::umask(077);
  sicher_speichern(ordner.pfad("neu.xml"), "<neu/>");
  ::umask(alte_maske);
  EXPECT_EQ(datei_inhalt(ordner.pfad("neu.xml")), "<neu/>");
  EXPECT_EQ(fs::status(ordner.pfad("neu.xml")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// A name that takes nearly all a file name may hold still gets its scratch
// file beside it.
TEST(SicherSpeichern, SehrLangerNameWirdGespeichert) {
  Temp_ordner ordner;
  const fs::path datei = ordner.pfad(std::string(250, 'n') + ".xml");
  sicher_speichern(datei, "<neu/>");
  EXPECT_EQ(datei_inhalt(datei), "<neu/>");
  EXPECT_EQ(dateien_in(ordner.pfad("")).size(), 1u);
}

TEST(Speicherhindernis, NenntDenGrundOderNichts) {
  Temp_ordner ordner;
  const fs::path schreibgeschuetzt = ordner.schreiben("alt.html", "alt");
  fs::permissions(schreibgeschuetzt, fs::perms::owner_read);
  fs::create_directory(ordner.pfad("ordner.html"));
  struct Fall {
    fs::path datei;
    std::optional<std::string> hindernis;
  };
  const std::vector<Fall> faelle = {
      {ordner.pfad("neu.html"), std::nullopt},
      {ordner.pfad("fehlt/neu.html"), "Die Datei oder der Ordner existiert nicht"},
      {ordner.pfad("ordner.html"), "Es ist ein Ordner"},
      {schreibgeschuetzt, "Die Datei ist schreibgeschützt"},
      {fs::path(), "Es ist kein Dateiname angegeben"},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(speicherhindernis(fall.datei), fall.hindernis) << fall.datei;
  }
  const Speicherstoerung stoerung(Speicherschritt::anlegen, EACCES);
  EXPECT_EQ(speicherhindernis(ordner.pfad("neu.html")), "Keine Berechtigung");
  EXPECT_EQ(dateien_in(ordner.pfad("")), (std::vector<std::string>{"alt.html", "ordner.html"}))
      << "die Probe bleibt nicht liegen";
}

TEST(Speicherhindernis, SchreibgeschuetztesDateisystem) {
  const Kleines_tmpfs tmpfs;
  if (!tmpfs.hindernis().empty()) GTEST_SKIP() << tmpfs.hindernis();
  ASSERT_TRUE(tmpfs.nur_lesbar_machen());
  EXPECT_EQ(speicherhindernis(tmpfs.pfad("Fest_resultat.html")),
            "Das Dateisystem ist schreibgeschützt");
  EXPECT_EQ(meldung_von<Speicher_fehler>([&] { sicher_speichern(tmpfs.pfad("x.html"), "neu"); }),
            gescheitert(tmpfs.pfad("x.html"), "Das Dateisystem ist schreibgeschützt"));
}

}  // namespace
}  // namespace merovalquint::plattform
