// What the drawing editor's tests share: mouse work on the surface of a
// window `w` (whose `bild()` is the surface), pixels, drawing files, and
// answers to the boxes and dialogs that open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Modal.h"
#include "Testumgebung.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_datei.h"
#include "Zeichnungselement.h"

namespace merovalquint::test {

constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb weiss = 0xFFFFFFFF;

template <class W>
void druecken(W& w, Qt::MouseButton taste, QPoint p) {
  QTest::mousePress(w.bild(), taste, {}, p);
}
// A move with whatever buttons are held from the presses before.
template <class W>
void ziehen(W& w, QPoint p) {
  QTest::mouseMove(w.bild(), p);
}
template <class W>
void loslassen(W& w, Qt::MouseButton taste, QPoint p) {
  QTest::mouseRelease(w.bild(), taste, {}, p);
}

// A move with no button held: the pointer passing over the image.
template <class W>
void schweben(W& w, QPoint p) {
  QMouseEvent bewegung(QEvent::MouseMove, p, w.bild()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
  QApplication::sendEvent(w.bild(), &bewegung);
}

template <class W>
void linke_ziehen(W& w, QPoint von, std::initializer_list<QPoint> ueber, QPoint bis) {
  druecken(w, Qt::LeftButton, von);
  for (QPoint p : ueber) ziehen(w, p);
  loslassen(w, Qt::LeftButton, bis);
}

inline int schwarze_in_spalte(const QImage& bild, int x, int von_y, int bis_y) {
  int anzahl = 0;
  for (int y = von_y; y <= bis_y; ++y) anzahl += bild.pixel(x, y) == schwarz ? 1 : 0;
  return anzahl;
}

inline bool alles_weiss(const QImage& bild) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != weiss) return false;
  return true;
}

inline QByteArray figur_xml(int figur, int sx, int sy, int ex, int ey,
                            const QByteArray& dick = "1") {
  return QStringLiteral(
             "<element Figur=\"%1\"><startx>%2</startx><starty>%3</starty><endx>%4</endx>"
             "<endy>%5</endy><ebene>1</ebene><dick>%6</dick><nummer>0</nummer><name/></element>")
      .arg(figur)
      .arg(sx)
      .arg(sy)
      .arg(ex)
      .arg(ey)
      .arg(QString::fromUtf8(dick))
      .toUtf8();
}

inline QByteArray zeichnung_xml(const QByteArray& kinder) {
  return "<Zeichnung>" + kinder + "</Zeichnung>";
}

// Answers the modal windows that open, one after the other: a message box
// by pressing the button with the given text, the project dialog by typing
// the given path (an empty one cancels). Keeps what each window showed; the
// project dialog is kept with the caption "<Dialog>" and its title as text.
class Antworten {
 public:
  explicit Antworten(QStringList folge) : folge_(std::move(folge)) { weiter(); }
  ~Antworten() { delete waechter_; }
  Antworten(const Antworten&) = delete;
  Antworten& operator=(const Antworten&) = delete;

  const QList<Gelesene_box>& gesehen() const { return gesehen_; }
  QStringList titel() const {
    QStringList t;
    for (const auto& b : gesehen_) t << b.titel;
    return t;
  }

 private:
  void weiter() {
    if (folge_.isEmpty()) return;
    const QString antwort = folge_.takeFirst();
    waechter_ = Modal::beim_naechsten([this, antwort](QWidget* fenster) {
      if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
        gesehen_ << test::lesen(box);
        weiter();
        for (QAbstractButton* knopf : box->buttons()) {
          if (knopf->text() == antwort) {
            knopf->click();
            return;
          }
        }
        box->close();
      } else {
        gesehen_ << Gelesene_box{QStringLiteral("<Dialog>"), fenster->windowTitle(), {}, {}};
        weiter();
        auto* dialog = qobject_cast<QFileDialog*>(fenster);
        if (dialog && !antwort.isEmpty()) {
          test::eintippen_und_bestaetigen(dialog, antwort);
        } else {
          fenster->close();
        }
      }
    });
  }

  QStringList folge_;
  QPointer<QTimer> waechter_;
  QList<Gelesene_box> gesehen_;
};

inline std::vector<zeichnen::Zeichnungselement> gespeichert_in(const QString& datei) {
  std::vector<zeichnen::Zeichnungselement> gelesen;
  zeichnen::zeichnung_anhaengen(QFile::encodeName(datei).toStdString(), gelesen);
  return gelesen;
}

inline QByteArray inhalt(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll();
}

}  // namespace merovalquint::test
