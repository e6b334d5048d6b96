#include "Matrix_klasse.h"

#include <QCoreApplication>
#include <memory>

#include "Fortschrittsbalken.h"
#include "Matrix_dlg.h"

namespace merovalquint {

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

}  // namespace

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
                                           std::vector<std::int32_t> punkte) {
  zeigen(&Tdlg_matrix::pgb_person, i);
  zeigen(&Tdlg_matrix::pgb_matrix, 1);

  const std::size_t n = punkte.size();
  std::vector<std::int64_t> abstand(n);
  std::vector<std::int32_t> index(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::int64_t differenz = std::int64_t{punkte[k]} - punkte_i;
    abstand[k] = differenz < 0 ? -differenz : differenz;
    index[k] = static_cast<std::int32_t>(k);
  }

  // Every pass runs in full, whether or not it exchanges anything: the bar
  // counts the passes.
  for (std::size_t durchgang = 1; durchgang < n; ++durchgang) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      if (abstand[j] > abstand[j + 1]) {
        tauschen(abstand[j], abstand[j + 1]);
        tauschen(index[j], index[j + 1]);
      }
    }
    zeigen(&Tdlg_matrix::pgb_matrix, static_cast<int>(durchgang));
  }

  // Removed by value, not by position: an equal neighbour with a lower
  // index may stand before the person itself.
  std::vector<std::int32_t> zeile;
  zeile.reserve(n > 0 ? n - 1 : 0);
  for (const std::int32_t k : index) {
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

}  // namespace merovalquint
