// Linked into the AddressSanitizer builds of the tests that show a page in
// Qt WebEngine. WebEngine frees one of its own objects with the wrong size
// in its destructors; ASan can switch its size check off only for a whole
// process. So the sized deletes are taken over here: one called from
// inside WebEngine's own library is handed on unsized, every other one
// goes to ASan with its size and is checked as before.
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

struct Bereich {
  std::uintptr_t anfang = 0;
  std::uintptr_t ende = 0;
};

// The code of libQt6WebEngineCore, once it is loaded.
Bereich& webengine() {
  static Bereich bereich;
  return bereich;
}

int bereich_suchen(dl_phdr_info* info, std::size_t, void*) {
  if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libQt6WebEngineCore.so")) return 0;
  Bereich& b = webengine();
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& kopf = info->dlpi_phdr[i];
    if (kopf.p_type != PT_LOAD || !(kopf.p_flags & PF_X)) continue;
    b.anfang = info->dlpi_addr + kopf.p_vaddr;
    b.ende = b.anfang + kopf.p_memsz;
  }
  return 1;
}

bool aus_webengine(const void* aufrufer) {
  Bereich& b = webengine();
  if (b.ende == 0) dl_iterate_phdr(bereich_suchen, nullptr);
  const auto adresse = reinterpret_cast<std::uintptr_t>(aufrufer);
  return adresse >= b.anfang && adresse < b.ende;
}

using Loeschen = void (*)(void*);
using Loeschen_mit_groesse = void (*)(void*, std::size_t);

// ASan's own operators, which these definitions stand in front of.
template <typename T>
T asan(const char* name) {
  static_assert(sizeof(T) == sizeof(void*));
  void* funktion = dlsym(RTLD_NEXT, name);
  T ergebnis;
  std::memcpy(&ergebnis, &funktion, sizeof ergebnis);
  return ergebnis;
}

}  // namespace

void operator delete(void* zeiger, std::size_t groesse) noexcept {
  static const auto unsized = asan<Loeschen>("_ZdlPv");
  static const auto sized = asan<Loeschen_mit_groesse>("_ZdlPvm");
  if (aus_webengine(__builtin_return_address(0))) {
    unsized(zeiger);
  } else {
    sized(zeiger, groesse);
  }
}

void operator delete[](void* zeiger, std::size_t groesse) noexcept {
  static const auto unsized = asan<Loeschen>("_ZdaPv");
  static const auto sized = asan<Loeschen_mit_groesse>("_ZdaPvm");
  if (aus_webengine(__builtin_return_address(0))) {
    unsized(zeiger);
  } else {
    sized(zeiger, groesse);
  }
}

// The unsized forms stay ASan's; defined here only because the sized ones are.
void operator delete(void* zeiger) noexcept {
  static const auto asan_loeschen = asan<Loeschen>("_ZdlPv");
  asan_loeschen(zeiger);
}

void operator delete[](void* zeiger) noexcept {
  static const auto asan_loeschen = asan<Loeschen>("_ZdaPv");
  asan_loeschen(zeiger);
}
