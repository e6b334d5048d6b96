#include "Aktionsbau.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Anwendung.h"
#include "Hilfe_taste.h"
#include "Ribbon.h"

namespace merovalquint {

namespace {

using plattform::Aktionseintrag;
using plattform::Freigabe;
using plattform::Knopf;

QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// A hint "short|long" shows its short part as tooltip; the long part is
// kept for whoever shows long hints.
void hinweis_setzen(QAction* aktion, const QString& hinweis) {
  const auto teile = hinweis.split(QLatin1Char('|'));
  aktion->setToolTip(teile.front());
  aktion->setProperty("langer_hinweis", teile.back());
}

QString kurzer_hinweis(const Aktionseintrag& eintrag) {
  return text(eintrag.hinweis).section(QLatin1Char('|'), 0, 0);
}

}  // namespace

Aktionsbau::Aktionsbau(QObject& liste, QWidget& fenster, const std::vector<QIcon>& bilder,
                       plattform::Ribbon& ribbon)
    : liste_(liste), fenster_(fenster), bilder_(bilder), ribbon_(ribbon) {}

void Aktionsbau::abschnitt_beginnen() { abschnitt_im_menue_ = false; }

void Aktionsbau::aufnehmen(const Aktionseintrag& eintrag, std::function<void()> handler) {
  // Two rows of one name would leave the window's member to one of them.
  if (finden(eintrag.name))
    throw std::logic_error(std::string("Zwei Zeilen für die Aktion ") + eintrag.name);
  QAction* aktion = machen(eintrag);
  gemacht_.push_back(aktion);
  binden(aktion, std::move(handler));
  in_ribbon(aktion, eintrag);
  in_menue(aktion, eintrag);
  if (eintrag.schnellzugriff) ribbon_.schnellzugriff()->aktion_hinzufuegen(aktion);
  if (eintrag.freigabe == Freigabe::mit_projekt) mit_projekt_.push_back(aktion);
}

QAction* Aktionsbau::machen(const Aktionseintrag& eintrag) const {
  auto* aktion = new QAction(text(eintrag.caption), &liste_);
  aktion->setObjectName(QString::fromLatin1(eintrag.name));
  aktion->setProperty("kategorie", text(eintrag.kategorie));
  aktion->setIcon(bilder_.at(static_cast<std::size_t>(eintrag.bild)));
  aktion->setProperty("bild_index", eintrag.bild);
  hinweis_setzen(aktion, text(eintrag.hinweis));
  plattform::hilfe_kontext_setzen(aktion, eintrag.hilfe_kontext);
  aktion->setEnabled(eintrag.freigabe == Freigabe::immer);
  return aktion;
}

// Every handler runs under the application's exception hook, whatever
// triggered it: a click, a key or code.
void Aktionsbau::binden(QAction* aktion, std::function<void()> handler) const {
  QObject::connect(aktion, &QAction::triggered, &fenster_,
                   [handler = std::move(handler)] { plattform::geschuetzt_ausfuehren(handler); });
}

void Aktionsbau::in_ribbon(QAction* aktion, const Aktionseintrag& eintrag) {
  if (!eintrag.ribbon_gruppe) return;
  const QString name = QString::fromLatin1(eintrag.ribbon_gruppe);
  auto* gruppe = ribbon_.findChild<plattform::Ribbon_gruppe*>(name);
  if (!gruppe) {
    throw std::logic_error(std::string("Keine Ribbon-Gruppe ") + eintrag.ribbon_gruppe +
                           " für die Aktion " + eintrag.name);
  }
  if (eintrag.knopf == Knopf::gross) {
    gruppe->element_hinzufuegen(aktion, text(eintrag.ribbon_text));
    return;
  }
  aktion->setCheckable(true);
  QActionGroup*& auswahl = radiogruppen_[name];
  if (!auswahl) {
    auswahl = new QActionGroup(&liste_);
    auswahl->setExclusive(true);
    aktion->setChecked(true);
  }
  auswahl->addAction(aktion);
  gruppe->radio_hinzufuegen(aktion, text(eintrag.ribbon_text));
}

void Aktionsbau::in_menue(QAction* aktion, const Aktionseintrag& eintrag) {
  if (!eintrag.menue_text) return;
  plattform::Ribbon_anwendungsmenue* menue = ribbon_.anwendungsmenue();
  if (eintrag.menue_fuss) {
    menue->option_setzen(aktion, text(eintrag.menue_text), kurzer_hinweis(eintrag));
    return;
  }
  if (menue_hat_eintraege_ && !abschnitt_im_menue_) menue->trenner_hinzufuegen();
  menue->eintrag_hinzufuegen(aktion, text(eintrag.menue_text));
  menue_hat_eintraege_ = true;
  abschnitt_im_menue_ = true;
}

void Aktionsbau::abschliessen(std::span<const char* const> reihenfolge) {
  std::vector<QAction*> geordnet;
  geordnet.reserve(gemacht_.size());
  for (const char* name : reihenfolge) geordnet.push_back(aktion(name));
  for (QAction* a : gemacht_)
    if (std::ranges::find(geordnet, a) == geordnet.end()) geordnet.push_back(a);
  for (QAction* a : geordnet) {
    // Made table by table; the list keeps the window's own order.
    a->setParent(nullptr);
    a->setParent(&liste_);
    fenster_.addAction(a);
  }
}

QAction* Aktionsbau::aktion(const char* name) const {
  QAction* gefunden = finden(name);
  if (!gefunden) throw std::logic_error(std::string("Keine Zeile für die Aktion ") + name);
  return gefunden;
}

QAction* Aktionsbau::finden(const char* name) const {
  const auto gefunden = std::ranges::find_if(
      gemacht_, [name](const QAction* a) { return a->objectName() == QLatin1StringView(name); });
  return gefunden == gemacht_.end() ? nullptr : *gefunden;
}

}  // namespace merovalquint
