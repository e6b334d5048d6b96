// Replacing a file only after the new content is complete: what each
// refusal says in both ways of speaking, that a failed write leaves the
// old file and nothing beside it, and what a replaced file keeps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Hilfen.h"
#include "Sicher_speichern.h"
#include "Xml_fehler.h"

namespace merovalquint::plattform {
namespace {

namespace fs = std::filesystem;
using test::datei_inhalt;
using test::meldung_von;
using test::Temp_ordner;

// Gives the sorted names of the entries directly in the folder, so two listings compare equal
// whatever order the directory yields them in.
std::vector<std::string> dateien_in(const Temp_ordner& ordner) {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner.pfad(""))) {
    namen.push_back(eintrag.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

// `vorbereiten` puts what is in the way under the name and returns the
// name to save to; in the messages "D" stands for that name and "O" for
// its folder.
struct Verweigert {
  // Label streamed with each failing expectation, so the message shows which case broke.
  const char* fall;
  std::function<fs::path(const Temp_ordner&)> vorbereiten;
  // je_grund is the message expected under Speichermeldung::je_grund and gesammelt the one under
  // Speichermeldung::gesammelt. Both may contain the "D" and "O" placeholders.
  std::string je_grund;
  std::string gesammelt;
};

// Replaces the first quoted "D" with the quoted file path and the first quoted "O" with the quoted
// parent folder. For example, with datei /t/fehlt/x.xml, "Der Ordner \"O\" existiert nicht"
// becomes "Der Ordner \"/t/fehlt\" existiert nicht".
std::string einsetzen(std::string text, const fs::path& datei) {
  for (const auto& [platzhalter, wert] :
       {std::pair<std::string, std::string>{"D", datei.string()},
        std::pair<std::string, std::string>{"O", datei.parent_path().string()}}) {
    // The placeholder is matched together with its quotes, so a capital D or O inside ordinary
    // words stays untouched.
    const std::string marke = "\"" + platzhalter + "\"";
    if (const auto stelle = text.find(marke); stelle != std::string::npos)
      text.replace(stelle, marke.size(), "\"" + wert + "\"");
  }
  return text;
}

TEST(SicherSpeichern, VerweigertUndLaesstDasAlteStehen) {
  // Common collected form for the cases whose collected message names only the file.
  const std::string gesammelt = "Die Datei \"D\" konnte nicht gespeichert werden";
  const std::vector<Verweigert> faelle = {
      {"kein Name", [](const Temp_ordner&) { return fs::path(); },
       "Es ist kein Dateiname angegeben", "Die Datei \"\" konnte nicht gespeichert werden"},
      {"Ordner unter dem Namen",
       [](const Temp_ordner& o) {
         // A directory occupies the target name, so the save must refuse rather than replace it.
         fs::create_directory(o.pfad("x.xml"));
         return o.pfad("x.xml");
       },
       "\"D\" ist ein Ordner", gesammelt},
      {"Pipe unter dem Namen",
       [](const Temp_ordner& o) {
         ::mkfifo(o.pfad("x.xml").c_str(), 0644);
         return o.pfad("x.xml");
       },
       "\"D\" ist keine gewöhnliche Datei", gesammelt},
      // Also for root, whom the system would let write it.
      {"schreibgeschützt",
       [](const Temp_ordner& o) {
         const fs::path datei = o.schreiben("x.xml", "alt");
         // This call sets exactly these two read bits and clears every write bit. The old content
         // "alt" is checked afterwards to still be there.
         fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
         return datei;
       },
       "Die Datei \"D\" ist schreibgeschützt",
       "Die Datei \"D\" ist schreibgeschützt und konnte nicht gespeichert werden"},
      {"Ordner fehlt", [](const Temp_ordner& o) { return o.pfad("fehlt/x.xml"); },
       "Der Ordner \"O\" existiert nicht", gesammelt},
  };
  // Every case runs under both message styles, each time in a fresh folder, so one run's leftovers
  // cannot affect the next.
  for (const Verweigert& fall : faelle) {
    for (const Speichermeldung art : {Speichermeldung::je_grund, Speichermeldung::gesammelt}) {
      Temp_ordner ordner;
      const fs::path datei = fall.vorbereiten(ordner);
      // Snapshot taken before the call. Afterwards the folder must list exactly the same names, so
      // no temporary file may remain beside the target.
      const auto vorher = dateien_in(ordner);
      const std::string erwartet =
          einsetzen(art == Speichermeldung::je_grund ? fall.je_grund : fall.gesammelt, datei);
      EXPECT_EQ(meldung_von<Xml_fehler>([&] { sicher_speichern(datei, "<neu/>", art); }), erwartet)
          << fall.fall;
      EXPECT_EQ(dateien_in(ordner), vorher) << fall.fall;
      // Only the read-only case leaves a regular file under the name. The empty name, the
      // directory, the pipe and the missing folder have no content to compare.
      if (fs::is_regular_file(datei)) {
        EXPECT_EQ(datei_inhalt(datei), "alt") << fall.fall;
      }
    }
  }
}

// The file system refuses the write halfway through.
TEST(SicherSpeichern, AbgebrochenesSchreibenHinterlaesstNichts) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("Fest_optionen.xml", "alt");
  // Only the soft limit drops to 4096 bytes; the hard limit stays as it was. SIGXFSZ is ignored,
  // so going past the limit makes the write fail instead of killing the test process.
  rlimit vorher{};
  getrlimit(RLIMIT_FSIZE, &vorher);
  const auto altes_signal = signal(SIGXFSZ, SIG_IGN);
  rlimit knapp = vorher;
  knapp.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &knapp);
  const std::string meldung =
      meldung_von<Xml_fehler>([&] { sicher_speichern(datei, std::string(10000, 'x')); });
  // The limit and the handler are restored before any expectation runs, so the checks below and
  // later tests run without the cap.
  setrlimit(RLIMIT_FSIZE, &vorher);
  signal(SIGXFSZ, altes_signal);
  EXPECT_EQ(meldung, "Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden");
  EXPECT_EQ(datei_inhalt(datei), "alt");
  // Only the original name remains, so no partly written temporary file is left behind.
  EXPECT_EQ(dateien_in(ordner), std::vector<std::string>{"Fest_optionen.xml"});
}

TEST(SicherSpeichern, VerknuepfungUndRechteBleiben) {
  Temp_ordner ordner;
  const fs::path datei = ordner.schreiben("echt.xml", "alt");
  // An uncommon mode, with group write but no group read. A save that replaced the mode with some
  // default would change these bits and be caught.
  const fs::perms rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  fs::permissions(datei, rechte);
  // Relative chain zwei.xml → eins.xml → echt.xml. Saving through the outer link must reach the
  // final target and leave both links in place as links.
  fs::create_symlink("echt.xml", ordner.pfad("eins.xml"));
  fs::create_symlink("eins.xml", ordner.pfad("zwei.xml"));
  sicher_speichern(ordner.pfad("zwei.xml"), "<neu/>");
  EXPECT_TRUE(fs::is_symlink(ordner.pfad("zwei.xml")));
  EXPECT_TRUE(fs::is_symlink(ordner.pfad("eins.xml")));
  EXPECT_EQ(datei_inhalt(datei), "<neu/>");
  EXPECT_EQ(fs::status(datei).permissions(), rechte);
  EXPECT_EQ(dateien_in(ordner), (std::vector<std::string>{"echt.xml", "eins.xml", "zwei.xml"}));
}

TEST(SicherSpeichern, NeueDateiIstFuerAlleLesbarAuchUnterStrengerUmask) {
  Temp_ordner ordner;
  // A 077 mask would strip the group and others bits from a newly created file. Yet the
  // expectation below requires owner read/write plus group and others read. The old mask is
  // restored right after the call.
  const mode_t alte_maske = ::umask(077);
  sicher_speichern(ordner.pfad("neu.xml"), "<neu/>");
  ::umask(alte_maske);
  EXPECT_EQ(datei_inhalt(ordner.pfad("neu.xml")), "<neu/>");
  EXPECT_EQ(fs::status(ordner.pfad("neu.xml")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

}  // namespace
}  // namespace merovalquint::plattform
