#include "Matrix_klasse.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <memory>

#include "Fortschrittsbalken.h"
#include "Matrix_dlg.h"
#include "Startmatrix_reihenfolge.h"

namespace merovalquint::personen {

namespace {

// Owns the progress window for one construction and clears the global
// reference on every way out, an error included.
class Fenster_fuer_den_aufbau {
 public:
  Fenster_fuer_den_aufbau() : fenster_(std::make_unique<Tdlg_matrix>(nullptr)) {
    dlg_matrix = fenster_.get();
  }
  ~Fenster_fuer_den_aufbau() {
    fenster_->hide();
    dlg_matrix = nullptr;
  }
  Fenster_fuer_den_aufbau(const Fenster_fuer_den_aufbau&) = delete;
  Fenster_fuer_den_aufbau& operator=(const Fenster_fuer_den_aufbau&) = delete;

  Tdlg_matrix* operator->() const { return fenster_.get(); }

 private:
  std::unique_ptr<Tdlg_matrix> fenster_;
};

// Without a progress window there is nothing to show; the rows come out
// the same.
void zeigen(plattform::Fortschrittsbalken* Tdlg_matrix::*balken, int position) {
  if (dlg_matrix != nullptr) (dlg_matrix->*balken)->position_setzen(position);
}

// Sorting the keys orders as a stable sort of the indexes by distance would.
std::vector<std::uint64_t> nach_abstand(std::int32_t punkte_i,
                                        const std::vector<std::int32_t>& punkte) {
  std::vector<std::uint64_t> schluessel(punkte.size());
  for (std::size_t k = 0; k < punkte.size(); ++k) {
    schluessel[k] = startmatrix_reihenfolge::schluessel(punkte[k], punkte_i, k);
  }
  std::sort(schluessel.begin(), schluessel.end());
  return schluessel;
}

}  // namespace

std::uint64_t startmatrix_bytes(std::uint64_t n) {
  constexpr std::uint64_t groesste = std::numeric_limits<std::uint64_t>::max();
  constexpr std::uint64_t zelle = sizeof(std::int32_t);
  // The row's handle in the matrix and what the allocator keeps with it.
  constexpr std::uint64_t je_zeile = sizeof(std::vector<std::int32_t>) + 16 + sizeof(std::uint64_t);
  if (n < 2) return n * je_zeile;
  if (n - 1 > groesste / n / zelle) return groesste;
  const std::uint64_t zellen = n * (n - 1) * zelle;
  if (n > (groesste - zellen) / je_zeile) return groesste;
  return zellen + n * je_zeile;
}

Startmatrix Matrix::erstellen(std::vector<std::int32_t> punkte) {
  const auto n = static_cast<std::int32_t>(punkte.size());
  Fenster_fuer_den_aufbau fenster;
  fenster->pgb_matrix->minimum_setzen(0);
  fenster->pgb_person->minimum_setzen(0);
  fenster->pgb_matrix->maximum_setzen(n - 2);
  fenster->pgb_person->maximum_setzen(n - 2);
  fenster->show();
  // The only run of the message loop during the construction: it paints
  // the window, which then follows the work through its bars alone.
  QCoreApplication::processEvents();

  Startmatrix matrix;
  matrix.reserve(punkte.size());
  for (std::int32_t i = 0; i < n; ++i) {
    matrix.push_back(nachbarn(i, punkte[static_cast<std::size_t>(i)], punkte));
  }
  return matrix;
}

std::vector<std::int32_t> Matrix::nachbarn(std::int32_t i, std::int32_t punkte_i,
                                           const std::vector<std::int32_t>& punkte) {
  zeigen(&Tdlg_matrix::pgb_person, i);
  zeigen(&Tdlg_matrix::pgb_matrix, 1);

  const std::vector<std::uint64_t> reihenfolge = nach_abstand(punkte_i, punkte);
  // The matrix bar counts n - 1 passes for every row: what it shows does
  // not depend on how the row is sorted.
  const std::size_t n = punkte.size();
  for (std::size_t durchgang = 1; durchgang < n; ++durchgang) {
    zeigen(&Tdlg_matrix::pgb_matrix, static_cast<int>(durchgang));
  }

  // Removed by value, not by position: an equal neighbour with a lower
  // index may stand before the person itself.
  std::vector<std::int32_t> zeile;
  zeile.reserve(n > 0 ? n - 1 : 0);
  for (const std::uint64_t schluessel : reihenfolge) {
    const std::int32_t k = startmatrix_reihenfolge::person(schluessel);
    if (k != i) zeile.push_back(k);
  }
  return zeile;
}

void Matrix::tauschen(std::int32_t& a, std::int32_t& b) {
  const std::int32_t gehalten = a;
  a = b;
  b = gehalten;
}

void Matrix::tauschen(std::int64_t& a, std::int64_t& b) {
  const std::int64_t gehalten = a;
  a = b;
  b = gehalten;
}

}  // namespace merovalquint::personen
