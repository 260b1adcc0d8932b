/*
 * Drives one HTTP camera cycle from connection to close. Execute runs deroule, which connects,
 * logs in where the camera needs it, writes the stream request and enters the read loop. Failures
 * go through defaut, which publishes the code, empties the input buffer and closes the socket; the
 * closed socket also ends the read loop.
 */
#include "zozivezo/acquisition/http/cycle_http.h"

#include <exception>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/requete_flux.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "libs/store/historique.h"

CycleHttp::CycleHttp(TH_RecupVideo& objet, std::string identifiants)
    : o_(objet), identifiants_(std::move(identifiants)), photo_(objet.PhotoCgi != 0)
{
}

void CycleHttp::Execute()
{
    try {
        deroule();
    } catch (const std::exception& e) {
        echecImprevu(e.what());
    } catch (...) {
        echecImprevu("exception");
    }
    ferme();
}

void CycleHttp::deroule()
{
    if (!connecte(o_.PortHttp)) {
        defaut(CodeConnexionHttp);
        pauseHorsPhoto(PauseApresDefautMs);
        return;
    }
    // A session identifier kept from an earlier cycle skips the log-in; the failure paths that
    // clear it force a new one.
    if (o_.LoginPost && TexteCamera(o_, o_.IdentifiantSession).empty() && !loginJson())
        return;
    if (o_.FamilleFlux == FamilleMjpeg && o_.TypeMjpeg == TypeMjpegSession && !sequenceSession())
        return;
    if (!ecrit(RequeteFlux(o_, identifiants_))) {
        effaceIdentifiantSession();
        defaut(CodeEcritureRequete);
        pauseHorsPhoto(PauseApresDefautMs);
        return;
    }
    boucleLecture();
    // In photo mode the next cycle may start at once, unless a slow-photo delay is set.
    if (!photo_)
        DortSaufArret(o_, PauseApresEcritureMs);
    else if (o_.PhotoLente && o_.DelaiPhotoLente > 0)
        DortSaufArret(o_, o_.DelaiPhotoLente);
}

void CycleHttp::echecImprevu(const std::string& message)
{
    journal("Erreur Caméra", message);
    effaceIdentifiantSession();
    defaut(CodeEchecHttp);
    pauseHorsPhoto(PauseApresLectureMs);
}

bool CycleHttp::connecte(int32_t port)
{
    socket_.close();
    // Checked before the cast to 16 bits, which would turn 65616 into port 80.
    if (port <= 0 || port > 65535)
        return false;
    const bool ouvert =
        socket_.connect(TexteCamera(o_, o_.AdresseCamera), uint16_t(port), DelaiFluxCameraMs);
    if (ouvert) {
        // The read loop measures the 30 s life of a pushed stream from here. The end-marker state
        // is reset because an FF from the old connection must not pair with a D9 from the new one.
        heureConnexionMs_ = zr8::clock().nowMs();
        finPhoto_.Reinitialise();
    }
    return ouvert;
}

bool CycleHttp::ecrit(std::string_view octets)
{
    return socket_.isOpen() && EnvoieRequete(socket_, octets);
}

void CycleHttp::defaut(int32_t code)
{
    // Code and flag are set before EnvoieEtat so that the state is sent with them in place.
    o_.CodeDefaut = code;
    o_.EnDefaut = 1;
    EnvoieEtat(&o_, false);
    {
        VerrouCamera verrou(o_.IndexCamera);
        o_.LongueurEntree = 0;
    }
    ferme();
}

bool CycleHttp::pauseHorsPhoto(int64_t ms)
{
    // Photo mode skips the sleep but still reports a stop request.
    return photo_ ? !o_.Terminated() : DortSaufArret(o_, ms);
}

void CycleHttp::effaceIdentifiantSession()
{
    VerrouCamera verrou(o_.IndexCamera);
    o_.IdentifiantSession.clear();
}

void CycleHttp::journal(const char* action, const std::string& message)
{
    EcritHistorique(zr8::ansi(action), 'E', "", GenreCamera, TexteCamera(o_, o_.LibelleCamera), message);
}

bool CycleHttp::silenceDepasse() const
{
    return HeureSecondes() - o_.HeureDerniereDonnee > SilenceMaxS;
}

void CycleHttp::defautSilence()
{
    effaceIdentifiantSession();
    defaut(CodeSilenceHttp);
    pauseHorsPhoto(PauseApresLectureMs);
}
