// The about box: the program's name and picture, a short description, the
// rights line and a link to further information.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QShowEvent;

namespace merovalquint {

class Tfrm_about : public QDialog {
  Q_OBJECT
 public:
  enum class Link_art { url, id };

  // The link's target, which is also its text: a page that really exists
  // and tells how seats at a festive table are assigned.
  static inline const QString info_adresse =
      QStringLiteral("https://de.wikipedia.org/wiki/Tischkarte");
  static inline const QString rechte = QStringLiteral("© 2026 zorvimelt");

  explicit Tfrm_about(QWidget* owner = nullptr);

  // Opens the link's target with the desktop's default program.
  void lll_infoLinkClick(QObject* sender, const QString& Link, Link_art LinkType);

  QPushButton* btn_ok = nullptr;
  QLabel* img_about = nullptr;
  QLabel* lbl_titel = nullptr;
  QLabel* lbl_rechte = nullptr;
  QLabel* lbl_text = nullptr;
  QLabel* lbl_info = nullptr;
  QLabel* lll_info = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void komponenten_erstellen();
  bool gezeigt_ = false;
};

}  // namespace merovalquint
