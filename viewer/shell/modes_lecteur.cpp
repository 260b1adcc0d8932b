/*
 * Switches the main window between live viewing and playback. InitModeLive ends the playback
 * threads, empties the pane records and event windows, sets the controls, then applies the
 * remembered mosaic. InitModeMagneto sets the title, password and controls, stops the panes,
 * rebuilds the cameras and puts the playback position at hour 0 of today. Both call BasculeThreads
 * last, so the new thread set starts on state that is already turned over. The two paths share the
 * Live(), Lecteur() and Visu() state, and the pane records are written here through
 * SousVerrouVoie.
 */
#include "viewer/shell/modes_lecteur.h"

#include <QLayout>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/bascule_threads.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/etats/listes_etats.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/base/trace_visu.h"
#include "viewer/shell/arbre/choix_mosaique.h"

// A Qt layout leaves hidden widgets out of its minimum size, so the answer depends on what is
// shown at the moment of the call. A group without a layout counts as 0, which leaves just the
// look's extra height.
int HauteurAlarmesMagneto(const TLecteurPrincipale& form)
{
    const QLayout* disposition = form.GroupeAlarmes->layout();
    const int besoin = disposition ? disposition->totalMinimumSize().height() : 0;
    return besoin + LookVisu().AugmentationBandeauMagneto;
}

namespace {

// Bound of the loops that redraw panes; the loops that clear records run to NombreVoies instead.
constexpr int NombreVoiesEcranMode = 16;
constexpr int HauteurAlarmesLive = 68;
constexpr int MosaiqueMagneto = 5;
constexpr std::size_t LargeurMotDePasse = 20;
// Recorder record byte: the recordings are protected by a password.
constexpr std::size_t OctetEnregistrementsProteges = 4093;
constexpr int64_t AttenteVoiesMagnetoMs = 100;

void Montre(QWidget* fenetre, bool visible)
{
    if (fenetre)
        fenetre->setVisible(visible);
}

// Unlike Montre, which skips an absent window, this dereferences each entry, so the lists must
// hold no null.
template <class Fenetres> void MontreTout(const Fenetres& fenetres, bool visible)
{
    for (const auto& fenetre : fenetres)
        fenetre->setVisible(visible);
}

// A zero first byte is enough to make both names empty C strings. VideVoieLive builds on this
// reset; the playback switch uses it alone and so leaves the event marks and counters as they are.
void VideVoie(FicheVoie& v)
{
    v.NomCamera[0] = '\0';
    v.NomSite[0] = '\0';
    v.VoieActive = 0;
    v.NumeroCamera = -1;
}

// The pane records of live mode start empty: no camera, no event, no counter.
void VideVoieLive(FicheVoie& v)
{
    VideVoie(v);
    v.MarqueMouvement = v.MarqueZone = 0;
    v.MarqueAlarme = v.CameraEnDefaut = v.FluxInterrompu = 0;
    v.EnregistrementEnCours = v.NouvelleDetectionAnalyse = 0;
    v.LiensCaisses.NombreCaisses = 0;
    // The displayed-rate list counts from the live start: a start at 0 would read about 0.
    v.CompteurImages = 0;
    v.DebutComptage = HorlogeComptageMs();
}

// Without the event windows the thread switch gets a value-initialised set of families, so callers
// need no null test.
FamillesDonnees FamillesModesLecteur(const TLecteurPrincipale& form)
{
    return form.Formes.Donnees ? form.Formes.Donnees->Familles : FamillesDonnees{};
}

// The camera table and tree, rebuilt with the flag that tells the tree code so.
void ReconstruitCameras()
{
    Live().ArbreEnConstruction = 1;
    InitBdd();
    RemplitArbreLecteur();
    Live().ArbreEnConstruction = 0;
}

// The presence of one file in the base folder picks the title. The error_code form of exists does
// not throw: an unreadable folder counts as a missing file and gives the plain title.
std::string TitreLive()
{
    std::error_code erreur;
    return std::filesystem::exists(Visu().Dossiers.DossierBase / "varnok.ini", erreur) ? "Solmarra by Varnok"
                                                                                        : "Monitoring";
}

// The local calendar day of the Modes() clock, so replacing that clock moves "today" as well. tm
// counts years from 1900 and months from 0: tm_year 124 with tm_mon 1 becomes February 2024.
std::chrono::year_month_day JourDuJour()
{
    const std::time_t maintenant = static_cast<std::time_t>(Modes().Maintenant());
    std::tm jour{};
    localtime_r(&maintenant, &jour);
    return std::chrono::year_month_day{std::chrono::year{jour.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(jour.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(jour.tm_mday)}};
}

// Steps 1 and 2 of the live switch: side windows away, every pane record emptied.
void VideEcranLive(TLecteurPrincipale& form)
{
    form.PanelMDP->hide();
    Montre(form.Formes.Publicite, false);
    Montre(form.Formes.Photo, false);
    form.FlagDessinerReperageBlanc->setChecked(false);
    form.FlagDessinerReperageNoir->setChecked(false);
    FenetresDonnees* donnees = form.Formes.Donnees;
    if (donnees)
        MontreTout(donnees->FenetresRepere, false);
    if (donnees)
        AspectCaisses(donnees->FenetresCaisses, true);
    if (donnees)
        for (auto& omc : donnees->FenetresCaissesOMC)
            omc->EffaceTicketOMC();
    if (donnees) {
        AspectClaviers(donnees->FenetresClaviers, true);
        AspectMesures(donnees->FenetresMesures, true);
    }
    if (donnees && donnees->FenetreRecoFace)
        donnees->FenetreRecoFace->VideListe();
    EcritLog("InitModeLive 1", 0);
    // All the records are emptied, but the measurement windows go in pairs for the first 16 panes:
    // pane 3 hides windows 3 and 19. A list that is not empty must therefore hold at least 32
    // windows, as the last index used is 15 + 16 = 31.
    for (int voie = 0; voie < NombreVoies; ++voie) {
        SousVerrouVoie(voie, VideVoieLive);
        if (donnees && voie < NombreVoiesEcranMode && !donnees->FenetresMesures.empty()) {
            donnees->FenetresMesures[voie]->hide();
            donnees->FenetresMesures[voie + NombreVoiesEcranMode]->hide();
        }
    }
    EcritLog("InitModeLive 2", 0);
}

// The playback look of the event windows: the plate and keypad windows wait hidden.
void FenetresDonneesMagneto(FenetresDonnees* donnees)
{
    if (!donnees)
        return;
    MontreTout(donnees->FenetresPlaques, false);
    AspectClaviers(donnees->FenetresClaviers, false);
    AspectMesures(donnees->FenetresMesures, false);
    AspectCaisses(donnees->FenetresCaisses, false);
    for (auto& omc : donnees->FenetresCaissesOMC)
        omc->EffaceTicketOMC();
    if (donnees->FenetreRecoFace)
        donnees->FenetreRecoFace->VideListe();
}

// The counterpart of ControlesMagneto: a control hidden or disabled for one mode has to be given
// back in the other. InitModeLive may still hide PanelDetection afterwards.
void ControlesLive(TLecteurPrincipale& form)
{
    const MotsCommande& mots = Visu().Mots;
    form.CaseTailleReelle->setChecked(false);
    // setChecked does not emit clicked, so the flag is written beside the box to keep the two in
    // step.
    Live().TailleReelle = 0;
    form.BoutonZozivezo->setVisible(!mots.ModeHeberge);
    form.BoutonLogon->setVisible(!Droits().AccesLibre);
    form.BoutonRecherche->hide();
    form.BoutonCalendrier->hide();
    form.FlagCycle->setEnabled(true);
    FermeVignette(form.Bus());
    form.BoutonMagneto->setVisible(!mots.SansStockage && !mots.SansMagneto);
    form.BoutonLive->hide();
    form.GroupeCmdMagneto->hide();
    form.PanelDetection->show();
    // The band keeps the tab chosen: a layout given back goes through here too.
    const bool etats = ListesEtats().ListeEtatsVisible;
    form.ListeAlarmes->setVisible(!etats);
    form.GroupeBoutons->show();
    form.ListeEtats->setVisible(etats);
    form.GroupeAlarmes->setFixedHeight(HauteurAlarmesLive);
    Lecteur().ModeLive = 1;
}

void ControlesMagneto(TLecteurPrincipale& form)
{
    form.CaseTailleReelle->setChecked(false);
    Live().TailleReelle = 0;
    form.BoutonZozivezo->hide();
    form.BoutonLogon->hide();
    form.BoutonRecherche->show();
    form.BoutonCalendrier->show();
    // Kept before InitModeMagneto applies its own mosaic. The field holds the mosaic in use at the
    // switch; the constant of the same name is the one playback opens with.
    Live().MosaiqueMagneto = Live().MosaiqueCourante;
    FermeVignette(form.Bus());
    // The casts give each element the type QWidget*; a braced list in a range-for needs one common
    // type.
    for (QWidget* cache : {static_cast<QWidget*>(form.BoutonMagneto), form.PanelDetection,
                           static_cast<QWidget*>(form.ListeAlarmes), form.GroupeBoutons,
                           static_cast<QWidget*>(form.ListeEtats)})
        cache->hide();
    form.BoutonLive->show();
    form.GroupeCmdMagneto->show();
    // Measured after the hiding and showing above, because the height counts the visible controls.
    form.GroupeAlarmes->setFixedHeight(HauteurAlarmesMagneto(form));
    Lecteur().ModeLive = 0;
}

void TitresVoies()
{
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
}

// Step 6 of the playback switch: the 16 panes emptied, their display reset, then their logo.
void VideVoiesMagneto()
{
    for (int voie = 0; voie < NombreVoiesEcranMode; ++voie) {
        SousVerrouVoie(voie, VideVoie);
        ReinitialiseVoie(voie, false);
    }
    // One wait between the two loops, not one per pane: 100 ms in all where a wait inside the loop
    // would add up to 1.6 s. It holds up the calling thread.
    zr8::clock().sleepMs(AttenteVoiesMagnetoMs);
    for (int voie = 0; voie < NombreVoiesEcranMode; ++voie)
        AfficheLogoVoie(voie);
    TitresVoies();
}

} // namespace

// One state for the process, built on the first call. The initialisers follow the field order of
// EtatModes: switch time, password, clock. Maintenant can be replaced, and both the playback start
// time and today's date follow it.
EtatModes& Modes()
{
    static EtatModes etat{0, {}, [] { return static_cast<int64_t>(std::time(nullptr)); }};
    return etat;
}

void InitModeLive(TLecteurPrincipale& form, int mosaique, bool reconstruit)
{
    // The playback threads end before the panes go live: a picture of a recording never reaches a
    // live pane.
    form.Jeux().ArreteMagneto();
    // The records are emptied before the title icons and the mosaic are redrawn, so nothing from
    // playback is left in them to show.
    VideEcranLive(form);
    AfficheIconesTitres();
    form.setWindowTitle(zr8::versQString(TitreLive()));
    Montre(form.Formes.Recherche, false);
    EcritLog("InitModeLive 3", 0);
    ControlesLive(form);
    EcritLog("InitModeLive 4", 0);
    if (reconstruit)
        ReconstruitCameras();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    // The titles are drawn after the mosaic choice, so they match the panes now laid out.
    ChoisitMosaique(Live().MosaiqueMemorisee, mosaique, 0);
    TitresVoies();
    EcritLog("InitModeLive 5", 0);
    form.BoutonComparer->hide();
    form.BoutonMasquer->show();
    // Runs after ControlesLive, which shows PanelDetection; done earlier, the hiding would be
    // undone. The quality and rate controls are shown when DirectXH264Seul is set and hidden
    // otherwise.
    if (Visu().Mots.ModeDirectX) {
        const bool h264 = Lecteur().DirectXH264Seul != 0;
        for (QWidget* reglage : {static_cast<QWidget*>(form.LabelQ), static_cast<QWidget*>(form.LabelF),
                                 static_cast<QWidget*>(form.QMjpeg), static_cast<QWidget*>(form.FMjpeg)})
            reglage->setVisible(h264);
        form.PanelDetection->hide();
    }
    EcritLog("InitModeLive 6", 0);
    form.Jeux().BasculeThreads(true, FamillesModesLecteur(form));
}

void InitModeMagneto(TLecteurPrincipale& form)
{
    EcritLog("InitModeMagneto", 0);
    const MotsCommande& mots = Visu().Mots;
    std::string titre;
    // TexteLangue answers 0 when it found the text; on another answer the window keeps its present
    // title.
    if (TexteLangue(28, titre) == 0)
        form.setWindowTitle(zr8::versQString(titre));
    Modes().DerniereBasculePublicite = Modes().Maintenant();
    // Cut to 20 bytes; a shorter password is kept whole. The copy is taken at the switch, so
    // typing in the box later does not change it here.
    Modes().MotDePasseMagneto = zr8::depuisQString(form.MotDePasse->text()).substr(0, LargeurMotDePasse);
    form.PanelMDP->setVisible(mots.ModeMultiSites || Lecteur().Enregistreur.octetA(OctetEnregistrementsProteges));
    form.BoutonComparer->setVisible(mots.EnregistreurLocal && !mots.ModeDirectX);
    form.BoutonMasquer->hide();
    FenetresDonneesMagneto(form.Formes.Donnees);
    ControlesMagneto(form);
    // The pane records lose their camera index before the table is rebuilt, so none keeps an index
    // into the old table.
    FermePTZEtVoies(form);
    ReconstruitCameras();
    RelanceVoies(0);
    VideVoiesMagneto();
    // The screen cycle stays off during playback; ControlesLive enables it again.
    form.FlagCycle->setEnabled(false);
    // The picker too: the midnight roll-over and the keypad's day steps go on from its day.
    if (form.Commandes)
        form.Commandes->Controle().FixeJour(JourDuJour());
    else
        FixeDateMagneto(TexteDateLecture(JourDuJour()));
    OublieJourneeChargee();
    ChoisitHeure(0, false, false);
    ChoisitMosaique(MosaiqueMagneto, 0, 0);
    // A negative answer gives no hour to mark, and the minute markers are then left alone.
    const int heure = AfficheJourneeMagneto(true);
    if (heure >= 0)
        ColoreMarqueursMinutes(heure);
    form.Jeux().BasculeThreads(false, FamillesModesLecteur(form));
}

// Without a bus no message is posted, but the panes are stopped all the same. Every record is made
// inactive first and the logos are drawn afterwards, for the 16 screen panes.
void FermePTZEtVoies(TLecteurPrincipale& form)
{
    if (zr8::bus::Bus* bus = form.Bus())
        bus->post(Visu().Messages[MessageZr8::FERME_PTZ], 0, 0);
    Live().PanneauPTZOuvert = 0;
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) {
            v.VoieActive = 0;
            v.IndexCamera = -1;
        });
    for (int voie = 0; voie < NombreVoiesEcranMode; ++voie)
        AfficheLogoVoie(voie);
}

void RetourTailleVoies(TLecteurPrincipale& form)
{
    form.CaseTailleReelle->setChecked(false);
    Live().TailleReelle = 0;
    if (SurfaceMosaique* surface = Surface())
        surface->AjusteTailleVoie(0);
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    // Starting a QTimer that is already running restarts its delay, so calls close together end in
    // one countdown from the last.
    form.TimerInitTaille->start();
}
