/*
 * Starts the viewer, runs its message loop and tears it down again. WinMain creates the bus and
 * goes through three stages in a fixed order: Prepare fills the shared state Visu(),
 * CreeFormesEtThreads builds the windows and threads and wires them to the bus, and Termine stops
 * the threads and frees the rest. The Programme object carries what was built from the second
 * stage to the third. An exception during the start or the loop leads straight to Termine, which
 * therefore has to cope with a Programme that is empty or half filled.
 */
#include "viewer/entree_visu.h"

#include <QApplication>
#include <array>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "controls/fenetres_ecran.h"
#include "platform/bus/bus.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/stop_threads.h"
#include "libs/recordings/protection_minutes.h"
#include "libs/store/verrou_ensemble.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/live/son/th_son.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/live/vignette.h"
#include "viewer/search/dialogues_magneto.h"
#include "viewer/shell/liens_recherche.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/donnees/diffusion_donnees.h"
#include "viewer/shell/donnees/fenetres_voie.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/shell/liens_recherche_zone.h"
#include "viewer/shell/lecture/outils_lecture.h"
#include "viewer/base/trace_visu.h"
#include "viewer/base/langue_locale.h"
#include "viewer/base/langues.h"
#include "libs/store/historique_visualisateur.h"
#include "libs/store/preparation_mots_de_passe.h"
#include "controls/fermeture_signal.h"
// Talk-back and the joystick.
#include "viewer/shell/voies/commandes_joystick.h"
#include "viewer/live/son/th_parler.h"

namespace {

constexpr int NombreVoiesAffichees = 16;

// Everything the run creates; the threads are stopped and joined before anything is freed.
struct Programme {
    // Passes bus messages on to the windows connected to messageRecu. As the first member it is
    // the first one freed when Termine assigns an empty Programme, so the windows freed after it
    // get no more messages from it.
    std::unique_ptr<zr8::bus::BusQt> busQt;
    std::unique_ptr<TLecteurPrincipale> lecteur;
    TVignette* vignette = nullptr; // a window of the main window's, which deletes it
    std::unique_ptr<TDConsigne> consigne;
    std::unique_ptr<TDRectangle> rectangle;
    std::unique_ptr<TDRechercheMagZone> rechercheZone;
    std::unique_ptr<TPhotoMagneto> photo;
    std::unique_ptr<TPublicite> publicite;
    std::unique_ptr<TDAlarmePlaque> alarmePlaque;
    std::unique_ptr<TDRechercheMagneto> rechercheMagneto;
    std::unique_ptr<TDAlarmesNetio> alarmesNetio;
    std::unique_ptr<TFenetreInfo> fenetreInfo;
    std::array<std::unique_ptr<TH_Son>, NombreVoiesAffichees> ThreadsSon;
    std::array<std::unique_ptr<Th_VisuAff>, NombreVoiesAffichees> ThreadsAffichage;
    std::unique_ptr<FenetresDonnees> fenetresDonnees;
    std::unique_ptr<Th_Parler> ThreadParler;
    std::unique_ptr<TH_Joystick> ThreadJoystick;
    std::unique_ptr<Th_Cpu_Visu> ThreadCpu;

    // Lists the threads to stop, without taking ownership. The start may have been cut short, so a
    // missing main window contributes nothing and null members are skipped. The pointers last only
    // as long as the members behind them, so the list is used before any reset.
    std::vector<zr8::WorkerThread*> threads() const
    {
        std::vector<zr8::WorkerThread*> liste = lecteur ? lecteur->ThreadsJeu() : std::vector<zr8::WorkerThread*>{};
        for (zr8::WorkerThread* t : {static_cast<zr8::WorkerThread*>(ThreadParler.get()),
                                     static_cast<zr8::WorkerThread*>(ThreadJoystick.get()),
                                     static_cast<zr8::WorkerThread*>(ThreadCpu.get())})
            if (t)
                liste.push_back(t);
        for (int voie = 0; voie < NombreVoiesAffichees; ++voie) {
            if (ThreadsSon[voie])
                liste.push_back(ThreadsSon[voie].get());
            if (ThreadsAffichage[voie])
                liste.push_back(ThreadsAffichage[voie].get());
        }
        return liste;
    }
};

// Joins the arguments with one space: {"A", "B"} gives "A B", and no argument gives an empty line.
// The boundaries between arguments are lost, so one that contains a space reads like two.
std::string LigneCommande(const std::vector<std::string>& arguments)
{
    std::string ligne;
    for (const std::string& argument : arguments)
        ligne += (ligne.empty() ? "" : " ") + argument;
    return ligne;
}

// Steps 1 to 12: everything that outlives the main window.
void Prepare(zr8::bus::Bus& bus, const std::vector<std::string>& arguments, const OptionsVisu& options)
{
    EtatVisualisateur& etat = Visu();
    AdressesLocales();
    etat.Messages = EnregistreMessages(bus);
    bus.openEndpoint();
    CreeSemaphores(options.Delais);
    etat.Dossiers = ConstruitDossiers(zr8::programFolder());
    const DossiersVisualisateur& d = etat.Dossiers;
    if (!ChoisitTableBrouillageProgramme(d.DossierBase))
        EcritLog("Table de brouillage des mots de passe invalide : table par d\xE9" "faut", 0);
    if (!ChoisitCleProtectionProgramme(d.DossierBase))
        EcritLog("Cl\xE9 de protection des enregistrements invalide : cl\xE9 par d\xE9" "faut", 0);
    PrepareHistoriqueVisualisateur(d.DossierDonnees, [](const std::string& texte) { EcritLog(texte, 0); });
    CreeDossiers({&d.DossierPub, &d.DossierPhotos, &d.DossierBoutons});
    // The look is read first because ChargeLangues takes its column from etat.Look; the locale
    // follows once the languages are loaded.
    LitApparence(d.DossierDonnees, etat);
    ChargeLangues(etat.Look.ColonneLangue, d.DossierBase);
    AppliqueLocaleLangue();
    const std::string ligne = LigneCommande(arguments);
    etat.Mots = LitMotsCommande(ligne, LitFichierDirectX(d.DossierBase));
    // No window of this process is connected to the bus yet. The pause holds up the whole start,
    // 1000 ms by default, so that the other viewers have time to stop before the data read below.
    if (etat.Mots.Unique) {
        bus.post(etat.Messages[MessageZr8::ARRET_DEMANDE], 0, 0);
        zr8::clock().sleepMs(options.AttenteUniqueMs);
    }
    if (etat.Mots.ModeDebug)
        EcritLog(ligne.empty() ? "PAs de ligne de commande" : ligne, 0);
    CreeDossiers({&d.DossierBase, &d.DossierDonnees, &d.DossierPlans, &d.DossierConsignes});
    // Lives until the function returns, so both reads below fall within its lifetime; they must
    // not be moved out of this scope. A text it reports is logged and the start goes on.
    const VerrouEnsemble ensemble(d.DossierDonnees);
    if (!ensemble.texte().empty())
        EcritLog(ensemble.texte(), 0);
    etat.Monitoring = LitMonitoring(d.DossierDonnees);
    LitEnregistreur(d.DossierDonnees, etat);
}

// Steps 13 to 16: the forms, the threads of the whole run and the data-source windows.
void CreeFormesEtThreads(Programme& p, zr8::bus::Bus& bus)
{
    QApplication::setApplicationName("Visualisateur");
    p.busQt = std::make_unique<zr8::bus::BusQt>(bus);
    OptionsLecteur options;
    options.Bus = &bus;
    p.lecteur = std::make_unique<TLecteurPrincipale>(options);
    p.lecteur->FormCreate();
    // The end of the session comes from the system, not from an operator: no question, no right.
    FermeSurSignal(p.lecteur.get(), [f = p.lecteur.get()] { f->FermeSansQuestion(); });
    // The thumbnail goes with the viewer: above it, never above other programs' windows.
    p.vignette = new TVignette(&bus, nullptr, p.lecteur.get());
    // The thumbnail is also the context object of the connection, so Qt drops the connection when
    // that window is deleted and the captured pointer is not used afterwards. The windows below
    // are connected in the same way.
    QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, p.vignette,
                     [v = p.vignette](quint32 id, quint32 w, quint32 l) {
                         v->ApplicationEvents1Message(id, w, l);
                     });
    p.vignette->FormCreate();
    p.consigne = std::make_unique<TDConsigne>();
    p.rectangle = std::make_unique<TDRectangle>();
    p.lecteur->Souris->UtiliseRectangle(p.rectangle.get());
    p.rechercheZone = std::make_unique<TDRechercheMagZone>();
    LieRechercheZone(*p.lecteur, *p.rectangle, *p.rechercheZone);
    p.photo = std::make_unique<TPhotoMagneto>();
    p.publicite = std::make_unique<TPublicite>();
    p.alarmePlaque = std::make_unique<TDAlarmePlaque>();
    p.rechercheMagneto = std::make_unique<TDRechercheMagneto>();
    LieRechercheMagneto(*p.lecteur, *p.rechercheMagneto);
    p.alarmesNetio = std::make_unique<TDAlarmesNetio>(p.lecteur.get(), &p.lecteur->ApplicationEvents1->Filtres);
    p.fenetreInfo = std::make_unique<TFenetreInfo>();
    // Each thread is created first and published under its pane number next, for panes 0 to 15.
    // Termine goes the other way round.
    for (int voie = 0; voie < NombreVoiesAffichees; ++voie) {
        p.ThreadsSon[voie] = std::make_unique<TH_Son>(false, voie);
        PublieSonVoie(voie, p.ThreadsSon[voie].get());
        p.ThreadsAffichage[voie] = std::make_unique<Th_VisuAff>(false, voie);
        PublieAffichageVoie(voie, p.ThreadsAffichage[voie].get());
    }
    p.fenetresDonnees = CreeFenetresDonnees();
    // The ticket windows read the dispatcher's and the playback threads' messages.
    FixeBusDonnees(&bus);
    // The lambda keeps a copy of the raw pointer, because the loop variable is a reference that
    // ends with its iteration.
    for (auto& caisse : p.fenetresDonnees->FenetresCaisses)
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, caisse.get(),
                         [f = caisse.get()](quint32 id, quint32 w, quint32 l) { f->ApplicationEvents1Message(id, w, l); });
    for (auto& omc : p.fenetresDonnees->FenetresCaissesOMC)
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, omc.get(),
                         [f = omc.get()](quint32 id, quint32 w, quint32 l) { f->ApplicationEvents1Message(id, w, l); });
    // The keypad and measures windows likewise.
    for (auto& clavier : p.fenetresDonnees->FenetresClaviers)
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, clavier.get(),
                         [f = clavier.get()](quint32 id, quint32 w, quint32 l) { f->ApplicationEvents1Message(id, w, l); });
    for (auto& mesures : p.fenetresDonnees->FenetresMesures)
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, mesures.get(),
                         [f = mesures.get()](quint32 id, quint32 w, quint32 l) { f->ApplicationEvents1Message(id, w, l); });
    p.ThreadParler = std::make_unique<Th_Parler>(false);
    BrancheParler(*p.lecteur);
    p.ThreadJoystick = std::make_unique<TH_Joystick>(false, OptionsJoystick{nullptr, {}, ActionsFenetreJoystick(*p.lecteur)});
    p.ThreadCpu = std::make_unique<Th_Cpu_Visu>(false);
    // Plain pointers to objects that Programme owns, so this has to come after all four are
    // created.
    p.lecteur->Formes = {p.fenetresDonnees.get(), p.rechercheMagneto.get(), p.publicite.get(), p.photo.get()};
    // The registered messages reach the main window's hook from now on.
    p.lecteur->ApplicationEvents1->Ecoute(*p.busQt);
    p.lecteur->TitresCommandes->Ecoute(*p.busQt);
    p.lecteur->ApplicationEvents1->Alarmes->Consigne = p.consigne.get();
    p.lecteur->ApplicationEvents1->AlarmePlaque = p.alarmePlaque.get();
    // The plate windows read the dispatcher's readings and jump to playback on this window;
    // "L1" re-places the plate alarm.
    for (auto& plaque : p.fenetresDonnees->FenetresPlaques) {
        plaque->Principale = p.lecteur.get();
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, plaque.get(),
                         [f = plaque.get()](quint32 id, quint32 w, quint32 l) { f->ApplicationEvents1Message(id, w, l); });
    }
    BrancheL1DblClick(*p.lecteur, *p.alarmePlaque);
    // The face window reads the dispatcher's recognitions; the data labels open a pane's windows.
    if (auto* face = p.fenetresDonnees->FenetreRecoFace.get())
        QObject::connect(p.busQt.get(), &zr8::bus::BusQt::messageRecu, face,
                         [face](quint32 id, quint32 w, quint32 l) { face->ApplicationEvents1Message(id, w, l); });
    BrancheFenetresDonnees(*p.lecteur);
    // The bookmark and comparison buttons and the pane menu's access to playback.
    LieOutilsLecture(*p.lecteur);
}

// No thread outlives what it uses: every stop byte is raised and every thread joined within a
// bounded wait; one that does not stop ends the process at once, without any destructor. The
// process's exit status is `statut` either way.
int Termine(Programme& p, zr8::bus::Bus& bus, const OptionsVisu& options, int statut)
{
    // The end flag is set even when the section could not be entered, so a failed entry does not
    // hold up the end. The result is kept because only a section that was entered may be left.
    const bool tenu = EntreSectionCritique() == 0;
    FinApplication = 1;
    if (tenu)
        QuitteSectionCritique();
    // Comes after the flag is raised, so that a thread that wakes finds FinApplication at 1
    // instead of going back to wait.
    ThreadVisu::ReveilleTous();
    // The delay covers all the threads together, 3000 ms by default. When it runs out, nothing in
    // `p` is freed, because a thread that still runs may be using it.
    if (!zr8::stopThreads(p.threads(), options.DelaiArretThreadsMs)) {
        EcritLog("Fin forcee : un thread ne s'est pas arrete", 0);
        bus.closeEndpoint();
        // _exit does not flush the C streams, so buffered output would be lost without this call.
        std::fflush(nullptr);
        _exit(statut);
    }
    p.ThreadParler.reset();
    p.ThreadJoystick.reset();
    p.ThreadCpu.reset();
    // The published pointer is cleared before its thread object is destroyed, so it never points
    // to a freed one. Slots that the start did not fill go through the same steps, as resetting an
    // empty pointer does nothing.
    for (int voie = 0; voie < NombreVoiesAffichees; ++voie) {
        PublieSonVoie(voie, nullptr);
        PublieAffichageVoie(voie, nullptr);
        p.ThreadsSon[voie].reset();
        p.ThreadsAffichage[voie].reset();
    }
    // Frees the remaining members in declaration order: the Qt adapter, the main window with its
    // thumbnail, then the dialogs and the data windows. The bus endpoint is still open at this
    // point.
    p = Programme{};
    ArreteDispatcheur();
    bus.closeEndpoint();
    FermeSemaphores();
    return statut;
}

} // namespace

int WinMain(const std::vector<std::string>& arguments, const OptionsVisu& options)
{
    zr8::PrepareEcranBureau();
    zr8::bus::Options optionsBus;
    optionsBus.trace = [](const std::string& ligne) { EcritLog(ligne, 0); };
    // Declared before `programme` and so destroyed after it, since the adapter and the windows
    // were given this bus.
    zr8::bus::Bus bus(TableSecoursBus(CopieTableMessages::Visualisateur), optionsBus);
    Programme programme;
    FinApplication = 0;
    try {
        Prepare(bus, arguments, options);
        CreeFormesEtThreads(programme, bus);
        programme.lecteur->show();
        QApplication::exec();
    } catch (...) {
        // An exception of the start skips the remaining steps and goes to the teardown.
    }
    // Reached after a normal end of the loop and after an exception alike. The status is
    // StatutFinApresPoussee when FermetureApresPoussee is set, otherwise 0, and it is worked out
    // before the teardown begins.
    return Termine(programme, bus, options, Lecteur().FermetureApresPoussee ? StatutFinApresPoussee : 0);
}
