// Help by context number and the about box. Help is shown by our own viewer,
// a program beside this one, opened at the topic of the number; there is
// one viewer window at a time, found again by its caption.
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <memory>

#include "About_frm.h"
#include "Anwendung.h"
#include "Fenster.h"
#include "Hilfe_prozess.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Stuhl_main.h"

namespace merovalquint {

namespace {

const QString hilfe_programm = QStringLiteral("merovalquint_hilfe");
// Relative, as the viewer looks for it in the current folder first.
const QString hilfe_datei = QStringLiteral("./Merovalquint_Hilfe.chm");
// The request kind the application object hands to the hook with a number.
constexpr std::uint16_t hilfe_zu_kontext = 1;
constexpr std::int32_t normal_anzeigen = 1;

const QString viewer_name = QStringLiteral("hilfe_viewer");

// The viewer runs as a child process of the main window: it ends with the
// program, and the window knows whether the viewer it started still runs.
QProcess* laufender_viewer(const QObject* fenster) {
  auto* viewer = fenster->findChild<QProcess*>(viewer_name, Qt::FindDirectChildrenOnly);
  return viewer != nullptr && viewer->state() != QProcess::NotRunning ? viewer : nullptr;
}

// A viewer that runs and has no window yet is still reading its file, or
// shows why it cannot: a second one would only read the same file beside
// it.
bool viewer_liest(const QObject* fenster) {
  return laufender_viewer(fenster) != nullptr &&
         !plattform::fenster_existiert(hilfe::fenster_titel);
}

// Starts the program the record names directly: no shell, no search path.
// A viewer that cannot start reports nothing; the help simply does not
// come, as with the platform's viewer.
void programm_starten(QObject* fenster, const Tmain_stuhl::Start_info& info) {
  if (QProcess* voriger = laufender_viewer(fenster)) voriger->setObjectName(QString());
  auto* viewer = new QProcess(fenster);
  viewer->setObjectName(viewer_name);
  viewer->setProgram(info.datei);
  viewer->setArguments(QProcess::splitCommand(info.parameter));
  viewer->setWorkingDirectory(info.verzeichnis);
  viewer->setProcessChannelMode(QProcess::ForwardedChannels);
  viewer->setStandardInputFile(QProcess::nullDevice());
  plattform::mit_dem_starter_enden(*viewer);
  QObject::connect(viewer, &QProcess::finished, viewer, &QObject::deleteLater);
  QObject::connect(viewer, &QProcess::errorOccurred, viewer,
                   [viewer](QProcess::ProcessError fehler) {
                     if (fehler == QProcess::FailedToStart) viewer->deleteLater();
                   });
  viewer->start();
}

}  // namespace

void Tmain_stuhl::hilfe_hook_installieren() {
  if (auto* anwendung = plattform::Anwendung::instanz()) {
    // The hook may outlive this window; it then answers nothing.
    const QPointer<Tmain_stuhl> fenster(this);
    anwendung->hilfe_hook_setzen([fenster](int kontext) {
      bool call_help = true;
      if (fenster) fenster->ApplicationHelp(hilfe_zu_kontext, kontext, call_help);
      return !call_help;
    });
  }
  hilfe_info = {};
  hilfe_info.groesse = sizeof(Start_info);
  hilfe_hook_installiert_ = true;
}

void Tmain_stuhl::hilfe_ersatz_installieren() {
  auto* anwendung = plattform::Anwendung::instanz();
  if (!anwendung) return;
  const QPointer<Tmain_stuhl> fenster(this);
  anwendung->hilfe_hook_setzen([fenster](int) {
    if (!fenster) return false;
    plattform::nachricht_zeigen(QStringLiteral(
        "Die Hilfe steht erst nach einem Neustart von Merovalquint zur Verfügung, weil die "
        "Registry beim Start nicht gelesen werden konnte."));
    return true;
  });
}

bool Tmain_stuhl::ApplicationHelp(std::uint16_t, std::int32_t Data, bool& CallHelp) {
  CallHelp = false;
  if (viewer_liest(this)) return false;
  plattform::fenster_schliessen(hilfe::fenster_titel);
  hilfe_info.besitzer = winId();
  hilfe_info.verb = QStringLiteral("open");
  hilfe_info.datei = QDir(QCoreApplication::applicationDirPath()).filePath(hilfe_programm);
  hilfe_info.parameter =
      QStringLiteral("-mapid ") + QString::number(Data) + QLatin1Char(' ') + hilfe_datei;
  hilfe_info.anzeige = normal_anzeigen;
  programm_starten(this, hilfe_info);
  return false;
}

void Tmain_stuhl::act_helpExecute(QObject*) {
  if (auto* anwendung = plattform::Anwendung::instanz())
    anwendung->hilfe_anfordern(hilfe::uebersicht);
}

void Tmain_stuhl::rib_merovalquintHelpButtonClick(QObject*) {
  if (auto* anwendung = plattform::Anwendung::instanz())
    anwendung->hilfe_anfordern(hilfe::hauptfenster);
}

void Tmain_stuhl::act_infoExecute(QObject*) {
  const auto frm_about = std::make_unique<Tfrm_about>(nullptr);
  frm_about->exec();
}

}  // namespace merovalquint
