// The matrix file beside a project: read, and when it holds a whole
// matrix (n rows of n - 1 cells), written again and read back unchanged.
#include <optional>
#include <stdexcept>

#include "Fuzz_eingabe.h"
#include "Matrix_datei.h"

using namespace merovalquint;

namespace {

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
  try {
    matrix = matrixdatei::lesen(datei.name());
  } catch (const std::runtime_error&) {
  }
  if (!matrix || !ist_ganz(*matrix)) return 0;
  matrixdatei::schreiben(zurueck.name(), static_cast<std::int32_t>(matrix->size()), *matrix);
  fuzz::pruefen(matrixdatei::lesen(zurueck.name()) == *matrix,
                "die gespeicherte Matrix kommt verändert zurück");
  return 0;
}
