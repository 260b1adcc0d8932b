/*
 * Runs a worker thread that connects to the engine, serves requests over that connection and
 * connects again after a failure. Execute waits out the start delay, then loops: connect,
 * sertConnexion, close. Within a connection, attendRequete takes a request from the shared slot,
 * sertConnexion frames and sends it, and litReponse stores the answer when one is awaited. Pauses
 * are cut into short slices, so a stop request is noticed quickly between network calls.
 */
#include "zozivezo/pages/th_plaques.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/tcp_io.h"
#include "libs/store/etat_programme.h"
#include "libs/store/trace_coupee.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LongueurHoteMax = 50;
constexpr size_t LongueurTexteEchecMax = 100;
constexpr int64_t TrancheSommeilMs = 10;
constexpr int64_t PauseAvantConnexionMs = 50;
constexpr int64_t PauseApresEchecMs = 1000;
constexpr int64_t PauseApresEchecConnecteMs = 500;
constexpr int64_t DelaiConnexionMs = 5000;
constexpr int64_t DelaiEmissionMs = 5000;
constexpr int AttenteDonneesMs = 50;

std::string echecLecture(const std::string& cause)
{
    return zr8::ansi("Echec lecture réponse (") + cause.substr(0, LongueurTexteEchecMax) + ")";
}

} // namespace

fs::path FichierLogPlaque() { return zr8::programFolder() / "Plaque.log"; }

void EcritLogPlaque(const std::string& texte) { EcritTraceCoupee(FichierLogPlaque(), texte); }

TH_Plaques::TH_Plaques(bool suspended, int32_t port, const std::string& hote, int64_t delaiDemarrageMs,
                       const ClePlaques& cle)
    : hote_(hote.substr(0, LongueurHoteMax)), port_(port), delaiDemarrageMs_(delaiDemarrageMs),
      cle_(CleCorrigee(cle))
{
    EcritLogPlaque("Construction Thread");
    // Started last, since Execute may run at once and reads the members set above.
    if (!suspended)
        Start();
}

TH_Plaques::~TH_Plaques()
{
    Terminate();
    // The thread must have ended before this body returns: Execute uses socket_ and emplacement_,
    // which are destroyed right after it.
    while (!WaitFor(1000)) {
    }
    EcritLogPlaque("Destruction Thread");
}

bool TH_Plaques::actif() const { return !Terminated() && !Etat().FlagFinApplication; }

bool TH_Plaques::dort(int64_t ms)
{
    // Sleeps in slices to notice a stop: 25 ms becomes 10, 10 and 5. With 0 it only reports
    // whether to go on.
    for (int64_t reste = ms; reste > 0 && actif(); reste -= TrancheSommeilMs)
        zr8::clock().sleepMs(std::min(reste, TrancheSommeilMs));
    return actif();
}

void TH_Plaques::quitteConnexion(const std::string& trace, int64_t pauseMs)
{
    socket_.close();
    EcritLogPlaque(trace);
    dort(pauseMs);
}

// Idle on the open connection: the request flag looked at every 10 ms. Nothing when the
// thread stops or the engine closes the connection.
std::optional<RequetePrise> TH_Plaques::attendRequete()
{
    while (dort(TrancheSommeilMs) && !socket_.closedByPeer()) {
        if (emplacement_.RequeteEnAttente())
            if (auto requete = emplacement_.Prend())
                return requete;
    }
    return std::nullopt;
}

// Reads the answer until it is whole (or 100 bytes) and stores it. False when the connection
// was left: a read failure, the engine closing it, or a poster that stopped waiting (the
// answer, if it comes later, must not become the answer of the next request).
bool TH_Plaques::litReponse()
{
    std::string reponse;
    while (actif()) {
        if (emplacement_.Perimee()) {
            quitteConnexion(echecLecture(zr8::ansi("demande abandonnée")), 0);
            return false;
        }
        const int pret = zr8::waitReadable(socket_, AttenteDonneesMs);
        // No data within 50 ms: back to the top, to look again for a stop or an abandoned request.
        if (pret == 0)
            continue;
        char tampon[LongueurReponseMax];
        // Cleared so that an older error is not reported as the cause; still 0 after a failure, it
        // gives the "socket fermée" text.
        errno = 0;
        // Asks only for what fits: with 60 bytes held out of 100, at most 40 more.
        const long lus = pret < 0 ? -1 : zr8::receiveSome(socket_, tampon, LongueurReponseMax - reponse.size());
        if (lus <= 0) {
            const std::string cause = lus == 0    ? zr8::ansi("connexion fermée par le moteur")
                                      : errno == 0 ? zr8::ansi("socket fermée")
                                                   : std::string(std::strerror(errno));
            quitteConnexion(echecLecture(cause), PauseApresEchecConnecteMs);
            return false;
        }
        reponse.append(tampon, size_t(lus));
        if (reponse.size() < LongueurReponseMax && !LitReponsePlaque(reponse).Complete)
            continue;
        EcritLogPlaque(zr8::ansi("Réponse Plaque"));
        if (emplacement_.StockeReponse(reponse))
            return true;
    }
    return false;
}

void TH_Plaques::sertConnexion()
{
    while (auto requete = attendRequete()) {
        EcritLogPlaque(zr8::ansi("Requête Plaque"));
        const std::string trame = TramePlaque(requete->Texte, int64_t(std::time(nullptr)), cle_);
        if (!zr8::sendAll(socket_, trame.data(), trame.size(), DelaiEmissionMs)) {
            quitteConnexion(zr8::ansi("Echec émission requête"), PauseApresEchecConnecteMs);
            return;
        }
        EcritLogPlaque(zr8::ansi("Requête émise"));
        if (requete->AttenteReponse && !litReponse())
            return;
    }
}

void TH_Plaques::Execute()
{
    if (!dort(delaiDemarrageMs_))
        return;
    EcritLogPlaque(zr8::ansi("Début thread"));
    while (dort(PauseAvantConnexionMs)) {
        // Checked before the cast to 16 bits, which would turn 65616 into port 80.
        const bool portValide = port_ > 0 && port_ <= 65535;
        if (!portValide || !socket_.connect(hote_, uint16_t(port_), DelaiConnexionMs)) {
            EcritLogPlaque("Echec Connexion");
            dort(PauseApresEchecMs);
            continue;
        }
        EcritLogPlaque(zr8::ansi("Connecté"));
        connecte_ = true;
        try {
            sertConnexion();
        } catch (...) {
            // An exception ends only this connection; the thread lives on and connects again.
            quitteConnexion(zr8::ansi("Echec général"), PauseApresEchecConnecteMs);
        }
        // Needed when sertConnexion returns because the engine closed or the thread stops, as
        // attendRequete leaves the socket open.
        socket_.close();
        connecte_ = false;
    }
    EcritLogPlaque("Fin thread");
}
