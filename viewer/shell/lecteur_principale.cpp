/*
 * Runs the viewer's main window from construction to shutdown. The constructor creates the
 * controls and their helper objects and wires their callbacks; FormCreate then reads the settings,
 * chooses the drawing mode, and for a remote viewer may download the site data. A normal start
 * ends in TermineDemarrage, which arms TimerInit so that the deferred part runs once the event
 * loop turns. On closing, closeEvent asks FormCloseQuery for leave, then FormClose saves the state
 * and stops the threads. The state is shared through global accessors such as Visu, Lecteur, Live
 * and Droits, so the order of the steps matters.
 */
#include "viewer/shell/lecteur_principale.h"

#include "controls/fenetre_maximisee.h"
#include "viewer/shell/voies/commandes_titres.h"

#include "viewer/panes/bdd/arbre_bdd.h"
#include "viewer/live/arbre_cameras.h"
#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/shell/voies/plans_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/shell/voies/vue_voies.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/shell/voies/boutons_detection.h"
#include "viewer/shell/son_lecteur.h"
#include "viewer/shell/voies/titres_groupes.h"
#include "viewer/recordings/signets.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/caisses_lecteur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/choix_directx.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/boutons_film.h"
#include "viewer/shell/demarrage_differe.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecoute_configuration.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/base/fichiers_lecteur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/logon.h"
#include "viewer/shell/arbre/mosaiques_lecteur.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/shell/annexes/choix_camera_multisite.h"
#include "viewer/shell/annexes/resultats_choix.h"
#include "viewer/shell/alarmes/onglet_alarmes.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/voies/surfaces_lecteur.h"
#include "viewer/shell/telechargement/telechargements.h"
#include "viewer/base/textes_lecteur.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/historique.h"
#include "libs/store/reseau.h"

namespace {

// Byte of the recorder record: 0 binds the viewer to processors 0 to 3 outside multi-site mode.
constexpr std::size_t OctetSansAffinite = 4122;

// Each pair is a file in the Skins folder and the object name of the label that receives it.
const char* const ImagesSkins[][2] = {
    {"ModeleEtorON.bmp", "ModeleEtorON"},         {"ModeleEtorOFF.bmp", "ModeleEtorOFF"},
    {"ModelPoussoirOFF.bmp", "ModelPoussoirOFF"}, {"ModelPoussoirON.bmp", "ModelPoussoirON"},
    {"camera_repos.bmp", "ModelCamera"},          {"camera_alarme.bmp", "ModelCamera2"}};

int64_t Maintenant()
{
    return static_cast<int64_t>(std::time(nullptr));
}

std::vector<RectangleEcran> EcransQt()
{
    std::vector<RectangleEcran> ecrans;
    for (const QScreen* ecran : QGuiApplication::screens()) {
        const QRect r = ecran->geometry();
        // The order is top, left, width, height, not Qt's left first.
        ecrans.push_back({r.top(), r.left(), r.width(), r.height()});
    }
    return ecrans;
}

void FinImmediate()
{
    // _exit runs no destructors or exit handlers and does not flush stdio, so the open streams are
    // flushed by hand first.
    std::fflush(nullptr);
    _exit(0);
}

bool Oui(int numero)
{
    // Only an explicit yes counts: when the text is missing, MessageLangue gives ReponseAucune and
    // the result is false.
    return MessageLangue(numero, zr8::BoiteOuiNon) == zr8::ReponseOui;
}

} // namespace

TLecteurPrincipale::TLecteurPrincipale(OptionsLecteur options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options))
{
    setObjectName("LecteurPrincipale");
    setWindowTitle("Monitoring");
    CreeControlesLecteur(*this, *this);
    mosaiques_ = new MosaiquesLecteur(*this, *this);
    ArbreCameras = new ArbreLecteur(*this, *this, options_.Bus);
    // A chooser already installed is kept. The dialog reports through the shared Choix state, not
    // through its return value.
    if (!ArbreCameras->ChoixCameraMultiSite)
        ArbreCameras->ChoixCameraMultiSite = [this]() -> std::optional<std::pair<std::string, std::string>> {
            // Cleared before the dialog opens; otherwise a cancelled dialog would return the
            // camera chosen the time before.
            Choix().CameraChoisieValide = false;
            TDChoixCameraMultiSite dialogue(this);
            dialogue.exec();
            if (!Choix().CameraChoisieValide)
                return std::nullopt;
            return std::make_pair(Choix().SiteChoisi, Choix().CameraChoisie);
        };
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    BoutonLogon->OnClick = [this](QObject*) { BasculeLogon(*this); };
    horloge_.PlanningApplicable = [] {
        const DroitsVisu& d = Droits();
        // The schedule concerns an identified user whose record asks for it; free access is
        // exempt.
        return d.UtilisateurIdentifie && !d.AccesLibre && d.FicheUtilisateur.GestionPlanning();
    };
    horloge_.DansPlageHoraire = [] { return DansPlageHoraire(); };
    horloge_.BasculeLogon = [this] { BasculeLogon(*this); };
    TimerHorloge->start();
    // The playback controls; in playback mode the clock keeps their cursors on the position.
    Commandes = new CommandesMagneto(*this);
    // The film marks and the film export dialog.
    RelieBoutonsFilm(*this, this);
    connect(TimerHorloge, &QTimer::timeout, this, [this] {
        // The cursors follow only in playback; in live mode the tick does nothing here.
        if (!Lecteur().ModeLive)
            Commandes->TimerHorlogeMagneto();
    });
    // Options left empty get the real implementation, so a caller can supply its own monitor list
    // or process ending beforehand.
    if (!options_.Moniteurs)
        options_.Moniteurs = EcransQt;
    if (!options_.FinProcessus)
        options_.FinProcessus = FinImmediate;
    Lecteur().HeureDemarrage = Maintenant();
    tampons_.AlloueDepart();
    jeux_ = std::make_unique<JeuxThreads>(options_.Bascule);
    // The pane pictures and the MJPEG track bars.
    // An expired zone mark rebuilds the alarm list, as the message hook does.
    afficheur_ = std::make_unique<AfficheurGroupes>(ZoneVoies, this, [this] {
        // The message hook is created further down in this constructor, hence the test.
        if (ApplicationEvents1)
            ApplicationEvents1->Alarmes->RafraichitListeAlarmes();
    });
    // Set before the signals are connected, so these initial values do not run the change
    // handlers; FormCreate copies them to the live state itself.
    QMjpeg->setValue(3);
    FMjpeg->setValue(3);
    for (QSlider* curseur : {QMjpeg, FMjpeg})
        curseur->setToolTip("seuil");
    connect(QMjpeg, &QSlider::valueChanged, this, [this] { QMjpegChange(); });
    connect(FMjpeg, &QSlider::valueChanged, this, [this] { FMjpegChange(); });
    Son = new SonLecteur(CaseSonTempsReel, PanelAudio, this);
    surfaces_ = std::make_unique<SurfacesLecteur>(*this, Formes);
    surfaces_->Dimensionne = [this](int voie) { mosaiques_->AjusteTailleVoie(voie); };
    surfaces_->Publie();
    if (!options_.Bandeau.Reglage.QuitteBoucle)
        options_.Bandeau.Reglage.QuitteBoucle = [] { QCoreApplication::exit(0); };
    if (!options_.Bandeau.RafraichitListeAlarmes)
        options_.Bandeau.RafraichitListeAlarmes = [this] {
            if (ApplicationEvents1)
                ApplicationEvents1->Alarmes->RafraichitListeAlarmes();
        };
    Etats = new BandeauEtats(*this, options_.Bandeau);
    // Created after the status band and before the code below that needs its Alarmes member.
    ApplicationEvents1 = new CrochetMessages(*this, options_.Crochet);
    // The title bars of the panes and the motion display buttons.
    new TitresGroupes(ZoneVoies, this, ListeAlarmes);
    CreeBoutonsDetection(PanelDetection);
    if (!options_.CommandesPrincipales.FinProcessus)
        options_.CommandesPrincipales.FinProcessus = FinImmediate;
    CommandesPrincipales = new CommandesFenetre(*this, options_.CommandesPrincipales);
    Vue = new VueVoies(*this, EtatSouris);
    Souris = new SourisVoies(*this, EtatSouris, *Vue);
    // Placement of armed items and drops on the panes; the clock's tick over the plan shown.
    OptionsPlacement placement;
    placement.SelectionneRacinePlans = [this] {
        QTreeWidget* arbre = ArbreCameras->Tree;
        // Finds the plans root by its image number rather than by its position or text. If no
        // top-level item matches, the selection stays as it was.
        for (int i = 0; i < arbre->topLevelItemCount(); ++i)
            if (arbre->topLevelItem(i)->data(0, RoleImage).toInt() == ImageRacinePlans) {
                arbre->setCurrentItem(arbre->topLevelItem(i));
                return;
            }
    };
    Placement = new PlacementVoies(*this, placement);
    Souris->Options.SuiteRelachement = [this](int voie, int x, int y) { Placement->SuiteRelachement(voie, x, y); };
    // Takes the controls of Placement, so Placement must have been created before it.
    Horloge = new HorlogeVoies(*this, horloge_, Placement->Controles());
    TitresCommandes = new CommandesTitres(*this);
    Clavier = new CommandesAxe(*this, options_.Clavier);
    // The keypad's photo of a pane: the title bar's photo with the keypad flag set for the call.
    if (!Clavier->Options.PhotoVoieClavier)
        Clavier->Options.PhotoVoieClavier = [this](int voie) {
            // The photo code is shared with the title bar, and this flag is what marks the call as
            // coming from the keypad. It goes back to 0 at once so that the next title bar photo
            // is not taken for one.
            TitresCommandes->PhotoClavier = 1;
            TitresCommandes->PrendPhotoVoie(voie);
            TitresCommandes->PhotoClavier = 0;
        };
    // The plan outputs and buttons, and the plan an alarm brings up.
    Plans = new PlansVoies(*this, *Placement);
    // Joins two helpers, so it waits until both the hook and Plans exist.
    ApplicationEvents1->Alarmes->AffichePlanAlarme = [this](const std::string& nom) { Plans->TimerPCPlanTimer(nom); };
}

TLecteurPrincipale::~TLecteurPrincipale() = default;

namespace {
// Stores a slider position under the main critical section. If the section cannot be entered the
// atomic value is stored all the same, and the section is left only when it was really entered.
void SousVerrouPrincipal(std::atomic<int32_t>& valeur, int position)
{
    const bool tenu = EntreSectionCritique() == 0;
    valeur = position;
    if (tenu)
        QuitteSectionCritique();
}
} // namespace

// Both sliders publish their position to the live state through the same guarded store.
void TLecteurPrincipale::QMjpegChange() { SousVerrouPrincipal(Live().QualiteMjpeg, QMjpeg->value()); }
void TLecteurPrincipale::FMjpegChange() { SousVerrouPrincipal(Live().FluiditeMjpeg, FMjpeg->value()); }

void TLecteurPrincipale::FormCreate()
{
    // The numbered log steps let a blocked start be located, so keep each one next to the work it
    // marks.
    EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    const DossiersVisualisateur& d = etat.Dossiers;
    lecteur.HeureDemarrage = Maintenant();
    PoseTextesLecteur(*this);
    LanceDispatcheur(d.DossierBase, etat.Mots.MonitoringLocal, etat.Mots.ModeMultiSites);
    EcritLog("Etape 1a", 0);
    InitialiseEtatLive(static_cast<int32_t>(Maintenant()));
    ChargeCodesLeo();
    EcritLog("Etape 1b", 0);
    // The bookmark buttons are enabled only when at least one bookmark was loaded.
    if (ChargeSignets() > 0) {
        BoutonSignetSuivant->SetEnabled(true);
        BoutonSignetMoins->SetEnabled(true);
        BoutonSignetSuivant->setToolTip(zr8::versQString(TexteSignetSuivant()));
    }
    EcritLog("Etape 1c", 0);
    EcritLog("Etape 1d", 0);
    // Defaults first, then ApplyLook reads the file over them; in the opposite order the user's
    // look would be lost.
    DefautsApparenceLecteur(LookVisu());
    EcritLog("Etape 1e", 0);
    ApplyLook(*this);
    EcritLog("Etape 1f", 0);
    EnumereEcrans(options_.Moniteurs(), d.DossierBase);
    EcritLog("Etape 1g", 0);
    for (QCheckBox* tri : CasesTriArbre)
        tri->hide();
    EcritLog("Etape 2", 0);
    for (const auto& [fichier, image] : ImagesSkins) {
        QPixmap picture;
        // A picture that cannot be loaded leaves its label unchanged.
        if (picture.load(QString::fromStdString((d.DossierBase / "Skins" / fichier).string())))
            findChild<QLabel*>(image)->setPixmap(picture);
    }
    EcritLog("Etape 3", 0);
    LabelVersion->setText(QString("               \n%1").arg(VersionVisualisateur));
    // The sliders were set before their handlers were connected, so their values are copied here
    // once.
    Live().QualiteMjpeg = QMjpeg->value();
    Live().FluiditeMjpeg = FMjpeg->value();
    move(0, 0);
    // Must precede the address comparison, the processor test and the check for a missing
    // configuration, which all use what it reads.
    LitEnregistreurLecteur(d.DossierDonnees, lecteur, etat.PortServeur);
    // A server address equal to this machine's own means that the recorder is local, even if the
    // command line did not say so.
    if (!etat.Mots.EnregistreurLocal && etat.AdresseLocale == lecteur.AdresseServeur)
        etat.Mots.EnregistreurLocal = 1;
    LitTransmetteur(d.DossierDonnees, lecteur);
    if (!etat.Mots.ModeMultiSites && lecteur.Enregistreur.octetA(OctetSansAffinite) == 0)
        LieAuxQuatrePremiersProcesseurs();
    // True means the window is about to close itself, so the rest of the start is skipped.
    if (DemarreSansConfiguration())
        return;
    EcritLog("Etape 4", 0);
    // Decides the mode on which the image buffers, the zoom menu and the version label below
    // depend.
    ChoisitDirectX();
    EcritLog("Etape 5", 0);
    // The pane images are needed without DirectX, and also when DirectX serves H264 alone. Only
    // full DirectX goes without them.
    if (!etat.Mots.ModeDirectX || lecteur.DirectXH264Seul)
        tampons_.AlloueImagesVoies();
    if (etat.Mots.ModeDirectX)
        MenuZoom->setVisible(false);
    // Only a viewer away from the recorder listens for configuration pushes, and only when a port
    // is set. The settings and the closing callback are in place before listening begins.
    if (!etat.Mots.EnregistreurLocal && etat.PortConfiguration > 0) {
        UDPConfig = new EcouteConfiguration(this);
        UDPConfig->Reglages = options_.Poussee;
        UDPConfig->Fermeture = [this] { close(); };
        UDPConfig->Ecoute(etat.PortConfiguration);
    }
    EcritLog("Etape 6", 0);
    PrepareDisposition();
    // False means the process is ending. The default ending does not return, but a supplied one
    // may, so the start must stop here.
    if ((!etat.Mots.EnregistreurLocal || etat.Mots.ModeMultiSites) && !DemarrageClientDistant())
        return;
    if (etat.Mots.ModeMultiSites)
        LanceProgrammeLibre(d.DossierBase, "Vantorel.exe");
    EcritLog("Etape 8", 0);
    MenuChoixCamera->setVisible(etat.Mots.ModeMultiSites);
    FenetrePrete = 1;
    LabelVersion->setText(QString(etat.Mots.ModeDirectX ? "               \nDX-%1" : "               \n%1")
                              .arg(VersionVisualisateur));
    // PrepareDisposition cleared this flag, so it is set here only if a later step raised it. The
    // timer then fires after 10 ms and the normal end of the start is skipped.
    if (lecteur.ConfigurationAbsente) {
        ArmeTimerInit(10);
        return;
    }
    TermineDemarrage();
}

// Step 9: no recorder to talk to. On the recorder's own monitor the settings program opens and
// the window closes itself.
bool TLecteurPrincipale::DemarreSansConfiguration()
{
    const EtatVisualisateur& etat = Visu();
    // Multi-site mode needs no single recorder; otherwise both an address and a nonzero port are
    // required.
    if (etat.Mots.ModeMultiSites || (!Lecteur().AdresseServeur.empty() && etat.PortServeur != 0))
        return false;
    MessageLangue(168, zr8::BoiteOk);
    // Away from the recorder's own monitor the message is shown and the start still goes on.
    if (!etat.Mots.MonitoringLocal)
        return false;
    LanceProgrammeLibre(etat.Dossiers.DossierBase, "zozivezo");
    Lecteur().ConfigurationAbsente = 1;
    ArmeTimerInit(10);
    return true;
}

// Three sources in order: the command-line word, which forces DirectX for H264 alone, then the
// stored choice, and last a dialog when the stored choice gives no answer.
void TLecteurPrincipale::ChoisitDirectX()
{
    EtatVisualisateur& etat = Visu();
    if (etat.Mots.MotDXOUI) {
        etat.Mots.ModeDirectX = 1;
        Lecteur().DirectXH264Seul = 1;
        return;
    }
    if (auto choix = InterpreteChoixDirectX(LitFichierDirectX(etat.Dossiers.DossierBase))) {
        etat.Mots.ModeDirectX = choix->ModeDirectX;
        Lecteur().DirectXH264Seul = choix->DirectXH264Seul;
        return;
    }
    TDChoixDirectX question(this);
    question.exec();
}

// Step 12: the live layout of the controls.
void TLecteurPrincipale::PrepareDisposition()
{
    const MotsCommande& mots = Visu().Mots;
    CaseTailleReelle->setChecked(false);
    Live().TailleReelle = 0;
    BoutonZozivezo->setVisible(!mots.ModeHeberge);
    BoutonHistorique->setVisible(mots.EnregistreurLocal);
    BoutonEtatCam->setVisible(mots.EnregistreurLocal);
    BoutonLogon->setVisible(!Droits().AccesLibre);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* cache : {static_cast<QWidget*>(BoutonRecherche), static_cast<QWidget*>(BoutonCalendrier),
                           static_cast<QWidget*>(BoutonLive), GroupeCmdMagneto, static_cast<QWidget*>(ListeEtats)})
        cache->hide();
    // A first setting; TermineDemarrage decides again and also takes the lack of storage into
    // account.
    BoutonMagneto->setVisible(!mots.SansMagneto);
    PanelDetection->show();
    GroupeBoutons->show();
    ListeAlarmes->show();
    GroupeAlarmes->setFixedHeight(68);
    Lecteur().ConfigurationAbsente = 0;
}

// Step 13: a viewer that is not on the recorder's own PC, or a multi-site one. False when the
// process is ending.
bool TLecteurPrincipale::DemarrageClientDistant()
{
    EtatVisualisateur& etat = Visu();
    MenuParler->setVisible(false);
    if (etat.Mots.ModeHeberge)
        BoutonZozivezo->hide();
    BoutonEtatCam->hide();
    if (etat.Mots.ModeMultiSites) {
        BoutonHistorique->hide();
        // Only the horizontal position changes; each button keeps its own height in the window.
        BoutonChoixEcran->move(213, BoutonChoixEcran->y());
        BoutonChoixEcran->show();
        BoutonSauveEcran->move(317, BoutonSauveEcran->y());
        BoutonSauveEcran->show();
        ChargeSites();
    }
    // Direct mode skips the question. Without a download, by that mode or by a refusal, control
    // falls through to LitLiaison.
    if (!etat.Mots.ModeDirect && Oui(169)) {
        if (!TelechargeSite())
            return false;
        // The download may have replaced the recorder's files, so the record read earlier in
        // FormCreate is read again before the link speed is stored.
        LitEnregistreurLecteur(etat.Dossiers.DossierDonnees, Lecteur(), etat.PortServeur);
        EcritLiaisonLente(etat.Dossiers.DossierDonnees, Lecteur().LiaisonLente);
        return true;
    }
    LitLiaison();
    return true;
}

// The download asked at start; false when the process is ending.
bool TLecteurPrincipale::TelechargeSite()
{
    EtatVisualisateur& etat = Visu();
    if (etat.Mots.ModeMultiSites) {
        AfficheTelechargementMulti(this);
        ApplyLook(*this);
        // The site list was loaded before the download and is loaded again to take in what has
        // arrived.
        ChargeSites();
        return true;
    }
    // A hosted client logs on first; the download presents the pair to the recorder, whose
    // refusal ends the process as a cancelled log-on does.
    const bool heberge = etat.Mots.ModeHeberge;
    if (heberge && !IdentificationHebergee(*this))
        return FinSansQuestion();
    AfficheTelechargementSite(this);
    // The log-on result is looked at only after the download, because the recorder gives its
    // verdict during it.
    if (heberge && !Droits().ResultatIdentification)
        return FinSansQuestion();
    ApplyLook(*this);
    Lecteur().DonneesTelechargees = 1;
    return true;
}

// The process ends at once, without the closing question; false.
bool TLecteurPrincipale::FinSansQuestion()
{
    ArreteDispatcheur();
    // Set before ending, so that if a supplied FinProcessus closes the window instead of the
    // process, FormCloseQuery lets it through without asking.
    Lecteur().FermetureSansQuestion = 1;
    options_.FinProcessus();
    return false;
}

// The link speed of "reseau.adsl", asked (text 170) and stored when the file cannot be read.
void TLecteurPrincipale::LitLiaison()
{
    const std::filesystem::path& donnees = Visu().Dossiers.DossierDonnees;
    if (auto lente = LitLiaisonLente(donnees)) {
        Lecteur().LiaisonLente = *lente;
        return;
    }
    // Yes to the question means a fast link. A no, or a missing text, is stored as slow.
    Lecteur().LiaisonLente = !Oui(170);
    EcritLiaisonLente(donnees, Lecteur().LiaisonLente);
}

// Steps 17 to 22: the normal end of the start.
void TLecteurPrincipale::TermineDemarrage()
{
    EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    std::string adresse;
    // When the name cannot be resolved the address stays as configured; a resolved one is cut to
    // the field's width.
    if (ResoudNomHote(lecteur.AdresseServeur, adresse))
        lecteur.AdresseServeur = adresse.substr(0, LargeurAdresseServeur);
    lecteur.ModeLive = 1;
    // The deferred start runs from the event loop, so 250 ms is the shortest delay, not an exact
    // one.
    ArmeTimerInit(250);
    EcritLog("Etape 9", 0);
    marqueurs_ = std::make_unique<MarqueursMinutes>(GroupeCmdMagneto, CurseurMagneto);
    Etats->AfficheListeAlarmes();
    for (TQJPanel* panneau : {PanelMosaiques, PanelAudio, PanelApparence})
        panneau->SetRollMode(rmRoll);
    Live().MosaiqueCourante = 0;
    for (const char* icone : IconesVoie) {
        // The icons of pane 1 serve as the model: the picture of "Rec1" is copied to "Rec2",
        // "Rec3" and so on.
        const auto* modele = ZoneVoies->findChild<QLabel*>(QString("%1%2").arg(icone).arg(1));
        for (int voie = 2; voie <= NombreVoiesEcran; ++voie)
            if (auto* copie = ZoneVoies->findChild<QLabel*>(QString("%1%2").arg(icone).arg(voie)))
                copie->setPixmap(modele->pixmap());
    }
    BoutonMagneto->setVisible(!etat.Mots.SansStockage && !etat.Mots.SansMagneto);
    raise();
    activateWindow();
    PlaceFenetre();
    if (etat.Mots.ModeDirectX) {
        // A DirectX failure is logged and the start goes on. The text is cut to 100 characters to
        // fit the line buffer.
        try {
            CreeGraphesDirectX(lecteur.DirectXH264Seul);
        } catch (const std::exception& e) {
            char ligne[160];
            std::snprintf(ligne, sizeof ligne, "DX Init : %.100s", e.what());
            EcritLog(ligne, 0);
        }
        EcritLog("DX Init: Etape 6", 0);
    }
}

// Step 21: "ecran.ini" first, else the monitor named by the start-up digit when it exists, else
// maximised.
void TLecteurPrincipale::PlaceFenetre()
{
    const EtatVisualisateur& etat = Visu();
    if (auto p = LitPlacementFenetre(etat.Dossiers.DossierBase)) {
        setGeometry(p->Gauche, p->Haut, p->Largeur, p->Hauteur);
        return;
    }
    const int n = etat.Mots.EcranDemarrage;
    // The digit counts from 1, so 2 takes Ecrans[1]. Zero, or a number above the monitors found,
    // falls through to the maximised window.
    if (n >= 1 && n <= Ecrans().NbEcrans) {
        const RectangleEcran& e = Ecrans().Ecrans[n - 1];
        setGeometry(e.Gauche, e.Haut, e.Largeur, e.Hauteur);
        return;
    }
    // Otherwise the window opens maximised, as the form is designed.
    zr8::OuvreMaximisee(*this);
}

void TLecteurPrincipale::ArmeTimerInit(int intervalleMs)
{
    TimerInit->setInterval(intervalleMs);
    // Starting a running timer restarts it, so the latest interval is the one that counts.
    TimerInit->start();
}

void TLecteurPrincipale::TimerInitTimer()
{
    DemarrageDiffere(*this);
}

bool TLecteurPrincipale::FormCloseQuery()
{
    // The tests go from strongest to weakest: a forced close passes at once, then the time range
    // applies, then the right to quit, and last the confirmation.
    if (Lecteur().FermetureSansQuestion)
        return true;
    if (!DansPlageHoraire()) {
        MessageLangue(165, zr8::BoiteOk);
        return false;
    }
    const DroitsVisu& droits = Droits();
    if (droits.AccesLibre || droits.FicheUtilisateur.DroitQuitter()) {
        if (!Oui(181))
            return false;
        // The text is in Latin-1, where \xEA is the circumflexed e. The escape ends at the t
        // because t is not a hexadecimal digit.
        EcritHistorique("Demande d'arr\xEAt d'application", 'V', UtilisateurCourant(), 0, "", "");
        return true;
    }
    // An identified user without the right to quit gets text 167; with nobody identified it is
    // 166.
    MessageLangue(droits.UtilisateurIdentifie ? 167 : 166, zr8::BoiteOk);
    return false;
}

void TLecteurPrincipale::FermeSansQuestion()
{
    // Set first, because close() delivers the close event before it returns.
    Lecteur().FermetureSansQuestion = 1;
    close();
}

// Saves first, then stops in stages: the panes are made inactive, the end flag is raised, and the
// threads are woken, with pauses in which they can react. Only then are the markers, the bus
// messages and the DirectX graphs dealt with.
void TLecteurPrincipale::FormClose()
{
    EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    ArreteDispatcheur();
    SauveSignets();
    // 1 only when the window is neither maximised nor minimised.
    Mosaique().FenetreNormale = !isMaximized() && !isMinimized() ? 1 : 0;
    if (!Mosaique().VueUniqueParEcran)
        OublieEcranTemporaire();
    // Live mode saves the screen, with an empty user name under free access; playback has its
    // reading stopped instead.
    if (lecteur.ModeLive)
        SauveEcranUtilisateur(this, Droits().AccesLibre ? std::string() : UtilisateurCourant(), true);
    else
        ArreteLecture();
    // A pane whose critical section cannot be entered is skipped rather than changed without it.
    for (int voie = 0; voie < NombreVoies; ++voie)
        if (EntreSectionCritiqueUnitaire(voie) == 0) {
            TableVoies[voie].VoieActive = 0;
            QuitteSectionCritiqueUnitaire(voie);
        }
    // The data windows may not have been created yet if the viewer closes early.
    if (Formes.Donnees)
        SauvePositionsCaissesLiees(Formes.Donnees->FenetresCaisses);
    zr8::clock().sleepMs(options_.AttenteFermetureMs);
    const bool tenu = EntreSectionCritique() == 0;
    // Raised even when the main section could not be entered, since the threads must see the end
    // in either case.
    FinApplication = 1;
    if (tenu)
        QuitteSectionCritique();
    // Comes after the flag, so that a sleeping thread finds it set when it wakes.
    ThreadVisu::ReveilleTous();
    zr8::clock().sleepMs(options_.AttenteFermetureMs);
    marqueurs_.reset();
    DiffuseFin();
    if (etat.Mots.ModeDirectX)
        ArreteGraphesDirectX();
    // Only a slow link to a single recorder gets the end-of-connection text; the call can hold the
    // closing up for its own delays.
    if (lecteur.LiaisonLente && !etat.Mots.ModeMultiSites)
        EnvoieFinConnexion(lecteur.AdresseServeur, etat.PortServeur, options_.FinConnexion);
}

void TLecteurPrincipale::DiffuseFin()
{
    // The bus is optional; without one nothing is announced.
    if (!options_.Bus)
        return;
    const IdsMessages& ids = Visu().Messages;
    // The recorder's own monitor announces FIN_DE_ENREG first, then DISPATCH_FIN goes out in both
    // cases.
    if (Visu().Mots.MonitoringLocal)
        options_.Bus->post(ids[MessageZr8::FIN_DE_ENREG], 0, 0);
    options_.Bus->post(ids[MessageZr8::DISPATCH_FIN], 0, 0);
}

void TLecteurPrincipale::closeEvent(QCloseEvent* evenement)
{
    // A close event after the first accepted one passes without a new question and without running
    // FormClose twice.
    if (ferme_) {
        evenement->accept();
        return;
    }
    if (!FormCloseQuery()) {
        evenement->ignore();
        return;
    }
    // Set before FormClose, so that a close event arriving during it takes the short path above.
    ferme_ = true;
    FormClose();
    evenement->accept();
}
