// The log-in steps of the HTTP client: the JSON log-in that gives a session id, and the three
// requests of the SESSION kind that end on the camera's stream port.
#include <string>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/cycle_http.h"
#include "zozivezo/acquisition/http/reponses_camera.h"
#include "zozivezo/acquisition/http/requetes_http.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

// These waits are in milliseconds. The session pauses are slept through DortSaufArret, which tells
// loginJson and lisLigneSession when to give up, while the waits for data go to AttendDonnees.
constexpr int64_t AttenteReponseLoginMs = 500;
constexpr std::size_t TailleReponseLogin = 500;
constexpr int64_t PauseReconnexionMs = 250;
constexpr int64_t PauseSessionMs = 100;
constexpr int64_t AttenteSessionMs = 50;
constexpr std::size_t TailleLectureSession = 1500;
constexpr int64_t PauseApresSession2Ms = 400;
constexpr int32_t PortFluxSession = 8080;

} // namespace

// Returns false only when the request cannot be written or the stop comes during the pause after
// it. An answer without a sid still returns true and leaves IdentifiantSession as it was;
// RequeteFlux then chooses its form by whether that field is empty.
bool CycleHttp::loginJson()
{
    const std::string requete = RequeteLoginJson(TexteCamera(o_, o_.AdresseCamera), TexteCamera(o_, o_.Utilisateur),
                                                 TexteCamera(o_, o_.MotDePasse));
    if (!ecrit(requete)) {
        effaceIdentifiantSession();
        defaut(CodeEcritureLoginJson);
        pauseHorsPhoto(PauseApresDefautMs);
        return false;
    }
    if (!DortSaufArret(o_, PauseApresEcritureMs))
        return false;
    // One read of at most 500 bytes is made, so the sid has to stand in that first part of the
    // answer.
    if (socket_.isOpen() && AttendDonnees(socket_, AttenteReponseLoginMs) == 1) {
        std::string reponse(TailleReponseLogin, '\0');
        const long lus = zr8::receiveSome(socket_, reponse.data(), reponse.size());
        // A failed or closed read gives 0 or less and becomes an empty text, in which no sid is
        // found.
        reponse.resize(lus > 0 ? std::size_t(lus) : 0);
        const std::string sid = ExtraitIdentifiantSession(reponse);
        if (!sid.empty()) {
            // The lock covers the assignment alone, so no other user of the camera waits while the
            // network is read.
            VerrouCamera verrou(o_.IndexCamera);
            o_.IdentifiantSession = sid;
        }
    }
    ferme();
    DortSaufArret(o_, PauseReconnexionMs);
    connecte(o_.PortHttp); // a failure shows at the request's write
    return true;
}

// An empty result stands for every end without a value: stop, silence or a closed connection.
// sequenceSession tells them apart by testing the stop first and the silence next.
std::string CycleHttp::lisLigneSession()
{
    // The camera's answer is read until it gives its session value; a silent camera, the
    // thread's stop and the program's stop end the wait.
    std::string lecture(TailleLectureSession, '\0');
    while (socket_.isOpen() && !o_.Terminated()) {
        if (!DortSaufArret(o_, PauseSessionMs) || FinApplicationDemandee())
            break;
        const int pret = AttendDonnees(socket_, AttenteSessionMs);
        if (pret == 0) {
            if (silenceDepasse())
                break;
            continue;
        }
        const std::size_t place = std::min<std::size_t>(lecture.size(), std::size_t(PlaceReception(o_, 0)));
        // A failed wait is turned into -1 so that it takes the same closing path as a failed read.
        const long lus = pret < 0 ? -1 : zr8::receiveSome(socket_, lecture.data(), place);
        if (lus <= 0) {
            ferme(); // the camera has closed the connection
            break;
        }
        o_.HeureDerniereDonnee = HeureSecondes();
        const std::string ligne = ExtraitLigneSession(std::string_view(lecture.data(), std::size_t(lus)));
        if (!ligne.empty())
            return ligne;
    }
    return {};
}

bool CycleHttp::sequenceSession()
{
    {
        VerrouCamera verrou(o_.IndexCamera);
        // Cleared before the first request, so a sequence that fails later leaves no value of an
        // earlier session behind.
        o_.LigneSession.clear();
    }
    const std::string adresse = TexteCamera(o_, o_.AdresseCamera);
    if (!ecrit(RequeteKeepAlive(TexteCamera(o_, o_.CheminSession1), adresse, identifiants_))) {
        defaut(CodeEcritureSession);
        DortSaufArret(o_, PauseApresDefautMs);
        return false;
    }
    const std::string ligne = lisLigneSession();
    if (o_.Terminated() || FinApplicationDemandee())
        return false;
    // An empty value is a fault only after too long a silence. If the camera merely closed the
    // connection, the sequence goes on and the second request carries its path alone.
    if (ligne.empty() && silenceDepasse()) {
        defautSilence();
        return false;
    }
    {
        // RequeteFlux reads this field again for the third request, which is why the value is
        // stored and not just used here.
        VerrouCamera verrou(o_.IndexCamera);
        o_.LigneSession = ligne;
    }
    const std::string requete2 = RequeteSession(TexteCamera(o_, o_.CheminSession2), ligne, adresse, identifiants_);
    // A failure of the second request is not reported here; the connection to port 8080 below
    // decides the result.
    if (connecte(o_.PortHttp) && ecrit(requete2))
        DortSaufArret(o_, PauseApresSession2Ms);
    if (!connecte(PortFluxSession)) {
        defaut(CodeConnexionSession);
        DortSaufArret(o_, PauseApresDefautMs);
        return false;
    }
    return true;
}
