/*
 * Drives a camera's acquisition thread: start-up once, passes until a stop is seen or a client
 * ends the loop, then the end. A pass sends the state, checks for the program's stop and for an
 * unwanted camera, and only then picks a client and runs it until its connection is over.
 * Exceptions do not leave a pass; they become IssueCycle::Echec. Inactif is written under the data
 * lock and LongueurEntree under the camera lock.
 */
#include "zozivezo/acquisition/boucle_acquisition.h"

#include <optional>

#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/flux_push.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/vidage_analyse.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/acquisition/verrou_donnees.h"

namespace {

constexpr int64_t AttenteDemarrageMs = 800;
constexpr int64_t PauseCycleMs = 1;
constexpr int64_t PauseInutileMs = 100;
constexpr int64_t PauseApresEchecMs = 500;
constexpr int32_t TypeMp4Push = 13;  // "CGI_RTP"
constexpr int32_t TypePtzGanz = 26;  // one zoom-out at start
constexpr int32_t TypePtzDahua = 24; // Dahua SDK log-in before the RTSP session

// Runs a step whose failures are swallowed.
template <typename F>
void sansEchec(F etape)
{
    try {
        etape();
    } catch (...) {
    }
}

void fixeInactif(TH_RecupVideo& o, uint8_t valeur)
{
    VerrouDonnees verrou;
    o.Inactif = valeur;
}

bool fluxPousseBoucle(const TH_RecupVideo& o)
{
    return o.FamilleFlux == FamilleMpeg4 && o.TypeMp4 == TypeMp4Push;
}

bool cameraVoulue(const TH_RecupVideo& o)
{
    return !CameraInutile(&o) && !TexteCamera(o, o.AdresseCamera).empty();
}

// Nobody wants the camera: its buffers are emptied and the object shows it is idle.
void metAuRepos(TH_RecupVideo& o)
{
    {
        // The inner block releases the camera lock before fixeInactif takes the data lock, so this
        // function does not hold both at once.
        VerrouCamera verrou(o.IndexCamera);
        o.LongueurEntree = 0;
        VideTamponAnalyseObjet(o);
        o.NombreCopiesAnalyse = 0;
    }
    fixeInactif(o, 1);
}

SuiteBoucle lanceClient(TH_RecupVideo& o, const ClientsCamera& clients, ClientCamera client, const CycleCamera& cycle)
{
    if (client == ClientCamera::Rtsp) {
        // Cleared here for RTSP only; the Axis sessions clear the photo request themselves.
        o.DemandePhoto = 0;
        if (o.AvecPtz && o.TypePtz == TypePtzDahua)
            clients.loginDahua(o);
    }
    return clients[client](o, cycle);
}

// A failure that escaped the client: code 23, and the acquisition is switched off until the
// settings window asks for the camera again.
void echecNonTraite(TH_RecupVideo& o)
{
    {
        VerrouCamera verrou(o.IndexCamera);
        o.LongueurEntree = 0;
    }
    // The fault is recorded before EnvoieEtat, so the state is sent with it already set.
    o.CodeDefaut = CodeDefautNonTraite;
    o.EnDefaut = 1;
    EnvoieEtat(&o, false);
    ArreteAcquisition(&o);
    DortSaufArret(o, PauseApresEchecMs);
}

// Steps up to the choice of the client; nothing when the cycle ends there.
std::optional<IssueCycle> prepareCycle(TH_RecupVideo& o, CycleCamera& cycle)
{
    // Keeps the loop from spinning when passes end at once, as they do with SansClient.
    zr8::clock().sleepMs(PauseCycleMs);
    EnvoieEtat(&o, false);
    if (FinApplicationDemandee())
        return IssueCycle::Arret;
    EnvoieNoticesClients(&o);
    if (!cameraVoulue(o)) {
        metAuRepos(o);
        DortSaufArret(o, PauseInutileMs);
        return IssueCycle::Inutile;
    }
    fixeInactif(o, 0);
    // Taken again on each wanted pass, so changed credentials apply from the next connection.
    cycle.identifiants = IdentifiantsCamera(o);
    // Restarted before the connection, so that idle time since the last data is not counted
    // against it.
    o.HeureDerniereDonnee = HeureSecondes();
    return std::nullopt;
}

} // namespace

void DemarreAcquisition(TH_RecupVideo& o)
{
    fixeInactif(o, 0);
    DortSaufArret(o, AttenteDemarrageMs);
    o.HeureDerniereDonnee = HeureSecondes();
    o.EnDefaut = 1;
    o.CodeDefaut = CodeDefautDemarrage;
    o.SignalerAnalyse = 0;
    o.AucuneImage = 1;
    // A port that cannot be opened does not prevent the thread from starting.
    if (fluxPousseBoucle(o))
        sansEchec([&] { OuvrePortPush(&o); });
    o.HeureDemarrage = HeureSecondes();
    o.HorlogeDemarrage = zr8::clock().nowMs();
    if (o.TypePtz == TypePtzGanz) {
        VerrouCamera verrou(o.IndexCamera);
        o.DemandePTZ.DemandeZoomArriere = 1;
    }
}

IssueCycle CycleAcquisition(TH_RecupVideo& o, const ClientsCamera& clients)
{
    CycleCamera cycle;
    try {
        if (auto fin = prepareCycle(o, cycle))
            return *fin;
    } catch (...) {
        // A failure during preparation only ends the pass. Fault 23 and the switch-off are kept
        // for failures while a client is chosen or run.
        return IssueCycle::Echec;
    }
    try {
        const ClientCamera client = ChoisitClient(o);
        if (client == ClientCamera::Aucun)
            return IssueCycle::SansClient;
        // Connexion also covers a session that failed: an Axis call returning non-zero sets its
        // own fault code, yet its session still returns Continuer.
        return lanceClient(o, clients, client, cycle) == SuiteBoucle::FinBoucle ? IssueCycle::FinBoucle
                                                                                : IssueCycle::Connexion;
    } catch (...) {
        // The handler is wrapped too, so a second failure inside it cannot escape and end the
        // thread.
        sansEchec([&] { echecNonTraite(o); });
        return IssueCycle::Echec;
    }
}

void TermineAcquisition(TH_RecupVideo& o)
{
    fixeInactif(o, 1);
    if (fluxPousseBoucle(o))
        sansEchec([&] { ArretFluxCGI(&o); });
}

void BoucleAcquisition(TH_RecupVideo& o, const ClientsCamera& clients)
{
    DemarreAcquisition(o);
    // Terminated is tested only between passes, so a running client has to notice a stop by
    // itself. Inutile, SansClient and Echec lead to another pass.
    while (!o.Terminated()) {
        const IssueCycle issue = CycleAcquisition(o, clients);
        if (issue == IssueCycle::Arret || issue == IssueCycle::FinBoucle)
            break;
    }
    TermineAcquisition(o);
}
