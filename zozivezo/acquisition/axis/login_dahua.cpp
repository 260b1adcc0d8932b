/*
 * Opens a camera's Dahua SDK session, initialising the SDK first if no thread has done so.
 * LoginDahua claims the initialisation through a process-wide flag, checks that flag again
 * afterwards, then logs in and keeps the handle in SessionDahua. Failures go to the history, and
 * the waits around the calls end early when the thread is told to stop.
 */
#include <atomic>
#include <string>

#include "libs/ptz_sdk/ptz_sdk.h"
#include "platform/cp1252.h"
#include "zozivezo/acquisition/aleatoire.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_donnees.h"
#include "libs/store/historique.h"

namespace {

constexpr int32_t AttenteAleatoireMs = 2000;
constexpr int64_t AttenteFixeMs = 500;

// Process-wide, read and written under the data lock: one acquisition thread initialises the SDK.
std::atomic<uint8_t> sdkInitialise{0};

void RappelDeconnexion(int32_t, int32_t, int32_t, int32_t) {}

void Journal(const TH_RecupVideo& o, const char* texte)
{
    EcritHistorique("PTZ", 'E', "", GenreCamera, TexteCamera(o, o.LibelleCamera), zr8::ansi(texte));
}

void AttenteAleatoire(TH_RecupVideo& o)
{
    InitialiseAleatoire();
    // Waits from 500 to 2499 ms, as the draw goes from 0 to 1999.
    DortSaufArret(o, NombreAleatoire(AttenteAleatoireMs) + AttenteFixeMs);
}

void Initialise(TH_RecupVideo& o)
{
    AttenteAleatoire(o);
    if (CLIENT_Init(RappelDeconnexion, o.IndexCamera + 1) == 0) {
        {
            // Lowering the flag makes LoginDahua give up this time and lets a later call try the
            // initialisation again.
            VerrouDonnees verrou;
            sdkInitialise = 0;
        }
        Journal(o, "Problème init SDK");
    }
    DortSaufArret(o, AttenteFixeMs);
}

} // namespace

bool SdkDahuaInitialise()
{
    VerrouDonnees verrou;
    return sdkInitialise != 0;
}

void LoginDahua(TH_RecupVideo& o)
{
    bool etaitInitialise;
    {
        VerrouDonnees verrou;
        // Reads and raises the flag in one step, so of several threads arriving together only one
        // sees 0 and runs Initialise. The lock is released before the long waits that follow.
        etaitInitialise = sdkInitialise.exchange(1) != 0;
    }
    if (!etaitInitialise)
        Initialise(o);
    if (!SdkDahuaInitialise())
        return;
    AttenteAleatoire(o);
    const std::string adresse = TexteCamera(o, o.AdresseCamera);
    const std::string utilisateur = TexteCamera(o, o.Utilisateur);
    const std::string motDePasse = TexteCamera(o, o.MotDePasse);
    InfoEquipementSdk info{};
    int erreur = 0;
    o.SessionDahua = CLIENT_Login(adresse.c_str(), PortSdk, utilisateur.c_str(), motDePasse.c_str(), &info, &erreur);
    if (o.SessionDahua == 0)
        Journal(o, "Problème Login");
    DortSaufArret(o, AttenteFixeMs);
}
