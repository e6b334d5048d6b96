// Every save of the program, failed at every step: the earlier file stays
// byte for byte, nothing is left beside it, and the message names the file
// and the reason in German, in the save's own wording.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Kleines_tmpfs.h"
#include "Matrix_datei.h"
#include "Optionsdatei.h"
#include "Registry.h"
#include "Resultat_seite.h"
#include "Speicherstoerung.h"
#include "Stoerfall.h"
#include "Testordner_und_meldung.h"
#include "Zeichnung_datei.h"

namespace merovalquint {
namespace {

namespace fs = std::filesystem;
using plattform::Speicherschritt;
using plattform::Speicherstoerung;
using plattform::test::Kleines_tmpfs;
using plattform::test::Stoerfall;
using plattform::test::Temp_ordner;

QString q(const fs::path& pfad) { return QString::fromStdString(pfad.string()); }

// The registry key written by the Registry case. Its backslashes are part of the key, not path
// separators.
const QString schluessel = QStringLiteral("\\Software\\zorvimelt\\merovalquint\\stuhl");

// One save: `fassung` 1 is the earlier file, 2 the one whose save fails.
struct Speicherung {
  const char* name;
  // Writes into the given folder the version numbered by fassung.
  std::function<void(const fs::path& ordner, int fassung)> speichern;
  // Builds the expected message from the folder and the German reason for the failure.
  std::function<std::string(const fs::path& ordner, const std::string& grund)> meldung;
};

// Wording shared by the matrix, drawing and options saves; the result page and the registry each
// have their own.
std::string gescheitert(const fs::path& datei, const std::string& grund) {
  return "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden: " + grund;
}

// Position and name depend on x, so versions 1 and 2 produce different bytes. The name holds a
// tab.
zeichnen::Zeichnungselement figur(std::int32_t x) {
  zeichnen::Zeichnungselement f;
  f.figur = 1;
  f.startx = x;
  f.dick = 2;
  f.name = "Tisch\t" + std::to_string(x);
  return f;
}

// Built once on first call; every test runs over these five saves.
const std::vector<Speicherung>& alle_speicherungen() {
  static const std::vector<Speicherung> alle = {
      {"Resultatseite",
       [](const fs::path& o, int fassung) {
         befehl::seite_speichern({QStringLiteral("<html>"), QString::number(fassung)},
                                 q(o / "Fest_resultat.html"));
       },
       [](const fs::path& o, const std::string& grund) {
         // The result page uses its own wording, "kann nicht erstellt werden.", followed by the
         // reason.
         return "Datei \"" + (o / "Fest_resultat.html").string() +
                "\" kann nicht erstellt werden. " + grund;
       }},
      {"Matrixdatei",
       [](const fs::path& o, int fassung) {
         if (fassung == 1) {
           // Version 1 is a 2-person matrix and version 2 a 3-person one, so the two files differ
           // in size as well as content.
           personen::matrixdatei::schreiben(q(o / "Fest_matrix.xml"), 2, {{1}, {0}});
         } else {
           personen::matrixdatei::schreiben(q(o / "Fest_matrix.xml"), 3, {{2, 1}, {2, 0}, {0, 1}});
         }
       },
       [](const fs::path& o, const std::string& grund) {
         return gescheitert(o / "Fest_matrix.xml", grund);
       }},
      {"Zeichnungsdatei",
       [](const fs::path& o, int fassung) {
         // Version 1 writes 3 copies of figure 1 and version 2 writes 6 copies of figure 2.
         zeichnen::zeichnung_schreiben(
             std::vector<zeichnen::Zeichnungselement>(std::size_t{3} * fassung, figur(fassung)),
             o / "Fest_zeichnung.xml");
       },
       [](const fs::path& o, const std::string& grund) {
         return gescheitert(o / "Fest_zeichnung.xml", grund);
       }},
      {"Optionsdatei",
       [](const fs::path& o, int fassung) {
         optionen::Optionstexte texte;
         texte.fill(QStringLiteral("Kriterium %1").arg(fassung));
         optionen::optionsdatei_schreiben(q(o / "Fest_optionen.xml"), texte);
       },
       [](const fs::path& o, const std::string& grund) {
         return gescheitert(o / "Fest_optionen.xml", grund);
       }},
      {"Registry",
       [](const fs::path& o, int fassung) {
         // This registry is kept in a folder named "registry" inside the test folder, so stand
         // sees its files too.
         plattform::Registry registry(q(o / "registry"));
         registry.schluessel_oeffnen(schluessel, true);
         for (const char* name : {"top", "left", "height", "width"}) {
           // Each value is 825 for version 1 and 850 for version 2.
           registry.ganzzahl_schreiben(QString::fromLatin1(name), 800 + 25 * fassung);
         }
       },
       [](const fs::path&, const std::string& grund) {
         // The message names 'top', the first value written, so the failure is expected at the
         // first write. The folder is not part of the message.
         return "Fehler beim Setzen der Daten für 'top': " + grund;
       }},
  };
  return alle;
}

// Every file below the folder with its bytes, folders as "/".
std::map<std::string, std::string> stand(const fs::path& ordner) {
  // Maps each relative path to its bytes, with folders marked as "/". Comparing two maps catches
  // both changed bytes and any leftover files.
  std::map<std::string, std::string> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
    const std::string name = fs::relative(eintrag.path(), ordner).string();
    dateien[name] = eintrag.is_directory() ? "/" : plattform::test::datei_inhalt(eintrag.path());
  }
  return dateien;
}

std::string meldung_von(const std::function<void()>& aufruf) {
  try {
    aufruf();
  } catch (const std::exception& fehler) {
    return fehler.what();
  }
  return "<kein Fehler>";
}

// Each fault gives the step that fails, the errno it returns, how many bytes succeed first, and
// the German reason expected. For example, "voll nach zehn Bytes" fails with ENOSPC after 10
// bytes, leaving a partial write.
const Stoerfall stoerfaelle[] = {
    {"Anlegen verweigert", Speicherschritt::anlegen, EACCES, 0, "Keine Berechtigung"},
    {"voll beim ersten Byte", Speicherschritt::schreiben, ENOSPC, 0, "Der Datenträger ist voll"},
    {"voll nach zehn Bytes", Speicherschritt::schreiben, ENOSPC, 10, "Der Datenträger ist voll"},
    {"Synchronisieren scheitert", Speicherschritt::synchronisieren, EIO, 0,
     "Ein- oder Ausgabefehler des Datenträgers"},
    {"Schließen meldet vollen Datenträger", Speicherschritt::schliessen, ENOSPC, 0,
     "Der Datenträger ist voll"},
    {"Ersetzen scheitert", Speicherschritt::ersetzen, EXDEV, 0,
     "Ziel und Quelle liegen auf verschiedenen Dateisystemen"},
};

TEST(AlleSpeicherungen, JederGescheiterteSchrittLaesstDieVorigeDateiUndNenntDenGrund) {
  for (const Speicherung& speicherung : alle_speicherungen()) {
    for (const Stoerfall& fall : stoerfaelle) {
      // Every save gets a fresh folder for each of the six faults, so no case inherits files from
      // another.
      Temp_ordner ordner;
      const fs::path o = ordner.pfad("");
      speicherung.speichern(o, 1);
      const auto vorher = stand(o);
      {
        // The fault lasts only while this block is open. Once it closes, the save at the end of
        // the loop runs undisturbed.
        const Speicherstoerung stoerung(fall.schritt, fall.fehlernummer, fall.nach_bytes);
        EXPECT_EQ(meldung_von([&] { speicherung.speichern(o, 2); }),
                  speicherung.meldung(o, fall.grund))
            << speicherung.name << ", " << fall.name;
      }
      // After the failure the tree must match exactly: old bytes intact and no extra file.
      EXPECT_EQ(stand(o), vorher) << speicherung.name << ", " << fall.name;
      speicherung.speichern(o, 2);
      // A later undisturbed save must change the tree, proving the fault ended and the save itself
      // works.
      EXPECT_NE(stand(o), vorher) << speicherung.name << ", " << fall.name << ": danach wieder";
    }
  }
}

std::vector<fs::path> gewoehnliche_dateien(const fs::path& ordner) {
  std::vector<fs::path> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
    if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
  }
  return dateien;
}

// Every save keeps what the replaced file was: another user's file saved
// by root stays theirs, and a second name of the file shows the new
// content.
TEST(AlleSpeicherungen, BehaltenEigentuemerGruppeUndHarteVerknuepfungen) {
  struct Umstand {
    const char* name;
    std::function<void(const fs::path&)> herstellen;
    std::function<void(const fs::path&)> pruefen;
  };
  // The hard-link case always runs. The change of owner is added only when running as root.
  std::vector<Umstand> umstaende = {
      {"zweiter Name",
       [](const fs::path& datei) { fs::create_hard_link(datei, datei.string() + ".zwei"); },
       [](const fs::path& datei) {
         EXPECT_EQ(plattform::test::datei_inhalt(datei.string() + ".zwei"),
                   plattform::test::datei_inhalt(datei));
       }},
  };
  if (::geteuid() == 0) {
    umstaende.push_back({"fremder Eigentümer",
                         [](const fs::path& datei) { ::chown(datei.c_str(), 1234, 5678); },
                         [](const fs::path& datei) {
                           struct stat status {};
                           ::stat(datei.c_str(), &status);
                           EXPECT_EQ(status.st_uid, 1234u);
                           EXPECT_EQ(status.st_gid, 5678u);
                         }});
  }
  for (const Speicherung& speicherung : alle_speicherungen()) {
    for (const Umstand& umstand : umstaende) {
      Temp_ordner ordner;
      const fs::path o = ordner.pfad("");
      speicherung.speichern(o, 1);
      // Files are collected after version 1 is saved; the check then reads these same paths after
      // version 2.
      const std::vector<fs::path> dateien = gewoehnliche_dateien(o);
      for (const fs::path& datei : dateien) umstand.herstellen(datei);
      const auto vorher = stand(o);
      speicherung.speichern(o, 2);
      EXPECT_NE(stand(o), vorher) << speicherung.name << ", " << umstand.name;
      for (const fs::path& datei : dateien) {
        SCOPED_TRACE(std::string(speicherung.name) + ", " + umstand.name + ": " + datei.string());
        // The check runs against the same owner and group that herstellen set, or against the
        // content seen through the second name.
        umstand.pruefen(datei);
      }
    }
  }
}

TEST(AlleSpeicherungen, VollerDatentraeger) {
  const Kleines_tmpfs tmpfs;
  // A non-empty hindernis means the small file system could not be set up, so the test is skipped
  // with that reason.
  if (!tmpfs.hindernis().empty()) GTEST_SKIP() << tmpfs.hindernis();
  const fs::path o = tmpfs.pfad("");
  for (const Speicherung& speicherung : alle_speicherungen()) speicherung.speichern(o, 1);
  // All five saves write version 1 first; only then is the file system filled.
  tmpfs.fuellen();
  const auto vorher = stand(o);
  for (const Speicherung& speicherung : alle_speicherungen()) {
    EXPECT_EQ(meldung_von([&] { speicherung.speichern(o, 2); }),
              speicherung.meldung(o, "Der Datenträger ist voll"))
        << speicherung.name;
  }
  // No save may leave a partial file or change any existing one once the disk is full.
  EXPECT_EQ(stand(o), vorher);
}

TEST(AlleSpeicherungen, SchreibgeschuetztesDateisystem) {
  const Kleines_tmpfs tmpfs;
  if (!tmpfs.hindernis().empty()) GTEST_SKIP() << tmpfs.hindernis();
  const fs::path o = tmpfs.pfad("");
  for (const Speicherung& speicherung : alle_speicherungen()) speicherung.speichern(o, 1);
  const auto vorher = stand(o);
  // Asserted, because the checks below make no sense on a writable file system.
  ASSERT_TRUE(tmpfs.nur_lesbar_machen());
  for (const Speicherung& speicherung : alle_speicherungen()) {
    EXPECT_EQ(meldung_von([&] { speicherung.speichern(o, 2); }),
              speicherung.meldung(o, "Das Dateisystem ist schreibgeschützt"))
        << speicherung.name;
  }
  EXPECT_EQ(stand(o), vorher);
}

}  // namespace
}  // namespace merovalquint
