/*
 * Connects the main window's buttons, boxes, slider, popup menu and timers to handlers, and holds
 * the two free functions that switch between live display and playback. Going to playback saves
 * the user's display before the mode changes; coming back stops playback, loads the display under
 * the same name, then starts live mode. The handlers share process-wide state reached through
 * Droits(), Visu(), Live() and Lecteur(), while the widgets and most timers belong to the form.
 * Slider steps and window moves restart a timer, so a burst of them ends in a single piece of
 * work.
 */
#include "viewer/shell/commandes_fenetre.h"

#include <QEvent>
#include <QMenu>
#include <atomic>
#include <ctime>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/document.h"
#include "platform/folders.h"
#include "platform/user_settings.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/shell/annexes/choix_fichier.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/fichiers_ecran.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/etats/listes_etats.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/shell/annexes/relooking.h"
#include "libs/store/historique.h"
#include "libs/store/ini/fichier_ini.h"

namespace fs = std::filesystem;

namespace {

// The same height that CreeAlarmes gives the alarm band at creation; change both together, or the
// first click on "Affichage" resizes the band.
constexpr int HauteurOngletAffichage = 68;
constexpr int PremiereFenetreFond = 16; // windows 17 to 32: the backgrounds of the overlays

// The name of the screen files: the empty name in open access, else the login.
std::string NomEcran()
{
    // PasseEnMagneto saves and RetourLive loads under this name, so both reach the same file as
    // long as the rights have not changed in between.
    const DroitsVisu& d = Droits();
    return d.AccesLibre ? std::string() : d.FicheUtilisateur.Login();
}

void Journal(const char* action)
{
    // The action text is in Latin-1 bytes ("\xE9" for é), unlike the UTF-8 captions of the
    // widgets.
    EcritHistorique(action, 'V', UtilisateurCourant(), 0, "", "");
}

const fs::path& Base()
{
    return Visu().Dossiers.DossierBase;
}

FamillesDonnees Familles(const TLecteurPrincipale& form)
{
    // Without the data windows a default-built value is returned, so the caller needs no null
    // test.
    return form.Formes.Donnees ? form.Formes.Donnees->Familles : FamillesDonnees{};
}

// Removes (valeur empty) or writes the task manager policy value; errors are not reported.
void PolitiqueTaskmgr(const std::optional<std::string>& valeur)
{
    const auto fichier = zr8::userSettingsFile();
    if (!fichier)
        return;
    std::error_code erreur;
    // The folder may not exist yet, and saving needs it; a failure here is ignored like the
    // others.
    fs::create_directories(fichier->parent_path(), erreur);
    FichierIni ini(*fichier);
    // A file that cannot be read is left as it is, rather than saved again with this one key in
    // it.
    if (!ini.Lisible())
        return;
    // When SupprimeCle returns false the function leaves before Enregistre, so the file is not
    // rewritten for nothing.
    if (valeur)
        ini.EcritTexte(SectionPolitiqueSysteme, CleDisableTaskmgr, *valeur);
    else if (!ini.SupprimeCle(SectionPolitiqueSysteme, CleDisableTaskmgr))
        return;
    ini.Enregistre();
}

template <class Fenetres> void OpaciteCommandesFenetre(const Fenetres& fenetres, double alpha)
{
    // Indexes start at 0, so index 16 is window 17. Windows 1 to 16 keep their own opacity, and a
    // container of 16 windows or fewer is left untouched.
    for (std::size_t i = PremiereFenetreFond; i < fenetres.size(); ++i)
        fenetres[i]->setWindowOpacity(alpha);
}

} // namespace

void PasseEnMagneto(TLecteurPrincipale& form, bool journal)
{
    const DroitsVisu& d = Droits();
    if (!d.UtilisateurIdentifie && !d.AccesLibre) {
        if (journal)
            MessageLangue(166, zr8::BoiteOk);
        return;
    }
    // Saved before InitModeMagneto changes what is on screen; RetourLive loads this display back.
    SauveEcranUtilisateur(&form, NomEcran(), false);
    if (journal)
        Journal("Passage en Magn\xE9to");
    InitModeMagneto(form);
}

void RetourLive(TLecteurPrincipale& form, bool attendre)
{
    Live().VueAgrandie = 0;
    EtatAnalyse().PermissionEchantillon = 0; // a running re-analysis stops sampling
    Journal("Passage en Monitoring");
    if (form.CommandesPrincipales && form.CommandesPrincipales->Options.MasqueRectangleZone)
        form.CommandesPrincipales->Options.MasqueRectangleZone();
    // Playback is stopped before the controls are enabled again and before the user's display is
    // loaded, so that nothing is still playing when live mode starts.
    ArreteLecture();
    ControleMagneto* controle = ControleMagnetoCourant();
    if (controle)
        controle->ArreteLectureVoies();
    form.BoutonCalendrier->SetEnabled(true);
    form.CurseurMagneto->setEnabled(true);
    form.CurseurSecondes->setEnabled(true);
    // Ends unpaused from either state: running playback is toggled twice (paused, then running),
    // paused playback once. BasculePause therefore runs at least once in both cases.
    if (controle) {
        if (!controle->EnPause())
            controle->BasculePause();
        controle->BasculePause();
    }
    // 750 repeats the default of AttenteLiveMs, for a call made while the form has no
    // CommandesFenetre yet.
    if (attendre)
        zr8::clock().sleepMs(form.CommandesPrincipales ? form.CommandesPrincipales->Options.AttenteLiveMs : 750);
    // The display is loaded before InitModeLive, the same order as in BoutonChoixEcranClick, where
    // mosaic and panes are set before the mode starts.
    ChargeEcranUtilisateur(&form, NomEcran(), false);
    InitModeLive(form, 1, true);
}

// The form is the QObject parent and so deletes this object; the lambdas below keep a bare `this`.
CommandesFenetre::CommandesFenetre(TLecteurPrincipale& form, OptionsCommandes options)
    : QObject(&form), Options(std::move(options)), form_(form)
{
    form_.BoutonZozivezo->OnClick = [this](QObject*) { BoutonZozivezoClick(); };
    form_.BoutonMagneto->OnClick = [this](QObject*) { BoutonMagnetoClick(); };
    form_.BoutonLive->OnClick = [this](QObject*) { BoutonLiveClick(); };
    form_.BoutonAffichage->OnClick = [this](QObject*) { BoutonAffichageClick(); };
    form_.BoutonSauveEcran->OnClick = [this](QObject*) { BoutonSauveEcranClick(); };
    form_.BoutonChoixEcran->OnClick = [this](QObject*) { BoutonChoixEcranClick(); };
    form_.PanelMosaiques->OnClick = [this](QObject*) { PanelMosaiquesClick(); };
    form_.PanelApparence->OnClick = [this](QObject*) { PanelApparenceClick(); };
    // toggled also fires when code changes the box, not just on a user's click, so the handler
    // runs for a restored setting too.
    connect(form_.CbToujoursVisible, &QCheckBox::toggled, this, [this] { CbToujoursVisibleClick(); });
    connect(form_.cbFlagGestionJoystick, &QCheckBox::toggled, this, [this] { cbFlagGestionJoystickClick(); });
    form_.OpaciteLEO->setSingleStep(50);
    form_.OpaciteLEO->setPageStep(50);
    // Set before valueChanged is connected, so this starting value does not start TimerLEO.
    form_.OpaciteLEO->setValue(120);
    connect(form_.OpaciteLEO, &QSlider::valueChanged, this, [this] { OpaciteLEOChange(); });
    connect(form_.TimerLEO, &QTimer::timeout, this, [this] { TimerLEOTimer(); });
    connect(form_.TimerInitMonitoring, &QTimer::timeout, this, [this] { TimerInitMonitoringTimer(); });
    finDeplacement_.setSingleShot(true);
    // The delay is read once here; changing Options.FinDeplacementMs later has no effect on the
    // timer.
    finDeplacement_.setInterval(Options.FinDeplacementMs);
    connect(&finDeplacement_, &QTimer::timeout, this, [this] { FormEndDock(); });
    form_.installEventFilter(this);
    CreeMenus();
}

void CommandesFenetre::CreeMenus()
{
    QMenu* menu = form_.PopupMenu1;
    const std::pair<const char*, void (CommandesFenetre::*)()> actions[] = {
        {"TaskManager", &CommandesFenetre::askManager1Click},
        {"Explorer", &CommandesFenetre::Explorer1Click},
        {"Aide", &CommandesFenetre::AideClick},
        {"Clavier virtuel", &CommandesFenetre::Claviervirtuel1Click}};
    // `action` refers into the local table, which is gone when CreeMenus returns; the lambda keeps
    // its own copy of the member pointer.
    for (const auto& [texte, action] : actions)
        connect(menu->addAction(QString::fromUtf8(texte)), &QAction::triggered, this, [this, a = action] { (this->*a)(); });
    QAction* relooking = menu->addAction(QString::fromUtf8("Modification de l'aspect du visualisateur"));
    relooking->setObjectName("Relooking1");
    connect(relooking, &QAction::triggered, this, [this] { Relooking1Click(form_); });
    form_.GroupeBoutons->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point in the coordinates of GroupeBoutons, while popup expects screen
    // coordinates.
    connect(form_.GroupeBoutons, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& point) { menu->popup(form_.GroupeBoutons->mapToGlobal(point)); });
}

void CommandesFenetre::BoutonZozivezoClick()
{
    const MotsCommande& mots = Visu().Mots;
    // Three outcomes: the plate settings program, the settings timer, or text 175. A plate
    // administrator on a local recorder fails this first test but passes the next one, which
    // accepts EnregistreurLocal.
    if (Droits().FicheUtilisateur.AdministrerPlaques() && !mots.EnregistreurLocal) {
        Journal("Demande r\xE9glage plaques");
        LanceProgrammeLibre(Base(), "ZR8_ReglagePlaques");
        return;
    }
    if (mots.ModeMultiSites || mots.EnregistreurLocal || Lecteur().Enregistreur.ReglageDistant()) {
        // The mosaic on screen is remembered before the thumbnail and the search window are closed
        // and the settings timer starts.
        Live().MosaiqueMemorisee = Live().MosaiqueCourante;
        FermeVignette(form_.Bus());
        if (form_.Formes.Recherche)
            form_.Formes.Recherche->hide();
        form_.Etats->TimerReglage->start();
        return;
    }
    MessageLangue(175, zr8::BoiteOk);
}

void CommandesFenetre::BoutonMagnetoClick()
{
    // Outside the permitted hours the click does nothing and shows no message. PasseEnMagneto does
    // not test the hours itself, so the test belongs to its callers.
    if (DansPlageHoraire())
        PasseEnMagneto(form_, true);
}

void CommandesFenetre::BoutonLiveClick()
{
    if (!Visu().Mots.DemarrageMagneto) {
        RetourLive(form_);
        return;
    }
    // A viewer started in playback has no live display to go back to: playback and the dispatcher
    // are stopped first, then the process ends through the callback. Without a callback the window
    // stays open.
    ArreteLecture();
    ArreteDispatcheur();
    if (Options.FinProcessus)
        Options.FinProcessus();
}

bool CommandesFenetre::CommandeAdministrateur() const
{
    const DroitsVisu& d = Droits();
    // Shared condition of the task manager and explorer entries: single site, within hours, a real
    // login rather than open access, and the administrator right. The entries stay in the menu and
    // do nothing when it fails.
    return !Visu().Mots.ModeMultiSites && DansPlageHoraire() && !d.AccesLibre && d.FicheUtilisateur.DroitAdministrer();
}

void CommandesFenetre::askManager1Click()
{
    if (!CommandeAdministrateur())
        return;
    // The literal is cut after \xE2 because a hexadecimal escape takes all the hex digits that
    // follow, and the "c" of "ches" would be one of them.
    Journal("Utilisation du gestionnaire de t\xE2" "ches");
    std::error_code erreur;
    // The marker file tells that the policy is in force on this PC. Its state is kept in
    // `verrouille` so that the policy is written back exactly when it was lifted; an error counts
    // as no marker.
    const bool verrouille = fs::exists(Visu().Dossiers.DossierDonnees / "quelvo.sec", erreur);
    if (verrouille)
        PolitiqueTaskmgr(std::nullopt);
    LanceProgrammeLibre(Base(), "taskmgr");
    // The task manager needs time to start while the policy is lifted; written back at once, the
    // value could still block it.
    zr8::clock().sleepMs(Options.AttenteTaskmgrMs);
    if (verrouille)
        PolitiqueTaskmgr(std::string("1"));
}

void CommandesFenetre::Explorer1Click()
{
    if (!CommandeAdministrateur())
        return;
    Journal("Utilisation de l'explorateur");
    LanceProgrammeLibre(Base(), "explorer");
}

void CommandesFenetre::AideClick()
{
    const auto travail = zr8::workFolder();
    auto programme = zr8::openDocument(Base() / "Documents" / "zr8_visualisateur.pdf", Base(), travail ? *travail : fs::path());
    // The list takes ownership of the started program; a null result, when nothing was opened, is
    // not stored.
    if (programme)
        Lecteur().ProgrammesLances.push_back(std::move(programme));
}

void CommandesFenetre::Claviervirtuel1Click()
{
    const fs::path clavier = Base() / "clavier.bat";
    std::error_code erreur;
    // Needs a regular file with execute permission for this user; otherwise the entry does
    // nothing, without a message.
    if (!fs::is_regular_file(clavier, erreur) || ::access(clavier.c_str(), X_OK) != 0)
        return;
    const auto travail = zr8::workFolder();
    auto programme = std::make_unique<zr8::ChildProgram>(clavier, std::vector<std::string>{}, travail ? *travail : fs::path());
    if (programme->started())
        Lecteur().ProgrammesLances.push_back(std::move(programme));
}

void CommandesFenetre::CbToujoursVisibleClick()
{
    // Read first, because changing a window flag makes Qt hide the window; show() then brings back
    // a window that was visible and leaves a hidden one hidden.
    const bool visible = form_.isVisible();
    form_.setWindowFlag(Qt::WindowStaysOnTopHint, form_.CbToujoursVisible->isChecked());
    if (visible)
        form_.show();
}

void CommandesFenetre::cbFlagGestionJoystickClick()
{
    // The flag is a plain byte in the shared rights; the atomic store lets another thread read it
    // at the same moment, provided that it goes through an atomic_ref too.
    std::atomic_ref<uint8_t>(Droits().GestionJoystick).store(form_.cbFlagGestionJoystick->isChecked() ? 1 : 0);
}

void CommandesFenetre::BoutonAffichageClick()
{
    // setFixedHeight sets the minimum and maximum heights alike, so the maximum tells whether the
    // band already has the tab's height; the resize callback is then skipped.
    if (form_.GroupeAlarmes->maximumHeight() != HauteurOngletAffichage) {
        form_.GroupeAlarmes->setFixedHeight(HauteurOngletAffichage);
        if (form_.Etats->Options.TimerResize)
            form_.Etats->Options.TimerResize();
    }
    // The counts restart and the list mode is set before the list is filled and refreshed, so the
    // tab opens on rates measured from this click.
    RedemarreComptages(NombreVoiesMosaique.load(), HorlogeComptageMs());
    ListesEtats().ModeEtatsAffichage = true;
    form_.Etats->AfficheListeEtatsAffichage();
    form_.Etats->RafraichitListeEtats();
}

void CommandesFenetre::PanelMosaiquesClick()
{
    Mosaique().DernierChangementMosaique = static_cast<int64_t>(std::time(nullptr));
}

void CommandesFenetre::PanelApparenceClick()
{
    form_.TimerIniTLMDPanelFill->start();
}

void CommandesFenetre::OpaciteLEOChange()
{
    // start() restarts a running timer, so dragging the slider applies the opacity once, 250 ms
    // after the last step.
    form_.TimerLEO->start();
}

void CommandesFenetre::TimerLEOTimer()
{
    // Stopped by hand so that one change of the slider gives one pass, whatever the timer's own
    // repeat setting.
    form_.TimerLEO->stop();
    FenetresDonnees* donnees = form_.Formes.Donnees;
    if (!donnees)
        return;
    // The slider runs from 50 to 250, so alpha goes from about 0.20 to 0.98, and the starting 120
    // gives 0.47: the backgrounds neither vanish nor become fully opaque.
    const double alpha = form_.OpaciteLEO->value() / 255.0;
    const FamillesDonnees& f = donnees->Familles;
    if (f.CaissesPresentes || f.CaissesGenre2)
        OpaciteCommandesFenetre(donnees->FenetresCaisses, alpha);
    if (f.ClaviersPresents)
        OpaciteCommandesFenetre(donnees->FenetresClaviers, alpha);
    if (f.MesuresPresentes)
        OpaciteCommandesFenetre(donnees->FenetresMesures, alpha);
}

void CommandesFenetre::TimerInitMonitoringTimer()
{
    form_.TimerInitMonitoring->stop();
    // ModeRelance is read at the tick, not when the timer was started, so the last value set
    // before the tick counts.
    RelanceVoies(ModeRelance);
}

void CommandesFenetre::FormEndDock()
{
    if (!Familles(form_).MesuresPresentes || !Options.DimensionneFenetresMesures)
        return;
    for (int voie = 0; voie < VoiesMemoire; ++voie) {
        int32_t mesures = 0;
        // The count is copied out under the pane's lock and the callback runs after it, so
        // resizing windows does not hold the lock.
        SousVerrouVoie(voie, [&mesures](const FicheVoie& v) { mesures = v.MesuresLiees; });
        if (mesures > 0)
            Options.DimensionneFenetresMesures(voie);
    }
}

bool CommandesFenetre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == &form_ && evenement->type() == QEvent::Move)
        finDeplacement_.start();
    // The move is merely observed: the event still goes on to the form. Each move restarts the
    // timer, so FormEndDock runs once the window has been still for the set delay.
    return QObject::eventFilter(objet, evenement);
}

void CommandesFenetre::BoutonSauveEcranClick()
{
    std::string nom;
    if (!ChoisitFichierEcran(&form_, true, nom))
        return;
    const auto fichier = FichierEcranUtilisateur(Visu().Dossiers.DossierDonnees, nom, ".moz");
    // A name that gives no path and a failed write end in the same text 191.
    if (!fichier || !EcritEcranNomme(*fichier, Live().MosaiqueCourante, LignesVoiesEcran()))
        MessageLangue(191, zr8::BoiteOk);
}

void CommandesFenetre::BoutonChoixEcranClick()
{
    std::string nom;
    if (!ChoisitFichierEcran(&form_, false, nom))
        return;
    // The panes and the camera control are let go first, and the wait leaves them time to stop
    // before new cameras are put in their place.
    FermePTZEtVoies(form_);
    zr8::clock().sleepMs(Options.AttenteEcranMs);
    const auto fichier = FichierEcranUtilisateur(Visu().Dossiers.DossierDonnees, nom, ".moz");
    const auto ecran = fichier ? LitEcranNomme(*fichier) : std::nullopt;
    if (!ecran) {
        MessageLangue(190, zr8::BoiteOk);
        return;
    }
    EtatLive& live = Live();
    // A screen file may hold no mosaic, in which case the current one stays. Otherwise the
    // remembered mosaic is set too, so that a later return to it does not bring back the previous
    // screen's.
    if (ecran->Mosaique) {
        live.MosaiqueCourante = *ecran->Mosaique;
        live.MosaiqueMemorisee = *ecran->Mosaique;
    }
    // Must precede InitModeLive, which starts the live display on the panes memorised here.
    MemoriseVoies(ecran->Voies);
    InitModeLive(form_, 1, false);
    zr8::clock().sleepMs(Options.AttenteEcranMs);
    form_.TimerNettoie->start();
}
