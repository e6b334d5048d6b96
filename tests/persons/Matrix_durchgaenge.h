// The start matrix built as it was before rows were sorted: every row by
// n - 1 full bubble-sort passes, the window and the bars moved as then.
// The reference that the sort must match row for row and picture for
// picture, in the tests and side by side in the benchmark.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <vector>

#include "Fortschrittsbalken.h"
#include "Matrix_dlg.h"
#include "Matrix_klasse.h"

namespace merovalquint::durchgaenge {

inline void zeigen(plattform::Fortschrittsbalken* personen::Tdlg_matrix::*balken, int position) {
  if (personen::dlg_matrix != nullptr) (personen::dlg_matrix->*balken)->position_setzen(position);
}

inline std::vector<std::int32_t> nachbarn(std::int32_t i, std::int32_t punkte_i,
                                          std::vector<std::int32_t> punkte) {
  zeigen(&personen::Tdlg_matrix::pgb_person, i);
  zeigen(&personen::Tdlg_matrix::pgb_matrix, 1);

  const std::size_t n = punkte.size();
  std::vector<std::int64_t> abstand(n);
  std::vector<std::int32_t> index(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::int64_t differenz = std::int64_t{punkte[k]} - punkte_i;
    abstand[k] = differenz < 0 ? -differenz : differenz;
    index[k] = static_cast<std::int32_t>(k);
  }
  for (std::size_t durchgang = 1; durchgang < n; ++durchgang) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      if (abstand[j] > abstand[j + 1]) {
        personen::Matrix::tauschen(abstand[j], abstand[j + 1]);
        personen::Matrix::tauschen(index[j], index[j + 1]);
      }
    }
    zeigen(&personen::Tdlg_matrix::pgb_matrix, static_cast<int>(durchgang));
  }

  std::vector<std::int32_t> zeile;
  zeile.reserve(n > 0 ? n - 1 : 0);
  for (const std::int32_t k : index) {
    if (k != i) zeile.push_back(k);
  }
  return zeile;
}

// For at least two values; the window is gone and dlg_matrix null after it.
inline Startmatrix erstellen(const std::vector<std::int32_t>& punkte) {
  const auto n = static_cast<std::int32_t>(punkte.size());
  personen::Tdlg_matrix fenster;
  personen::dlg_matrix = &fenster;
  fenster.pgb_matrix->minimum_setzen(0);
  fenster.pgb_person->minimum_setzen(0);
  fenster.pgb_matrix->maximum_setzen(n - 2);
  fenster.pgb_person->maximum_setzen(n - 2);
  fenster.show();
  QCoreApplication::processEvents();

  Startmatrix matrix;
  matrix.reserve(punkte.size());
  for (std::int32_t i = 0; i < n; ++i) {
    matrix.push_back(nachbarn(i, punkte[static_cast<std::size_t>(i)], punkte));
  }
  fenster.hide();
  personen::dlg_matrix = nullptr;
  return matrix;
}

}  // namespace merovalquint::durchgaenge
