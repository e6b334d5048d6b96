// The help viewer's window: the table of contents at the left, the page at
// the right, "Zurück", "Vorwärts" and "Startseite" above them. Pages come
// only from the open help file; links between them work as in a browser,
// links to the web open the desktop's browser.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>

#include "Hilfe_datei.h"
#include "Hilfeprojekt.h"

class QAction;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace merovalquint::plattform {

class Hilfe_fenster : public QMainWindow {
  Q_OBJECT
 public:
  // The caption by which the program finds and closes its help window.
  static inline const QString titel = hilfe::fenster_titel;

  explicit Hilfe_fenster(Hilfe_datei datei, QWidget* parent = nullptr);

  // Shows a page of the help file; false, with a note in the status bar,
  // when the file has no such page.
  bool seite_zeigen(const QString& pfad, const QString& anker = {});
  // Follows a link of the shown page as a click on it does.
  void verweis_folgen(const QUrl& verweis);

  // The path of the page shown, empty before the first.
  QString aktuelle_seite() const;
  const Hilfe_datei& datei() const { return datei_; }

  QTextBrowser* browser() const { return browser_; }
  QTreeWidget* inhaltsverzeichnis() const { return inhalt_; }
  QAction* act_zurueck = nullptr;
  QAction* act_vor = nullptr;
  QAction* act_startseite = nullptr;

 private:
  void platz_nehmen();
  void werkzeuge_erstellen();
  void inhalt_fuellen();
  void eintrag_gewaehlt(QTreeWidgetItem* eintrag);
  void seite_gewechselt(const QUrl& quelle);

  Hilfe_datei datei_;
  QTextBrowser* browser_ = nullptr;
  QTreeWidget* inhalt_ = nullptr;
};

// The address under which the window shows a page of the help file.
QUrl seiten_adresse(const QString& pfad, const QString& anker = {});

}  // namespace merovalquint::plattform
