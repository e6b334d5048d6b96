// Linked into every test program of windows: what the program needs of
// its surroundings it sets up itself before Qt starts, so a run by hand
// gives what a run by ctest gives, and it leaves nothing behind.
//  - The offscreen platform unless another is asked for; a test that needs
//    a screen of a known size names it (MEROVALQUINT_TEST_SCHIRM, a Qt
//    offscreen configuration file), and a test of how the program speaks
//    under a locale that is not German names the locale
//    (MEROVALQUINT_TEST_GEBIETSSCHEMA).
//  - A temporary folder of the process's own for everything temporary:
//    Qt writes its own settings to the configuration folder it saw first,
//    also after a test has removed it, so a test's own temporary folders
//    cannot be relied on to stay gone. The whole folder goes when the
//    process ends, after Qt has written its last.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

void umgebung_setzen() {
  const char* gewaehlt = std::getenv("QT_QPA_PLATFORM");
#ifdef MEROVALQUINT_TEST_SCHIRM
  if (gewaehlt == nullptr || std::string_view(gewaehlt) == "offscreen") {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" MEROVALQUINT_TEST_SCHIRM, 1);
  }
#else
  if (gewaehlt == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
#ifdef MEROVALQUINT_TEST_GEBIETSSCHEMA
  setenv("LC_ALL", MEROVALQUINT_TEST_GEBIETSSCHEMA, 1);
  setenv("LANG", MEROVALQUINT_TEST_GEBIETSSCHEMA, 1);
#endif
}

class Eigener_temp_ordner {
 public:
  Eigener_temp_ordner() {
    const char* basis = std::getenv("TMPDIR");
    std::string muster = std::string(basis != nullptr && *basis != '\0' ? basis : "/tmp") +
                         "/merovalquint-test-XXXXXX";
    if (mkdtemp(muster.data()) == nullptr) return;  // then the system's folder serves
    ordner_ = muster;
    setenv("TMPDIR", ordner_.c_str(), 1);
  }
  ~Eigener_temp_ordner() {
    // A forked child that ends must not take the folder from its parent.
    if (ordner_.empty() || getpid() != prozess_) return;
    std::error_code fehler;
    std::filesystem::remove_all(ordner_, fehler);
  }
  Eigener_temp_ordner(const Eigener_temp_ordner&) = delete;
  Eigener_temp_ordner& operator=(const Eigener_temp_ordner&) = delete;

 private:
  std::string ordner_;
  pid_t prozess_ = getpid();
};

struct Testprozess {
  Testprozess() { umgebung_setzen(); }
  Eigener_temp_ordner temp;
};

const Testprozess testprozess;

}  // namespace
