// Commands held back during long work come back as they were, also when
// two pieces of work hold back some of the same commands, one inside the
// other (a matrix built while a search runs).
#include <QAction>
#include <QTest>

#include "Aktionen_gesperrt.h"
#include "Anwendung.h"

using namespace merovalquint;

class Test_aktionen_gesperrt : public QObject {
  Q_OBJECT

 private slots:
  void verschachteltKommtJedeZurueckWieSieWar() {
    QAction frei;
    QAction beide;
    QAction schon_aus;
    schon_aus.setEnabled(false);
    {
      plattform::Aktionen_gesperrt aussen({&frei, &beide, &schon_aus});
      {
        plattform::Aktionen_gesperrt innen({&beide});
        QVERIFY(!frei.isEnabled() && !beide.isEnabled() && !schon_aus.isEnabled());
      }
      QVERIFY(!beide.isEnabled());  // the outer work still runs
    }
    QVERIFY(frei.isEnabled());
    QVERIFY(beide.isEnabled());
    QVERIFY(!schon_aus.isEnabled());
  }

  void eineGeloeschteAktionWirdUebergangen() {
    auto* vergaenglich = new QAction;
    QAction bleibt;
    {
      plattform::Aktionen_gesperrt gesperrt({vergaenglich, &bleibt});
      delete vergaenglich;
    }
    QVERIFY(bleibt.isEnabled());
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  Test_aktionen_gesperrt tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_aktionen_gesperrt.moc"
