// The construction of the start matrix: the rows of the worked examples and
// of random points against a plain stable sort and against the former
// bubble-sort passes, the progress the two bars show, the range error for
// fewer than two persons, and the window.
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

#include "Anwendung.h"
#include "Aufbau.h"
#include "Fortschrittsbalken.h"
#include "Matrix_dlg.h"
#include "Matrix_durchgaenge.h"
#include "Matrix_klasse.h"

using namespace merovalquint;
using test::waehrend_des_aufbaus;
using test::Zeigezaehler;

namespace {

using Werte = std::vector<std::int32_t>;

// Row i as the sort must give it: the others by distance, ties by index.
Werte erwartete_zeile(const Werte& punkte, std::size_t i) {
  Werte zeile;
  for (std::size_t k = 0; k < punkte.size(); ++k)
    if (k != i) zeile.push_back(static_cast<std::int32_t>(k));
  const auto abstand = [&](std::int32_t k) {
    return std::abs(std::int64_t{punkte[static_cast<std::size_t>(k)]} - punkte[i]);
  };
  std::stable_sort(zeile.begin(), zeile.end(),
                   [&](std::int32_t a, std::int32_t b) { return abstand(a) < abstand(b); });
  return zeile;
}

using Folge = QList<QPair<QString, int>>;

// What a construction shows while it runs: every position given to a bar,
// in order. Each position also posts an event; one delivered while the
// observer lives means the message loop ran, noted as "Schleife" with the
// row shown then.
class Beobachtung : public QObject {
 public:
  Folge folge;

  void verbinden(plattform::Fortschrittsbalken* balken) {
    const QString name = balken->objectName();
    connect(balken, &plattform::Fortschrittsbalken::position_gesetzt, this, [this, name](int wert) {
      if (name == QStringLiteral("pgb_person")) zeile_ = wert;
      folge.append({name, wert});
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    });
  }

 protected:
  bool event(QEvent* ereignis) override {
    if (ereignis->type() != QEvent::User) return QObject::event(ereignis);
    folge.append({QStringLiteral("Schleife"), zeile_});
    return true;
  }

 private:
  int zeile_ = -1;
};

// The rows `aufbau` builds and what it showed meanwhile. Events still
// posted when it returns go with the observer.
std::pair<Startmatrix, Folge> beobachtet(const std::function<Startmatrix()>& aufbau) {
  Beobachtung beobachtung;
  waehrend_des_aufbaus([&] {
    beobachtung.verbinden(personen::dlg_matrix->pgb_person);
    beobachtung.verbinden(personen::dlg_matrix->pgb_matrix);
  });
  Startmatrix matrix = aufbau();
  return {std::move(matrix), beobachtung.folge};
}

// Points drawn from a small stock of values tie often; an empty stock
// draws from the whole 32-bit range.
Werte gezogene_punkte(QRandomGenerator& zufall, const Werte& vorrat, int n) {
  Werte punkte;
  for (int k = 0; k < n; ++k) {
    punkte.push_back(
        vorrat.empty()
            ? static_cast<std::int32_t>(zufall.generate())
            : vorrat[static_cast<std::size_t>(zufall.bounded(static_cast<int>(vorrat.size())))]);
  }
  return punkte;
}

}  // namespace

class Test_matrix_klasse : public QObject {
  Q_OBJECT

 private slots:
  void beispiele_data() {
    QTest::addColumn<Werte>("punkte");
    QTest::addColumn<Startmatrix>("matrix");
    QTest::newRow("zwei") << Werte{10, 20} << Startmatrix{{1}, {0}};
    QTest::newRow("gleiche Punkte") << Werte{5, 5, 5} << Startmatrix{{1, 2}, {0, 2}, {0, 1}};
    // Row 1: person 0 stands first, the own index goes by value.
    QTest::newRow("eigener Index nach Wert")
        << Werte{3, 3, 1} << Startmatrix{{1, 2}, {0, 2}, {0, 1}};
    QTest::newRow("vier") << Werte{4, 1, 4, 6}
                          << Startmatrix{{2, 3, 1}, {0, 2, 3}, {0, 3, 1}, {0, 2, 1}};
    QTest::newRow("negativ") << Werte{-2, 3, 0} << Startmatrix{{2, 1}, {2, 0}, {0, 1}};
    QTest::newRow("fünf")
        << Werte{0, 7, 3, 7, 1}
        << Startmatrix{{4, 2, 1, 3}, {3, 2, 4, 0}, {4, 0, 1, 3}, {1, 2, 4, 0}, {0, 2, 1, 3}};
    // Distances beyond 32 bits stay exact.
    constexpr std::int32_t klein = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t gross = std::numeric_limits<std::int32_t>::max();
    QTest::newRow("Grenzen") << Werte{klein, gross, 0} << Startmatrix{{2, 1}, {2, 0}, {1, 0}};
  }

  void beispiele() {
    QFETCH(Werte, punkte);
    QFETCH(Startmatrix, matrix);
    QCOMPARE(personen::Matrix::erstellen(punkte), matrix);
    QVERIFY(personen::dlg_matrix == nullptr);
  }

  void zufallspunkteWieStabilesSortieren() {
    QRandomGenerator zufall(4711);
    for (int durchlauf = 0; durchlauf < 40; ++durchlauf) {
      const int n = 2 + durchlauf;
      Werte punkte;
      for (int i = 0; i < n; ++i)
        punkte.push_back(zufall.bounded(-6, 7) * (durchlauf % 3 == 0 ? 100000000 : 1));
      const Startmatrix matrix = personen::Matrix::erstellen(punkte);
      QCOMPARE(matrix.size(), punkte.size());
      for (std::size_t i = 0; i < punkte.size(); ++i)
        QCOMPARE(matrix[i], erwartete_zeile(punkte, i));
    }
  }

  // The sort gives every row the former passes gave, and the bars and the
  // message loop move exactly as they did.
  void wieDieDurchgaenge_data() {
    constexpr std::int32_t klein = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t gross = std::numeric_limits<std::int32_t>::max();
    QTest::addColumn<Werte>("vorrat");
    QTest::newRow("wenige Werte") << Werte{-3, -2, -1, 0, 1, 2, 3};
    QTest::newRow("Grenzwerte") << Werte{klein, klein + 1, -1, 0, 1, gross - 1, gross};
    QTest::newRow("Grenzen und Mitte") << Werte{klein, gross, 0, -1073741824, 1073741824};
    QTest::newRow("alle gleich") << Werte{42};
    QTest::newRow("ganzer Bereich") << Werte{};
  }

  void wieDieDurchgaenge() {
    QFETCH(Werte, vorrat);
    QRandomGenerator zufall(20260);
    for (const int n : {2, 3, 4, 7, 16, 33, 64, 120}) {
      for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
        const Werte punkte = gezogene_punkte(zufall, vorrat, n);
        const auto [matrix, folge] =
            beobachtet([&] { return personen::Matrix::erstellen(punkte); });
        const auto [referenz, referenzfolge] =
            beobachtet([&] { return durchgaenge::erstellen(punkte); });
        const QByteArray fall =
            QByteArray::number(n) + " Personen, Lauf " + QByteArray::number(wiederholung);
        QVERIFY2(matrix == referenz, fall.constData());
        QVERIFY2(folge == referenzfolge, fall.constData());
        QVERIFY2(folge.size() == qsizetype{n} * (n + 1), fall.constData());
        QVERIFY(personen::dlg_matrix == nullptr);
      }
    }
  }

  // The distances come from punkte_i; i only names the row and the index
  // to leave out.
  void nachbarnRechnetMitDenGegebenenPunkten() {
    personen::Tdlg_matrix fenster;
    personen::dlg_matrix = &fenster;
    fenster.pgb_matrix->maximum_setzen(1);
    fenster.pgb_person->maximum_setzen(1);
    QCOMPARE(personen::Matrix::nachbarn(1, 100, {0, 50, 100}), (Werte{2, 0}));
    QCOMPARE(personen::Matrix::nachbarn(0, 0, {0, 50, 100}), (Werte{1, 2}));
    personen::dlg_matrix = nullptr;
    // Without a window the row is the same.
    QCOMPARE(personen::Matrix::nachbarn(1, 100, {0, 50, 100}), (Werte{2, 0}));
  }

  // Both bars run from 0 to n - 2; for each row the person bar shows the
  // row and the matrix bar 1, then every pass 1 .. n - 1.
  void fortschritt() {
    const Werte punkte{0, 7, 3, 7, 1};
    QList<QPair<QString, int>> folge;
    bool sichtbar = false;
    QList<int> bereiche;
    waehrend_des_aufbaus([&] {
      QVERIFY(personen::dlg_matrix != nullptr);
      sichtbar = personen::dlg_matrix->isVisible();
      bereiche = {
          personen::dlg_matrix->pgb_matrix->minimum(), personen::dlg_matrix->pgb_matrix->maximum(),
          personen::dlg_matrix->pgb_person->minimum(), personen::dlg_matrix->pgb_person->maximum()};
      for (auto* bar : {personen::dlg_matrix->pgb_matrix, personen::dlg_matrix->pgb_person}) {
        const QString name = bar->objectName();
        connect(bar, &plattform::Fortschrittsbalken::position_gesetzt, bar,
                [&folge, name](int wert) {
                  folge.append({name, wert});
                });
      }
    });
    personen::Matrix::erstellen(punkte);

    QVERIFY(sichtbar);
    QCOMPARE(bereiche, (QList<int>{0, 3, 0, 3}));
    QList<QPair<QString, int>> erwartet;
    for (int zeile = 0; zeile < 5; ++zeile) {
      erwartet.append({"pgb_person", zeile});
      erwartet.append({"pgb_matrix", 1});
      for (int durchgang = 1; durchgang <= 4; ++durchgang)
        erwartet.append({"pgb_matrix", durchgang});
    }
    QCOMPARE(folge, erwartet);
  }

  void zweiPersonenLeererBereich() {
    QList<int> bereiche;
    waehrend_des_aufbaus([&] {
      bereiche = {
          personen::dlg_matrix->pgb_matrix->minimum(), personen::dlg_matrix->pgb_matrix->maximum(),
          personen::dlg_matrix->pgb_person->minimum(), personen::dlg_matrix->pgb_person->maximum()};
    });
    QCOMPARE(personen::Matrix::erstellen({10, 20}), (Startmatrix{{1}, {0}}));
    QCOMPARE(bereiche, (QList<int>{0, 0, 0, 0}));
  }

  // The range error comes before the window is shown and before the
  // message loop runs; the window is gone afterwards.
  void wenigerAlsZweiPersonen_data() {
    QTest::addColumn<Werte>("punkte");
    QTest::newRow("keine") << Werte{};
    QTest::newRow("eine") << Werte{7};
  }

  void wenigerAlsZweiPersonen() {
    QFETCH(Werte, punkte);
    Zeigezaehler gezeigt;
    bool schleife_lief = false;
    waehrend_des_aufbaus([&] { schleife_lief = true; });
    QString meldung;
    try {
      personen::Matrix::erstellen(punkte);
    } catch (const plattform::Ungueltige_operation& fehler) {
      meldung = QString::fromUtf8(fehler.what());
    }
    QCOMPARE(meldung, QStringLiteral("Eigenschaft TProgressBar außerhalb des zulässigen Bereichs"));
    QVERIFY(!schleife_lief);
    QCOMPARE(gezeigt.anzahl, 0);
    QVERIFY(personen::dlg_matrix == nullptr);
    QCoreApplication::processEvents();
    QVERIFY(schleife_lief);
  }

  // What the command weighs against the memory: never less than the cells
  // themselves, and never a sum that wrapped round 64 bits.
  void speicherbedarfDeckentDieZellen_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("zwei") << quint64{2};
    QTest::newRow("tausend") << quint64{1000};
    QTest::newRow("hunderttausend") << quint64{100000};
    QTest::newRow("größte Personenzahl") << quint64{std::numeric_limits<std::int32_t>::max()};
    QTest::newRow("jenseits von 64 Bit") << (quint64{1} << 40);
  }
  void speicherbedarfDeckentDieZellen() {
    QFETCH(quint64, n);
    const long double zellen = static_cast<long double>(n) * static_cast<long double>(n - 1) * 4;
    const std::uint64_t bedarf = personen::startmatrix_bytes(n);
    QVERIFY(static_cast<long double>(bedarf) >= zellen ||
            bedarf == std::numeric_limits<std::uint64_t>::max());
    QVERIFY(static_cast<long double>(bedarf) <= zellen * 1.1L + 1000);
  }

  void fensterNachAufbauWeg() {
    QPointer<personen::Tdlg_matrix> fenster;
    waehrend_des_aufbaus([&] { fenster = personen::dlg_matrix; });
    personen::Matrix::erstellen({1, 2, 3});
    QVERIFY(fenster.isNull());
    QVERIFY(personen::dlg_matrix == nullptr);
  }

  void fenster() {
    personen::Tdlg_matrix f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Startmatrix erstellen"));
    QCOMPARE(f.size(), QSize(555, 134));
    QCOMPARE(f.property("hilfe_kontext").toInt(), 104);
    QCOMPARE(f.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(f.font().pointSize(), 8);
    QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(f.windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(f.pgb_matrix->geometry(), QRect(24, 40, 505, 25));
    QCOMPARE(f.pgb_person->geometry(), QRect(24, 90, 505, 25));
    const QList<QPair<QLabel*, QString>> labels = {
        {f.lbl_matrix, "Augenblick bitte Matrix wird erstellt"},
        {f.lbl_null, "0%"},
        {f.lbl_halb, "50%"},
        {f.lbl_ganz, "100%"}};
    const QList<QPoint> orte = {{24, 8}, {24, 71}, {264, 71}, {500, 71}};
    for (int i = 0; i < labels.size(); ++i) {
      QCOMPARE(labels[i].first->text(), labels[i].second);
      QCOMPARE(labels[i].first->pos(), orte[i]);
    }
    // Nothing the user does closes it.
    f.show();
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung app(argc, argv);
  app.titel_setzen(QStringLiteral("Merovalquint"));
  Test_matrix_klasse test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_matrix_klasse.moc"
