/*
 * Keeps the fault fields of the camera object and carries out the reaction to a fault. suiteDe
 * turns a code into its reaction, DefautRtsp applies it step by step on the calling thread, and
 * DonneesRecues lifts the fault once data flows again.
 */
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"

#include "platform/clock.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

struct Suite {
    bool repeter;     // the fault is reported again while it lasts
    bool videTampon;  // TamponEntree is emptied
    int64_t attenteMs;
};

Suite suiteDe(int32_t code)
{
    switch (code) {
    case DefautSilenceFlux:
    case DefautSilence: return {true, true, 500};
    case DefautSocketUdp:
    case DefautPortUdp: return {true, false, 1500};
    // Other codes are not reported as repeating.
    default: return {false, true, 500};
    }
}

} // namespace

void DonneesRecues(TH_RecupVideo& objet)
{
    objet.HeureDerniereDonnee = HeureSecondes();
    if (!objet.AucuneImage)
        objet.EnDefaut = 0;
}

void VideTamponEntree(TH_RecupVideo& objet)
{
    // The length is reset under the lock; the bytes stay in place.
    VerrouCamera verrou(objet.IndexCamera);
    objet.LongueurEntree = 0;
}

void DefautRtsp(TH_RecupVideo& objet, int32_t code, const std::function<void()>& fermeConnexion)
{
    const Suite suite = suiteDe(code);
    objet.CodeDefaut = code;
    objet.EnDefaut = 1;
    // Both fault fields are set before this report.
    EnvoieEtat(&objet, suite.repeter);
    if (fermeConnexion)
        fermeConnexion();
    if (suite.videTampon)
        VideTamponEntree(objet);
    zr8::clock().sleepMs(suite.attenteMs);
}
