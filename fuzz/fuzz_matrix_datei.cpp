// The matrix file beside a project: read as the reading through the whole
// document tree reads it (the same matrix, or the same message), and when
// it holds a whole matrix (n rows of n - 1 cells), written again in the
// bytes the tree writes and read back unchanged.
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "Fuzz_eingabe.h"
#include "Matrix_baum.h"
#include "Matrix_datei.h"

using namespace merovalquint;

namespace {

std::string datei_inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool ist_ganz(const Startmatrix& matrix) {
  for (const auto& zeile : matrix) {
    if (zeile.size() + 1 != matrix.size()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("matrix.xml");
  static const fuzz::Eingabedatei zurueck("matrix_zurueck.xml");
  datei.schreiben(fuzz::als_text(daten, groesse));
  std::optional<Startmatrix> matrix;
  std::string meldung;
  try {
    matrix = personen::matrixdatei::lesen(datei.name());
  } catch (const std::runtime_error& fehler) {
    meldung = fehler.what();
  }
  std::optional<Startmatrix> baum;
  std::string baum_meldung;
  try {
    baum = matrix_baum::lesen(datei.name());
  } catch (const std::runtime_error& fehler) {
    baum_meldung = fehler.what();
  }
  fuzz::pruefen(matrix == baum, "der Leser nimmt eine andere Matrix als der Baum");
  if (meldung != baum_meldung)
    fuzz::verletzt("der Leser meldet \"" + meldung + "\", der Baum \"" + baum_meldung + "\"");
  if (!matrix || !ist_ganz(*matrix)) return 0;
  const auto n = static_cast<std::int32_t>(matrix->size());
  personen::matrixdatei::schreiben(zurueck.name(), n, *matrix);
  fuzz::pruefen(personen::matrixdatei::lesen(zurueck.name()) == *matrix,
                "die gespeicherte Matrix kommt verändert zurück");
  const std::string geschrieben = datei_inhalt(zurueck.pfad());
  matrix_baum::schreiben(zurueck.name(), n, *matrix);
  fuzz::pruefen(datei_inhalt(zurueck.pfad()) == geschrieben,
                "der Schreiber schreibt andere Bytes als der Baum");
  return 0;
}
