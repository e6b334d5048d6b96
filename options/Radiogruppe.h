// A framed group of radio items with a caption, one item selected, and a
// click event that the user raises by choosing another item or by clicking
// the group outside its items; setting the selection from code raises
// nothing.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QMouseEvent;
class QRadioButton;

namespace merovalquint::optionen {

class Radiogruppe : public QGroupBox {
  Q_OBJECT
 public:
  Radiogruppe(const QString& caption, const QStringList& eintraege, QWidget* eltern = nullptr);

  // -1 while nothing is selected.
  int item_index() const { return index_; }
  void item_index_setzen(int index);
  int anzahl() const;
  QRadioButton* eintrag(int index) const;

 signals:
  void geklickt();

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  void gewaehlt(int index);

  QButtonGroup* knoepfe_;
  int index_ = -1;
  bool gedrueckt_ = false;
};

}  // namespace merovalquint::optionen
