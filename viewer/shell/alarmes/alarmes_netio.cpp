/*
 * Shows the peripheral alarms in a frameless window laid over the first pane of the mosaic. A
 * timer polls the shared filters: when they report a changed list, the window is placed, its
 * position saved, and it is filled or hidden. The flag ListePeripheriquesModifiee carries the
 * request and is cleared once it is served. The free functions at the end place the window and
 * record its position for other callers too.
 */
#include "viewer/shell/annexes/formes_annexes.h"

#include <QApplication>
#include <QVBoxLayout>

#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/fichiers_annexes.h"
#include "viewer/shell/alarmes/filtres_messages.h"
#include "controls/contraste.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/alarmes/reactions_alarme.h"

namespace {

constexpr TColor BleuClair = 15984602;
constexpr int HauteurLigneAlarmesNetio = 21;
// The literal is split after \xE9 because a hexadecimal escape takes every hex digit that follows:
// the "fa" of the next word would become part of it.
constexpr const char* LigneDefaut = "Au moins un p\xE9riph\xE9rique en D\xE9" "faut, consulter l'historique";

} // namespace

TDAlarmesNetio::TDAlarmesNetio(const ControlesLecteur* principale, FiltresMessages* filtres, int periodeMs)
    : FormeAnnexe("DAlarmesNetio"), principale_(principale), filtres_(filtres)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    Liste->setFrameShape(QFrame::NoFrame);
    Liste->setFont(PoliceSegoe(16, true));
    // The alarms are red, a red dark enough to read on the light blue.
    const QColor fond = zr8::versQColor(BleuClair);
    Liste->setStyleSheet(QString("QListWidget { background: %1; color: %2; } QListWidget::item { height: %3px; }")
                             .arg(fond.name(), zr8::nuanceLisible(Qt::red, fond).name())
                             .arg(HauteurLigneAlarmesNetio));
    // With no minimum size and no layout constraint, the window can take the size of a pane
    // smaller than the list would ask for.
    Liste->setMinimumSize(0, 0);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Liste);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSizeConstraint(QLayout::SetNoConstraint);
    if (principale_)
        PlaceSurPanel1(*this, *principale_);
    TimerExploit = new QTimer(this);
    TimerExploit->setInterval(periodeMs);
    connect(TimerExploit, &QTimer::timeout, this, [this] { TimerExploitTimer(); });
    TimerExploit->start();
}

void TDAlarmesNetio::closeEvent(QCloseEvent* evenement)
{
    SauvePositionAlarmes(*this);
    FormeAnnexe::closeEvent(evenement);
}

void TDAlarmesNetio::resizeEvent(QResizeEvent* evenement)
{
    FormeAnnexe::resizeEvent(evenement);
    // A resize is saved here, including one made by PlaceSurPanel1; a move without a resize does
    // not pass through this handler.
    SauvePositionAlarmes(*this);
}

void TDAlarmesNetio::TimerExploitTimer()
{
    if (BipReserveAuMonitoringLocal()) {
        hide();
        return;
    }
    if (!filtres_)
        return;
    // Outside live mode, or with a single pane, the window is hidden and the list marked as
    // changed, so that the first tick back on a live mosaic places and fills it again.
    if (!Lecteur().ModeLive || NombreVoiesMosaique.load() <= 1) {
        filtres_->ListePeripheriquesModifiee = true;
        hide();
        return;
    }
    if (!filtres_->ListePeripheriquesModifiee)
        return;
    if (principale_)
        PlaceSurPanel1(*this, *principale_);
    // Saved explicitly because the placing may have moved the window without resizing it.
    SauvePositionAlarmes(*this);
    filtres_->ListePeripheriquesModifiee = false;
    // The window stays up for a device fault even when no input is in alarm.
    if (EntreesSortiesVisu().AlarmesPeripheriques.empty() && !filtres_->DefautPeripherique) {
        hide();
        return;
    }
    show();
    RemplitListe();
}

// The list is rebuilt whole, with the fault line, if there is one, ahead of the inputs.
void TDAlarmesNetio::RemplitListe()
{
    Liste->clear();
    if (filtres_->DefautPeripherique)
        Liste->addItem(zr8::versQString(LigneDefaut));
    for (const AlarmePeripherique& a : EntreesSortiesVisu().AlarmesPeripheriques)
        Liste->addItem(zr8::versQString(a.Libelle));
}

void PlaceSurPanel1(QWidget& fenetre, const ControlesLecteur& principale)
{
    const auto* panneau = principale.ZoneVoies ? principale.ZoneVoies->findChild<TGroupeVoie*>("Panel1") : nullptr;
    if (!panneau)
        return;
    // This window is top-level and takes screen coordinates, while the panel's are relative to its
    // parent, hence the global origin.
    const QPoint origine = principale.ZoneVoies->mapToGlobal(QPoint(0, 0));
    const Rectangle r = RectangleSurPanel1(
        origine.x(), origine.y(), {panneau->y(), panneau->x(), panneau->width(), panneau->height()},
        panneau->Titre ? panneau->Titre->height() : 0);
    fenetre.setGeometry(r.Left, r.Top, r.Width, r.Height);
}

int SauvePositionAlarmes(const QWidget& fenetre)
{
    // A Rectangle starts with the top, then the left: y comes before x.
    const Rectangle r{fenetre.y(), fenetre.x(), fenetre.width(), fenetre.height()};
    return EcritPositionAlarmes(Visu().Dossiers.DossierBase, r);
}

void PlaceAlarmesNetio(const ControlesLecteur& principale)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* alarmes = dynamic_cast<TDAlarmesNetio*>(fenetre))
            PlaceSurPanel1(*alarmes, principale);
}
