// A status bar with fixed panels, each a text of a given width.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

namespace merovalquint::plattform {

class Statusleiste : public QStatusBar {
  Q_OBJECT
 public:
  explicit Statusleiste(QWidget* eltern = nullptr);

  void panel_hinzufuegen(const QString& text, int breite);
  int panel_anzahl() const { return static_cast<int>(panels_.size()); }
  QString panel_text(int index) const;
  void panel_setzen(int index, const QString& text);
  int panel_breite(int index) const;

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace merovalquint::plattform
