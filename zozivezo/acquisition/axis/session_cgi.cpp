/*
 * Runs one camera connection through the CGI library, from taking a slot to giving it back.
 * SessionCgi reserves the slot, Connecte opens the stream on it, and Lecture polls it, handing
 * received bytes to AjouteImage and serving state reports and PTZ between reads. Failures are left
 * in CodeDefaut and EnDefaut, and the result is Continuer in each case, so the loop starts another
 * cycle.
 */
#include <algorithm>
#include <string>

#include "libs/camera/ravizo.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/slots_cgi.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int64_t AttenteEchecMsSessionCgi = 500;
constexpr int64_t PauseTourMsSessionCgi = 1;
constexpr int ToursEntreFinApplication = 11;
constexpr int32_t SilenceMaxCgiS = 10;

// Sets the code before raising the fault and reporting it, then pauses so that a failing camera is
// not retried at once.
void EchecCgi(TH_RecupVideo& o, int32_t code)
{
    o.CodeDefaut = code;
    o.EnDefaut = 1;
    EnvoieEtat(&o, false);
    DortSaufArret(o, AttenteEchecMsSessionCgi);
}

int Connecte(TH_RecupVideo& o, int slot)
{
    try {
        const std::string adresse = TexteCamera(o, o.AdresseCamera);
        const std::string utilisateur = TexteCamera(o, o.Utilisateur);
        const std::string motDePasse = TexteCamera(o, o.MotDePasse);
        const std::string chemin = TexteCamera(o, o.CheminCgiMjpeg);
        return RAVIZO_Connect(slot, adresse.c_str(), o.PortHttp, utilisateur.c_str(), motDePasse.c_str(),
                              chemin.c_str()) < 0
                   ? DefautConnexionCgi
                   : 0;
    } catch (...) {
        // An exception becomes a fault code here, so SessionCgi still reaches the line that frees
        // the slot.
        return DefautAppelCgi;
    }
}

// Reads the stream until the thread stops, the program stops, the camera is no longer wanted,
// the connection is lost (then 500 ms) or nothing came for more than 10 s (fault 6).
void Lecture(TH_RecupVideo& o, int slot)
{
    // Starts the silence count at the connection, so a camera that never sends anything also times
    // out.
    o.HeureDerniereDonnee = HeureSecondes();
    for (int tour = 1; !o.Terminated(); ++tour) {
        zr8::clock().sleepMs(PauseTourMsSessionCgi);
        // Tested on rounds 11, 22 and so on, because FinApplicationDemandee takes the data lock.
        if (tour % ToursEntreFinApplication == 0 && FinApplicationDemandee())
            return;
        if (CameraInutile(&o))
            return;
        EnvoieEtat(&o, false);
        TraitePTZ(&o);
        // The smaller of the configured capacity and the real buffer size bounds the read, so it
        // cannot run past the buffer.
        const int n = RAVIZO_Read(slot, o.TamponReception.Donnees(),
                                  std::min(o.CapaciteReception.load(), o.TamponReception.Taille()));
        o.LongueurReception = n;
        if (n < 0) {
            DortSaufArret(o, AttenteEchecMsSessionCgi);
            return;
        }
        if (n > 0) {
            o.HeureDerniereDonnee = HeureSecondes();
            // AjouteImage sets AucuneImage from the picture count before its chunk. A first
            // picture therefore lowers it while the next chunk is added, and the fault clears on
            // the one after.
            if (!o.AucuneImage)
                o.EnDefaut = 0;
            AjouteImage(&o, o.TamponReception.Donnees(), n);
        } else if (HeureSecondes() - o.HeureDerniereDonnee > SilenceMaxCgiS) {
            VideTamponEntree(o);
            o.CodeDefaut = DefautSilenceCgi;
            o.EnDefaut = 1;
            EnvoieEtat(&o, false);
            return;
        }
    }
}

} // namespace

SuiteBoucle SessionCgi(TH_RecupVideo& o, const CycleCamera&)
{
    const int slot = PrendSlotCGI();
    o.SlotCgi = slot;
    if (slot < 0) {
        EchecCgi(o, DefautSlotCgi);
        return SuiteBoucle::Continuer;
    }
    if (const int code = Connecte(o, slot); code != 0) {
        // The slot is freed before EchecCgi sleeps, so another camera can take it during the wait.
        LibereSlotCGI(slot);
        EchecCgi(o, code);
        return SuiteBoucle::Continuer;
    }
    Lecture(o, slot);
    // Disconnects before freeing the slot; in the other order another camera could take it while
    // this connection is still open.
    RAVIZO_Disconnect(slot);
    LibereSlotCGI(slot);
    return SuiteBoucle::Continuer;
}
