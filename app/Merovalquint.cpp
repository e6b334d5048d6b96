// Entry point of Merovalquint.
//
// The main window is not part of the program yet: so far the program
// consists of its placement strategies, which the tests and benchmarks
// exercise. It says so instead of pretending to be more.
#include <cstdio>

int main() {
  std::puts(
      "Merovalquint: Die Platzierungsverfahren sind gebaut, das Hauptfenster noch nicht.\n"
      "Die Tests zeigen, was schon geht: bash tools/test.sh");
  return 0;
}
