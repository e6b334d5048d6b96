// A status bar with panels, each a text of a given width.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

namespace merovalquint::plattform {

class Statusleiste : public QStatusBar {
  Q_OBJECT
 public:
  explicit Statusleiste(QWidget* eltern = nullptr);

  // A fixed panel keeps its width, widened to its text where a large font
  // needs more. A shortenable panel gives way first when the bar is
  // narrower than its panels: it shows its text shortened in the middle
  // with "…", the full text as its tooltip.
  enum class Art { fest, kuerzbar };
  void panel_hinzufuegen(const QString& text, int breite, Art art = Art::fest);
  int panel_anzahl() const { return static_cast<int>(panels_.size()); }
  // The whole text, also where the panel shows it shortened.
  QString panel_text(int index) const;
  void panel_setzen(int index, const QString& text);
  int panel_breite(int index) const;

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace merovalquint::plattform
