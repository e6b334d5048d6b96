// The one way of saving a file: what each refusal says, that a failure at
// any step (seen on a real full file system and through the failure seam)
// leaves the old file and nothing beside it, what a replaced file keeps,
// and the check that tells beforehand whether a save could work.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Dateigroesse_begrenzt.h"
#include "Kleines_tmpfs.h"
#include "Sicher_speichern.h"
#include "Speicherstoerung.h"
#include "Stoerfall.h"
#include "Testordner_und_meldung.h"

namespace merovalquint::plattform {
namespace {

namespace fs = std::filesystem;
using test::datei_inhalt;
using test::Kleines_tmpfs;
using test::meldung_von;
using test::mit_dateigroesse_hoechstens;
using test::Stoerfall;
using test::Temp_ordner;

std::vector<std::string> dateien_in(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) {
    namen.push_back(eintrag.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

mode_t modus(const fs::path& datei) {
  struct stat status {};
  ::stat(datei.c_str(), &status);
  return status.st_mode & 07777;
}

struct stat status_von(const fs::path& datei) {
  struct stat status {};
  ::stat(datei.c_str(), &status);
  return status;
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
TEST(SicherSpeichern, JederGescheiterteSchrittWirdGemeldetUndLaesstDasAlte) {
  const std::string gross(100000, 'x');
  const std::vector<Stoerfall> faelle = {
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
  for (const Stoerfall& fall : faelle) {
    Temp_ordner ordner;
    const fs::path datei = ordner.schreiben("Fest_matrix.xml", "alt");
    {
      const Speicherstoerung stoerung(fall.schritt, fall.fehlernummer, fall.nach_bytes);
      EXPECT_EQ(meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, gross); }),
                gescheitert(datei, fall.grund))
          << fall.name;
    }
    EXPECT_EQ(datei_inhalt(datei), "alt") << fall.name;
    EXPECT_EQ(dateien_in(ordner.pfad("")), std::vector<std::string>{"Fest_matrix.xml"})
        << fall.name;
    sicher_speichern(datei, "neu");
    EXPECT_EQ(datei_inhalt(datei), "neu") << fall.name << ": ohne Störung wieder gespeichert";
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
  const std::string meldung = mit_dateigroesse_hoechstens(4096, [&] {
    return meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, std::string(10000, 'x')); });
  });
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

TEST(SicherSpeichern, NeueDateiFolgtDerUmaskAlteBehaeltIhreRechte) {
  struct Fall {
    mode_t maske;
    mode_t neu;
  };
  for (const Fall fall : {Fall{022, 0644}, Fall{077, 0600}, Fall{002, 0664}, Fall{0, 0666}}) {
    Temp_ordner ordner;
    const fs::path alt = ordner.schreiben("alt.xml", "alt");
    ::chmod(alt.c_str(), 0640);
    const mode_t vorher = ::umask(fall.maske);
    sicher_speichern(ordner.pfad("neu.xml"), "<neu/>");
    sicher_speichern(alt, "<neu/>");
    ::umask(vorher);
    EXPECT_EQ(datei_inhalt(ordner.pfad("neu.xml")), "<neu/>");
    EXPECT_EQ(modus(ordner.pfad("neu.xml")), fall.neu) << std::oct << fall.maske;
    EXPECT_EQ(modus(alt), 0640u) << std::oct << fall.maske;
  }
}

// The owner and group the tests of other users' files give a file.
constexpr uid_t fremder_eigentuemer = 1234;
constexpr gid_t fremde_gruppe = 5678;

// Makes `datei` another user's, with the permissions `modus`.
void fremd_machen(const fs::path& datei, mode_t modus) {
  ASSERT_EQ(::chown(datei.c_str(), fremder_eigentuemer, fremde_gruppe), 0);
  ::chmod(datei.c_str(), modus);
}

// After the save `datei` holds the new content, still belongs to the other
// user with the permissions `modus`, and is alone in its folder.
void fremd_gespeichert(const Temp_ordner& ordner, const fs::path& datei, mode_t modus) {
  EXPECT_EQ(datei_inhalt(datei), "<neu/>");
  const struct stat status = status_von(datei);
  EXPECT_EQ(status.st_uid, fremder_eigentuemer);
  EXPECT_EQ(status.st_gid, fremde_gruppe);
  EXPECT_EQ(status.st_mode & 07777, modus);
  EXPECT_EQ(dateien_in(ordner.pfad("")), std::vector<std::string>{datei.filename().string()});
}

// Another user's file, saved by root: it keeps owner, group and
// permissions, and nothing is left beside it.
TEST(SicherSpeichern, EigentuemerUndGruppeBleiben) {
  if (::geteuid() != 0) GTEST_SKIP() << "Eigentümer zu setzen braucht root";
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest_zeichnung.xml", "alt");
  ASSERT_NO_FATAL_FAILURE(fremd_machen(datei, 0640));
  sicher_speichern(datei, "<neu/>");
  fremd_gespeichert(ordner, datei, 0640);
}

// Both names show the new content: the file is written in place, and the
// copy of the old content is gone again.
TEST(SicherSpeichern, HarteVerknuepfungBleibt) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest_optionen.xml", "alt");
  fs::create_hard_link(datei, ordner.pfad("zweiter_name.xml"));
  sicher_speichern(datei, "<neu/>");
  EXPECT_EQ(datei_inhalt(ordner.pfad("zweiter_name.xml")), "<neu/>");
  EXPECT_EQ(status_von(datei).st_ino, status_von(ordner.pfad("zweiter_name.xml")).st_ino);
  EXPECT_EQ(status_von(datei).st_nlink, 2u);
  sicher_speichern(datei, "<kurz");
  EXPECT_EQ(datei_inhalt(ordner.pfad("zweiter_name.xml")), "<kurz");
  EXPECT_EQ(dateien_in(ordner.pfad("")),
            (std::vector<std::string>{"Fest_optionen.xml", "zweiter_name.xml"}));
}

// A save in place that fails at any step: the old content is in the file
// again, under both names, and no copy is left.
TEST(SicherSpeichern, GescheitertesSpeichernAnOrtUndStelleLaesstDasAlte) {
  const std::string alt(5000, 'a');
  const std::vector<Stoerfall> faelle = {
      {"Kopie anlegen verweigert", Speicherschritt::anlegen, EACCES, 0, "Keine Berechtigung"},
      {"Kopie passt nicht", Speicherschritt::schreiben, ENOSPC, 100, "Der Datenträger ist voll"},
      {"Kopie nicht auf die Platte", Speicherschritt::synchronisieren, EIO, 0,
       "Ein- oder Ausgabefehler des Datenträgers"},
      {"Kopie schließen scheitert", Speicherschritt::schliessen, ENOSPC, 0,
       "Der Datenträger ist voll"},
      {"Datenträger voll mitten im Überschreiben", Speicherschritt::schreiben, ENOSPC,
       alt.size() + 3000, "Der Datenträger ist voll"},
  };
  for (const Stoerfall& fall : faelle) {
    Temp_ordner ordner;
    const fs::path datei = ordner.schreiben("Fest_matrix.xml", alt);
    fs::create_hard_link(datei, ordner.pfad("zweiter_name.xml"));
    {
      const Speicherstoerung stoerung(fall.schritt, fall.fehlernummer, fall.nach_bytes);
      EXPECT_EQ(
          meldung_von<Speicher_fehler>([&] { sicher_speichern(datei, std::string(9000, 'n')); }),
          gescheitert(datei, fall.grund))
          << fall.name;
    }
    EXPECT_EQ(datei_inhalt(ordner.pfad("zweiter_name.xml")), alt) << fall.name;
    EXPECT_EQ(dateien_in(ordner.pfad("")),
              (std::vector<std::string>{"Fest_matrix.xml", "zweiter_name.xml"}))
        << fall.name;
  }
}

// A user of a shared folder saves a file that another user owns and the
// group may write: the new content is there, owner and group stay, so the
// owner can still write it.
TEST(SicherSpeichern, FremdeDateiImGemeinsamenOrdnerBehaeltIhrenEigentuemer) {
  if (::geteuid() != 0) GTEST_SKIP() << "einen zweiten Benutzer anzunehmen braucht root";
  Temp_ordner ordner;
  ::chmod(ordner.pfad("").c_str(), 0777);
  const fs::path datei = ordner.schreiben("Fest.pro", "alt");
  ASSERT_NO_FATAL_FAILURE(fremd_machen(datei, 0664));
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const gid_t gruppen[] = {fremde_gruppe};
    if (::setgroups(1, gruppen) != 0 || ::setgid(4321) != 0 || ::setuid(4321) != 0) ::_exit(2);
    try {
      sicher_speichern(datei, "<neu/>");
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int ende = 0;
  ASSERT_EQ(::waitpid(kind, &ende, 0), kind);
  ASSERT_TRUE(WIFEXITED(ende));
  EXPECT_EQ(WEXITSTATUS(ende), 0);
  fremd_gespeichert(ordner, datei, 0664);
}

// Scratch files of killed saves go at the next save of the same file; a
// file that only looks similar, the scratch file of another file and one
// whose save still runs all stay.
TEST(SicherSpeichern, VerwaisteZwischendateienWerdenEntfernt) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest.xml", "alt");
  const std::vector<std::string> verwaist = {".Fest.xml.speichern-a1B2c3",
                                             ".Fest.xml.speichern-zzzzzz"};
  const std::vector<std::string> bleiben = {
      ".Andere.xml.speichern-a1B2c3", ".Fest.xml.speichern-a1B2c", ".Fest.xml.speichern-a1B2c34",
      ".Fest.xml.speichern-a1B2c.",   "Fest.xml.a1B2c3",           "Fest.xml.vorher-a1B2c3",
      "Fest.xml.speichern-a1B2c3",
  };
  for (const auto& name : verwaist) ordner.schreiben(name, "halb");
  for (const auto& name : bleiben) ordner.schreiben(name, "eigen");
  fs::create_directory(ordner.pfad(".Fest.xml.speichern-ordnr1"));
  sicher_speichern(datei, "neu");
  for (const auto& name : verwaist) EXPECT_FALSE(fs::exists(ordner.pfad(name))) << name;
  for (const auto& name : bleiben) EXPECT_EQ(datei_inhalt(ordner.pfad(name)), "eigen") << name;
  EXPECT_TRUE(fs::is_directory(ordner.pfad(".Fest.xml.speichern-ordnr1")));
  EXPECT_EQ(datei_inhalt(datei), "neu");
}

// The scratch file of a save in another process stays while that process
// lives, and goes at the first save after it was killed.
TEST(SicherSpeichern, ZwischendateiEinesLaufendenSpeichernsBleibt) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest.xml", "alt");
  const fs::path fremd = ordner.pfad(".Fest.xml.speichern-Lauf01");
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const int d = ::open(fremd.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (d < 0 || ::flock(d, LOCK_EX) != 0 || ::write(rohr[1], "x", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char zeichen = 0;
  ASSERT_EQ(::read(rohr[0], &zeichen, 1), 1);
  sicher_speichern(datei, "eins");
  EXPECT_TRUE(fs::exists(fremd)) << "der Schreiber lebt";
  ::kill(kind, SIGKILL);
  ::waitpid(kind, nullptr, 0);
  ::close(rohr[0]);
  ::close(rohr[1]);
  sicher_speichern(datei, "zwei");
  EXPECT_FALSE(fs::exists(fremd)) << "der Schreiber ist fort";
  EXPECT_EQ(datei_inhalt(datei), "zwei");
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
