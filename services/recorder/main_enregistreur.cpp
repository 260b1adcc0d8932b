// The recorder stand-in, live side: serves the cameras of a root folder's configuration to the
// viewer until SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <optional>

#include "services/recorder/actions_poussees.h"
#include "services/recorder/alarmes_demo.h"
#include "services/recorder/cameras_servies.h"
#include "services/recorder/enregistrement_minutes.h"
#include "services/recorder/identification_hebergee.h"
#include "services/recorder/parler_camera.h"
#include "libs/store/preparation_mots_de_passe.h"
#include "services/recorder/serveur_enregistreur.h"
#include "libs/recordings/protection_minutes.h"

// Starts the parts in the order they depend on each other, then sleeps until a signal ends the
// run. Returns 2 for bad options, 1 when the journal, the configuration or a listening port fails,
// and 0 after a normal stop.
int main(int argc, char** argv)
{
    std::string erreur;
    const auto options = LitOptionsEnregistreur(std::vector<std::string>(argv + 1, argv + argc), erreur);
    if (!options) {
        std::fprintf(stderr, "zr8_recorder: %s", erreur.c_str());
        return 2;
    }
    // The signals that end the stand-in are taken by sigwait, in no thread's way.
    sigset_t fin;
    sigemptyset(&fin);
    sigaddset(&fin, SIGTERM);
    sigaddset(&fin, SIGINT);
    // Must come before any thread is started: threads inherit this mask, and one left with the
    // signals unblocked could receive SIGTERM and end the process before the orderly stop below.
    pthread_sigmask(SIG_BLOCK, &fin, nullptr);

    // Opened before the configuration is read, so that a configuration error can be written to it.
    JournalEnregistreur journal(options->journal);
    if (!journal.Ouvert()) {
        std::fprintf(stderr, "zr8_recorder: cannot write %s\n", options->journal.c_str());
        return 1;
    }
    const auto configuration = LitConfigurationEnregistreur(options->racine / "DONNEES", erreur);
    if (!configuration) {
        journal.Ecrit(erreur);
        std::fprintf(stderr, "zr8_recorder: %s\n", erreur.c_str());
        return 1;
    }
    if (!ChoisitTableBrouillageProgramme(options->racine))
        journal.Ecrit("invalid password scrambling table in zozivezo.INI: the default table is used");
    if (!ChoisitCleProtectionProgramme(options->racine))
        journal.Ecrit("invalid [Protection] key in zozivezo.INI: the default key is used");
    ParametresServeur parametres;
    parametres.adresse = options->adresse;
    // A port given on the command line wins over the configuration's.
    parametres.port = options->port.value_or(configuration->port);
    parametres.imagesParSeconde = options->imagesParSeconde;
    parametres.gardeMs = options->gardeMs;
    parametres.disques = options->disques;
    parametres.donnees = options->racine / "DONNEES";
    parametres.reception = options->racine / "RECEPTION";
    parametres.coupureSon = options->coupureSon;
    parametres.hostile = options->hostile;
    // The recording and the server both start from this one list.
    const std::vector<CameraServie> cameras = ChargeCamerasServies(*configuration, *options, journal);
    // Empty unless recording was asked for. It is declared before the callback that captures it by
    // reference and before the server that gets the callback, so it is destroyed after the server.
    std::optional<EnregistrementMinutes> enregistrement;
    // As a recorder, the stand-in follows the configuration a viewer pushes to it, recordings included.
    parametres.recharge = [&options, &journal, &enregistrement, recus = parametres.reception](
                              const std::vector<CameraServie>& actuelles) -> std::optional<std::vector<CameraServie>> {
        std::string pourquoi;
        // A push is read from RECEPTION, while the start read DONNEES. If it cannot be read,
        // nullopt is returned before any action runs or any camera changes.
        const auto poussee = LitConfigurationEnregistreur(recus, pourquoi);
        if (!poussee) {
            journal.Ecrit(pourquoi + ": the cameras stay as they were");
            return std::nullopt;
        }
        // The pushed actions run before the camera list is rebuilt; the pointer is null when
        // nothing is being recorded.
        ExecuteActionsPoussees(recus, *poussee, options->disques, journal, enregistrement ? &*enregistrement : nullptr);
        // The new list is made from the current cameras and the pushed configuration. The
        // recording gets the same list that is returned to the server, so that both follow the
        // same cameras.
        std::vector<CameraServie> suivies = RechargeCamerasServies(actuelles, *poussee, *options, journal);
        if (enregistrement)
            enregistrement->Suit(suivies);
        return suivies;
    };
    // Recording starts before the server, whose pushes it follows.
    if (options->enregistre) {
        enregistrement.emplace(cameras,
                               ReglagesEnregistrement{options->disques, options->imagesParSeconde,
                                                      static_cast<std::size_t>(options->minutesGardees)},
                               journal, zr8::clock());
        enregistrement->Demarre();
    }
    ServeurEnregistreur serveur(parametres, cameras, journal, zr8::clock());
    if (!serveur.Demarre()) {
        std::fprintf(stderr, "zr8_recorder: cannot listen on %s:%d\n", parametres.adresse.c_str(), parametres.port);
        return 1;
    }
    std::optional<ParlerCamera> parler;
    if (options->portParler) {
        // The journal's folder also serves the talk-back. A journal given as a bare file name has
        // an empty parent path, hence the "." for the current folder.
        const auto dossier = options->journal.parent_path();
        parler.emplace(ParlerCamera::IdentifiantsCameras(parametres.donnees), dossier.empty() ? "." : dossier, journal);
        if (!parler->Demarre(parametres.adresse, *options->portParler)) {
            std::fprintf(stderr, "zr8_recorder: cannot listen for talk-back on port %d\n", *options->portParler);
            return 1;
        }
    }
    std::optional<AlarmesDemo> alarmes;
    // Needs a delay above zero and at least one camera, since the first camera's label is used.
    // The delay is widened to 64 bits before it is turned into milliseconds: 30 s gives 30000.
    if (options->alarmesApresS > 0 && !configuration->cameras.empty()) {
        alarmes.emplace(static_cast<uint16_t>(configuration->portDispatcheur), configuration->cameras[0].libelle,
                        int64_t{options->alarmesApresS} * 1000, zr8::clock());
        alarmes->Demarre();
    }
    std::printf("zr8_recorder listening on %s:%u\n", parametres.adresse.c_str(), serveur.Port());
    if (parler)
        std::printf("zr8_recorder talk-back on %s:%u\n", parametres.adresse.c_str(), parler->Port());
    // Output to a pipe or a file is buffered, and the process is about to wait: without the flush,
    // a program that started it could not read the ports yet.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&fin, &signal);
    journal.Ecrit("stopping");
    // The server stops before the recording because its reload callback uses the recording.
    serveur.Arrete();
    if (parler)
        parler->Arrete();
    if (enregistrement)
        enregistrement->Arrete();
    return 0;
}
