// The help window on a real X server with a window manager (openbox), on a
// small screen where other windows are open already: the window manager
// would place it where it finds room, partly off the screen; the whole
// window, frame included, must stay on it.
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Hilfe_datei.h"
#include "Hilfe_fenster.h"

using namespace merovalquint::plattform;
using merovalquint::plattform::test::Fenstermanager_sitzung;

namespace {

bool gerahmt(const QWidget* fenster) { return fenster->frameGeometry() != fenster->geometry(); }

QString text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class Test_hilfe_platz : public QObject {
  Q_OBJECT
 public:
  explicit Test_hilfe_platz(const Fenstermanager_sitzung* sitzung) : sitzung_(sitzung) {}

 private slots:
  void initTestCase() {
    if (!sitzung_ || !sitzung_->mit_fenstermanager())
      QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
  }

  void ganzAufDemSchirmNebenAnderenFenstern_data() {
    QTest::addColumn<int>("andere");
    QTest::newRow("allein") << 0;
    QTest::newRow("neben zwei Fenstern") << 2;
    QTest::newRow("neben vier Fenstern") << 4;
  }

  void ganzAufDemSchirmNebenAnderenFenstern() {
    QFETCH(int, andere);
    std::vector<std::unique_ptr<QWidget>> offen;
    for (int i = 0; i < andere; ++i) {
      auto& fenster = offen.emplace_back(std::make_unique<QWidget>());
      fenster->resize(460, 300);
      fenster->show();
      QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }
    Hilfe_fenster hilfe(Hilfe_datei::laden(QStringLiteral(MEROVALQUINT_HILFEDATEI),
                                           QStringLiteral(MEROVALQUINT_HILFEPROGRAMM)));
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QTRY_VERIFY(gerahmt(&hilfe));
    const QRect frei = hilfe.screen()->availableGeometry();
    QTRY_VERIFY2(frei.contains(hilfe.frameGeometry()),
                 qPrintable(text(hilfe.frameGeometry()) + " auf " + text(frei)));
    QTest::qWait(300);  // the window manager has the last word
    QVERIFY2(frei.contains(hilfe.frameGeometry()),
             qPrintable(text(hilfe.frameGeometry()) + " auf " + text(frei)));
  }

 private:
  const Fenstermanager_sitzung* sitzung_;
};

int main(int argc, char** argv) {
  const auto sitzung = Fenstermanager_sitzung::starten(true, QSize(1024, 768));
  Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_hilfe_platz test(sitzung.get());
  return QTest::qExec(&test, argc, argv);
}

#include "test_hilfe_platz.moc"
