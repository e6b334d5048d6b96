#include "Matrix_pruefung.h"

#include <string>

#include "Pruefung.h"

namespace merovalquint {

void matrix_pruefen(const Startmatrix& matrix, const Personendaten& daten) {
  try {
    pruefung::startmatrix_passt(matrix, daten);
  } catch (const Eingabe_fehler& fehler) {
    throw Eingabe_fehler(std::string(fehler.what()) +
                         "; bitte mit \"Startmatix\" die Startmatrix neu erstellen");
  }
}

}  // namespace merovalquint
