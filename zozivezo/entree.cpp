/*
 * Starts the settings program, runs its window and takes it down again. WinMain prepares the
 * shared state, the journal and the message bus; Execute then takes the single-instance lock,
 * loads the configuration, builds the window with its pages and stays in the Qt loop. Whether
 * Execute is refused, returns normally or throws, WinMain goes on to Termine, which stops the
 * threads before it frees the objects. Programme carries those objects from one step to the next,
 * so Termine has to cope with a start that stopped halfway and left some of them null.
 */
#include "zozivezo/entree.h"

#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "controls/fenetres_ecran.h"
#include "platform/bus/bus.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/instance_lock.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/stop_threads.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/pages/d_rectangle.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "zozivezo/pages/monitoring/form_monitoring.h"
#include "zozivezo/pages/recorder/form_record.h"
#include "zozivezo/pages/recorder/form_record_voies.h"
#include "zozivezo/pages/rectangle2.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "zozivezo/pages/plaque/form_plaque.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "zozivezo/pages/holidays/form_ferie.h"
#include "zozivezo/pages/planning/form_planning.h"
#include "zozivezo/pages/analyse/form_sensor.h"
#include "zozivezo/pages/analyse/form_tracking.h"
#include "zozivezo/pages/analyse/form_objet.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/alarms/form_destinataire.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"
#include "zozivezo/pages/points/form_acces.h"
#include "zozivezo/pages/points/form_mesures.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/ligne_commande.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"
#include "controls/fermeture_signal.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/form_ronde.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/window/decouverte/th_huatu.h"

namespace {

// How long the end of the program waits for its threads before it ends without them.
constexpr int64_t DelaiArretThreadsMs = 3000;
// Returned by the normal end and by the forced one alike, so the exit status does not tell them
// apart.
constexpr int StatutFin = 0;

// Everything the run creates, freed in reverse order once its threads have ended.
struct Programme {
    // First member, hence the last one destroyed: after a start refused below the lock, it is held
    // until the rest of the structure is gone.
    std::unique_ptr<zr8::InstanceLock> instanceUnique;
    std::unique_ptr<PipelineApercu> pipeline;
    std::unique_ptr<zr8::bus::BusQt> busQt;
    std::unique_ptr<TFormReglage> formReglage;
    std::unique_ptr<TDRectangle> dRectangle;
    std::unique_ptr<TRectangle2> rectangle2;
    // Installed elsewhere as a bare pointer. Termine withdraws that pointer but leaves the object
    // to this structure's destructor.
    std::unique_ptr<DessinFenetre> dessinApercu;

    // Gathers borrowed pointers for ArreteThreads. The owners must keep the threads alive until
    // that call returns, which is why Termine resets them only afterwards.
    std::vector<zr8::WorkerThread*> threads() const
    {
        // The pipeline is null when the start was refused before its creation; the list then
        // begins empty.
        std::vector<zr8::WorkerThread*> liste = pipeline ? pipeline->Threads() : std::vector<zr8::WorkerThread*>{};
        if (Plaques().ThreadPlaques)
            liste.push_back(Plaques().ThreadPlaques.get());
        for (zr8::WorkerThread* t : LesThreadsHuatu().Threads())
            liste.push_back(t);
        return liste;
    }
};

// The mere presence of modedebug.txt in the program folder turns the mode on; its content is not
// read.
void LitModeDebug()
{
    Etat().ModeDebug = 0;
    std::error_code ec;
    // With the error code, a failed lookup counts as "no file" instead of throwing, which matters
    // because WinMain calls this outside its try block.
    if (std::filesystem::exists(zr8::programFolder() / "modedebug.txt", ec)) {
        Etat().ModeDebug = 1;
        EcritTrace(zr8::ansi("mode debug activé"));
    }
}

// The end of every path: no thread outlives the program's own objects. A thread that does not
// stop in time makes the program end at once, without running any destructor.
int Termine(Programme& programme, zr8::bus::Bus& bus)
{
    // The plate engine this program started ends with it on every way out (a cancelled log-on
    // included): left running, it would hold the engine port.
    if (Plaques().ProcessusPlaques)
        Plaques().ProcessusPlaques->terminate();
    if (!ArreteThreads(programme.threads(), DelaiArretThreadsMs)) {
        EcritJournal(zr8::ansi("Fin forcée : un thread ne s'est pas arrêté"));
        // Closed by hand because _exit runs no destructor, that of the bus included.
        bus.closeEndpoint();
        // _exit does not flush the stdio buffers, so text still waiting in them would be lost
        // without this.
        std::fflush(nullptr);
        _exit(StatutFin);
    }
    // Withdrawn before the windows go, so that no drawing is sent to them through it while they
    // are being freed.
    InstalleDessinApercu(nullptr);
    // The form goes first: it was given plain pointers to the two rectangle windows and to the Qt
    // bus adapter, which therefore have to outlive it.
    programme.formReglage.reset();
    programme.dRectangle.reset();
    programme.rectangle2.reset();
    programme.busQt.reset();
    // After busQt, which was built on this bus.
    bus.closeEndpoint();
    programme.pipeline.reset();
    // This thread was in the list given to ArreteThreads, so it has ended by now and its object
    // can be freed.
    Plaques().ThreadPlaques.reset();
    Plaques().ProcessusPlaques.reset();
    return StatutFin;
}

// Steps from the single-instance lock to the end of the message loop; false when the start
// was refused.
bool Execute(Programme& programme, zr8::bus::Bus& bus, const std::vector<std::string>& arguments)
{
    zr8::InstanceLock::Result resultat;
    programme.instanceUnique = zr8::InstanceLock::tryAcquire("QuelvSetUp", resultat);
    // Only this result refuses the start; with any other one the program goes on.
    if (resultat == zr8::InstanceLock::Result::HeldElsewhere) {
        // Posted for the instance that holds the lock. The id comes from EnregistreMessageFocus,
        // which WinMain calls beforehand.
        bus.post(uint32_t(Etat().MessageZozivezoGetFocus), 0, 0);
        return false;
    }
    if (!VerifieRepertoires())
        return false;
    // Placed after the lock, so that a second start, refused above, leaves the deferred actions
    // alone.
    SupprimeActionsDifferees();
    // Given as a function and not as a value: the address is read from the settings at each call
    // and follows their later changes.
    InstalleCorrections([] { return Etat().Reglages.AdresseIpLocale; });
    if (!ChargeConfigurationProgramme())
        return false;
    // The tables are read only once the configuration load has been accepted, since the engine
    // port and the preview's first camera come from them.
    const TablesParametres& tables = Tables();
    DemarreMoteurPlaques(tables.ParametresEnregistreurs[0].PortMoteurPlaques(), Etat().ModeLimite != 0);
    programme.pipeline = std::make_unique<PipelineApercu>(tables.ParametresCameras[0]);
    Etat().UtilisateurConnecte = 0;
    QApplication::setApplicationName("Zozivezo");
    // A failure here is traced and nothing more: the window opens all the same.
    if (!bus.openEndpoint())
        EcritTrace("bus: " + bus.error());
    programme.busQt = std::make_unique<zr8::bus::BusQt>(bus);
    programme.formReglage = std::make_unique<TFormReglage>(programme.busQt.get(), arguments);
    // The registrations need the form's Hote, so they follow its creation, and they come before
    // show(). The recipients page, for one, hands over only a function that builds it; its widgets
    // are not made here.
    EnregistrePageCamera(*programme.formReglage->Hote);
    EnregistrePageMonitoring(*programme.formReglage->Hote);
    programme.dessinApercu = std::make_unique<DessinFenetre>();
    InstalleDessinApercu(programme.dessinApercu.get());
    EnregistrePageEnregistreur(*programme.formReglage->Hote);
    EnregistrePageVoies(*programme.formReglage->Hote);
    EnregistrePageUtilisateur(*programme.formReglage->Hote);
    EnregistrePageCaisse(*programme.formReglage->Hote);
    EnregistrePagePlaque(*programme.formReglage->Hote);
    EnregistrePageStockage(*programme.formReglage->Hote);
    EnregistrePageFerie(*programme.formReglage->Hote);
    EnregistrePagePlanning(*programme.formReglage->Hote);
    EnregistrePageSensor(*programme.formReglage->Hote);
    EnregistrePageTracking(*programme.formReglage->Hote);
    EnregistrePagePeripherique(*programme.formReglage->Hote);
    EnregistrePageDestinataire(*programme.formReglage->Hote);
    EnregistrePageEnvoiAlarme(*programme.formReglage->Hote);
    EnregistrePageEnvoiAlarmeGene(*programme.formReglage->Hote);
    EnregistrePageAcces(*programme.formReglage->Hote);
    EnregistrePagesMesuresRecoFace(*programme.formReglage->Hote);
    {
        // The callback given to the import menu keeps a reference to the form. It stays valid
        // through the message loop, as the form is freed only in Termine.
        TFormReglage& f = *programme.formReglage;
        // "Importer un fichier" closes the plates' submenu of the File menu.
        AjouteMenuImportPlaques(f.findChild<QMenu*>("MenuPlaques"), nullptr, &f, [&f] { f.RemplitArbre(0); });
    }
    EnregistrePageRonde(*programme.formReglage->Hote);
    EnregistrePagePlanningPtz(*programme.formReglage->Hote);
    // The hook belongs to the class, not to one page object, so it can be filled before any device
    // page exists.
    TFormPeriphIO::OuvreLibellesES() = OuvreLibellesES;
    EnregistrePagePlan(*programme.formReglage->Hote);
    EnregistrePageTelecommande(*programme.formReglage->Hote);
    EnregistrePageObjet(*programme.formReglage->Hote);
    EnregistrePageCirculation(*programme.formReglage->Hote);
    EnregistrePagePlaques(*programme.formReglage->Hote);
    EnregistrePageBackup(*programme.formReglage->Hote);
    programme.dRectangle = std::make_unique<TDRectangle>();
    programme.rectangle2 = std::make_unique<TRectangle2>();
    // The form receives plain pointers; Programme remains the owner of both windows.
    programme.formReglage->FixeSelecteursZone(programme.dRectangle.get(), programme.rectangle2.get());
    // Nobody is there to answer the save question of a signalled end: the window closes as its
    // auto-close does.
    FermeSurSignal(programme.formReglage.get(), [f = programme.formReglage.get()] { f->FermeSansQuestion(); });
    programme.formReglage->show();
    QApplication::exec();
    // Released as soon as the loop ends, before Termine waits for the threads. An exception from
    // the loop skips this line and leaves the release to Programme's destructor.
    programme.instanceUnique.reset();
    return true;
}

} // namespace

// Has to run before Execute, which posts this id when another instance holds the lock.
void EnregistreMessageFocus(zr8::bus::Bus& bus)
{
    Etat().MessageZozivezoGetFocus = int32_t(bus.registerName("QuelvoZr8WM_ZOZIVEZO_GETFOCUS"));
}

bool ArreteThreads(const std::vector<zr8::WorkerThread*>& threads, int64_t delaiMs)
{
    // The flag is raised inside the critical section when it can be entered, and raised all the
    // same when it cannot, so that a failed entry does not prevent the stop. The section is left
    // only if it was entered.
    const bool tenu = reglages::EntreSectionCritique() == 0;
    Etat().FlagFinApplication = 1;
    if (tenu)
        reglages::QuitteSectionCritique();
    // The wait starts after the section has been left; a thread that needs the section to finish
    // can still get it.
    return zr8::stopThreads(threads, delaiMs);
}

int WinMain(const std::vector<std::string>& arguments)
{
    zr8::PrepareEcranBureau();
    // The worker threads (the preview display among them) reach the windows through the Qt loop.
    zr8::installeExecutionFilPrincipalQt();
    EtatProgramme& etat = Etat();
    etat.ModeLimite = DemandeModeLimite(TexteLigneCommande(arguments)) ? 1 : 0;
    zr8::bus::Options options;
    options.trace = [](const std::string& ligne) { EcritTrace(ligne); };
    // Declared before programme and so destroyed after it: the Qt adapter held there refers to
    // this bus.
    zr8::bus::Bus bus({}, options);
    EnregistreMessageFocus(bus);
    etat.MemoMessagesCible = nullptr;
    LitModeDebug();
    // Set before the first journal entry, which is written a few lines below.
    etat.TailleMaxJournalKo = 1000;
    CreeSemaphores();
    etat.IndexVoieApercu = -1;
    EcritJournal(zr8::ansi("Début application"));
    // Built outside the try block, so that Termine still finds whatever the start had created when
    // an exception cut it short.
    Programme programme;
    try {
        // This entry is written only for a refused start, not after a normal end of the loop.
        if (!Execute(programme, bus, arguments))
            EcritJournal("Fin application");
    } catch (...) {
        // An exception during the start or the message loop ends the program quietly.
    }
    return Termine(programme, bus);
}
