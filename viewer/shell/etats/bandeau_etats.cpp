/*
 * Turns clicks on the tab buttons into a choice of list, its contents and the band's height. The
 * constructor hooks the handlers to the window's buttons, alarm list and timers. The state
 * handlers set flags in the shared ListesEtats(), and RafraichitListeEtats reads
 * ModeEtatsAffichage there to pick recording or displayed rates. The mode must therefore be set,
 * and the list shown, before a refresh, since a hidden list is not filled.
 */
#include "viewer/shell/etats/bandeau_etats.h"

#include "platform/qt/texte_qt.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/etats/historique_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/etats/listes_etats.h"

namespace {

void Remplit(QListWidget* liste, const std::vector<std::string>& lignes)
{
    liste->clear();
    for (const std::string& ligne : lignes)
        liste->addItem(zr8::versQString(ligne));
}

} // namespace

// The window is the Qt parent and owns the band. The OnClick handlers hold a bare pointer to the
// band, so it must live as long as those buttons can be clicked.
BandeauEtats::BandeauEtats(TLecteurPrincipale& fenetre, OptionsBandeau options)
    : QObject(&fenetre), TimerReglage(new QTimer(this)), Options(std::move(options)), fenetre_(fenetre)
{
    ListesEtats() = EtatsListes{};
    TimerReglage->setObjectName("TimerReglage");
    TimerReglage->setSingleShot(true);
    TimerReglage->setInterval(50);
    // Options.Reglage is read when the timer fires, so a change made to Options after construction
    // still counts.
    connect(TimerReglage, &QTimer::timeout, this, [this] { TimerReglageTimer(Options.Reglage); });
    connect(fenetre.TimerWATCHDOG, &QTimer::timeout, this, [this] { TimerWATCHDOGTimer(fenetre_.Bus()); });
    fenetre.BoutonAlarme->OnClick = [this](QObject*) { BoutonAlarmeClick(); };
    fenetre.BoutonEtatCam->OnClick = [this](QObject*) { BoutonEtatCamClick(); };
    fenetre.BoutonEtatCam->OnDblClick = [this](QObject*) { BoutonEtatCamDblClick(); };
    fenetre.BoutonHistorique->OnClick = [this](QObject*) { BoutonHistoriqueClick(); };
    connect(fenetre.ListeAlarmes, &QListWidget::itemDoubleClicked, this, [this] { ListeAlarmesDblClick(); });
    // The band is a few rows high and wide: the rows run down, then on in the next column, so that
    // a 16-pane layout and its total show at once. No scroll bar takes a row's height.
    fenetre.ListeEtats->setFlow(QListView::TopToBottom);
    fenetre.ListeEtats->setWrapping(true);
    fenetre.ListeEtats->setResizeMode(QListView::Adjust);
    fenetre.ListeEtats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BandeauEtats::ColorieBoutonOnglet(TQJBouton* bouton, bool actif)
{
    const Apparence& look = LookVisu();
    bouton->SetEnabled(false);
    bouton->SetColorFrom(actif ? look.CouleurSurvolDe : look.CouleurBoutonDe);
    bouton->SetColorTo(actif ? look.CouleurSurvolA : look.CouleurBoutonA);
    bouton->SetEnabled(true);
}

// Unlike the two state views, this leaves ListeEtatsVisible alone; BoutonAlarmeClick clears it
// before calling.
void BandeauEtats::AfficheListeAlarmes()
{
    ColorieBoutonOnglet(fenetre_.BoutonAlarme, true);
    if (Visu().Mots.EnregistreurLocal)
        ColorieBoutonOnglet(fenetre_.BoutonEtatCam, false);
    ColorieBoutonOnglet(fenetre_.BoutonHistorique, false);
    ColorieBoutonOnglet(fenetre_.BoutonAffichage, false);
    fenetre_.ListeEtats->hide();
    fenetre_.ListeAlarmes->show();
    if (Options.RafraichitListeAlarmes)
        Options.RafraichitListeAlarmes();
}

void BandeauEtats::AfficheListeEtatsEnreg()
{
    ColorieBoutonOnglet(fenetre_.BoutonAlarme, false);
    ColorieBoutonOnglet(fenetre_.BoutonHistorique, false);
    if (Visu().Mots.EnregistreurLocal)
        ColorieBoutonOnglet(fenetre_.BoutonEtatCam, true);
    ColorieBoutonOnglet(fenetre_.BoutonAffichage, false);
    fenetre_.ListeAlarmes->hide();
    fenetre_.ListeEtats->show();
    ListesEtats().ListeEtatsVisible = true;
}

// Switches the view only: ModeEtatsAffichage must be set separately for the next refresh to list
// displayed rates.
void BandeauEtats::AfficheListeEtatsAffichage()
{
    ColorieBoutonOnglet(fenetre_.BoutonAlarme, false);
    ColorieBoutonOnglet(fenetre_.BoutonHistorique, false);
    if (Visu().Mots.EnregistreurLocal)
        ColorieBoutonOnglet(fenetre_.BoutonEtatCam, false);
    ColorieBoutonOnglet(fenetre_.BoutonAffichage, true);
    fenetre_.ListeAlarmes->hide();
    fenetre_.ListeEtats->show();
    ListesEtats().ListeEtatsVisible = true;
}

void BandeauEtats::RafraichitListeEtats()
{
    QListWidget* liste = fenetre_.ListeEtats;
    if (fenetre_.isFullScreen() || liste->isHidden())
        return;
    if (ListesEtats().ModeEtatsAffichage) {
        Remplit(liste, LignesEtatsAffichage(NombreVoiesMosaique.load(), HorlogeComptageMs()));
        return;
    }
    // Remplit clears the list and with it the current row, hence the save and restore. The
    // position is kept, not the camera: with A, B, C listed and row 1 on B, row 1 is C once A's
    // rate drops to 0 and its line goes.
    const int selection = liste->currentRow();
    Remplit(liste, LignesEtatsEnreg());
    liste->setCurrentRow(selection);
}

void BandeauEtats::HauteurBandeau(int hauteur)
{
    // A fixed height sets the minimum and the maximum alike, which is why the click handlers read
    // maximumHeight() to learn the band's present height.
    fenetre_.GroupeAlarmes->setFixedHeight(hauteur);
    if (Options.TimerResize)
        Options.TimerResize();
}

void BandeauEtats::BoutonAlarmeClick()
{
    if (fenetre_.GroupeAlarmes->maximumHeight() != HauteurBandeauNormale)
        HauteurBandeau(HauteurBandeauNormale);
    ListesEtats().ListeEtatsVisible = false;
    AfficheListeAlarmes();
}

void BandeauEtats::BoutonEtatCamClick()
{
    ListesEtats().ModeEtatsAffichage = false;
    AfficheListeEtatsEnreg();
    RafraichitListeEtats();
}

void BandeauEtats::BoutonEtatCamDblClick()
{
    if (!Lecteur().ModeLive || fenetre_.GroupeBoutons->isHidden())
        return;
    // Toggles 68 to 200 and 200 to 68; a band at some other height goes to 68 first.
    const bool normale = fenetre_.GroupeAlarmes->maximumHeight() == HauteurBandeauNormale;
    HauteurBandeau(normale ? HauteurBandeauAgrandie : HauteurBandeauNormale);
}

void BandeauEtats::ListeAlarmesDblClick()
{
    EffaceMarquesZones(NombreVoiesMosaique.load());
    if (Options.RafraichitListeAlarmes)
        Options.RafraichitListeAlarmes();
}

// The leading :: reaches the free function of the same name; unqualified, the name would find this
// member, which takes no argument.
void BandeauEtats::BoutonHistoriqueClick()
{
    ::BoutonHistoriqueClick(Options.TransfertHistorique);
}
