/*
 * Runs one standard-kind session on the RTSP client. HoteZelaxis gives the client its buffers,
 * counters, track and stop flag, and ValeursDe fills in the connection values from the request.
 * What the client hands off goes to the caller's queue, and the way the session ended is
 * translated into one of the session results. The host lives for a single call, so its track and
 * memory do not pass from one session to the next.
 */
#include "libs/camera/session_zelaxis.h"

#include <exception>

#include "libs/camera/heure_camera.h"
#include "libs/camera/rtsp/client_rtsp.h"
#include "libs/camera/rtsp/defauts_rtsp.h"

namespace {

constexpr int32_t TailleTamponZelaxis = 524288;
constexpr int32_t StatutNonAutoriseZelaxis = 401;

// The session's side of the client: its stop, the buffer of its index, buffers and counters
// of its own.
class HoteZelaxis final : public HoteRtsp {
public:
    HoteZelaxis(const std::atomic<bool>& arret, FileUnites& sortie) : arret_(arret), sortie_(sortie) {}

    bool FinProgramme() const override { return arret_; }
    // With this and Termine fixed at false, the stop flag is the only reason to end that the host
    // gives the client.
    bool Inutile() const override { return false; }
    bool Termine() const override { return false; }
    // Runs the closing action and drops the code: the result is worked out from the IssueSession
    // the client returns.
    void Defaut(int32_t, const std::function<void()>& ferme) override { ferme(); }
    void DonneesRecues() override { compteurs_.heureDerniereDonnee = HeureSecondes(); }
    void Livre(const uint8_t* octets, int32_t n) override { sortie_.Ajoute(octets, std::size_t(n)); }

    CompteursRtsp Compteurs() override { return compteurs_.Vue(); }
    TamponRtsp Reception() override { return reception_.Vue(); }
    TamponRtsp Lecture() override { return lecture_.Vue(); }
    BlocsH264 Blocs() override { return blocs_.Vue(); }
    MemoireRtsp& Memoire() override { return memoire_; }
    std::string LigneSession() const override { return ligneSession_; }
    void ChoisitLigneSession(const std::string& ligne) override { ligneSession_ = ligne; }
    std::string Suivi() const override { return suivi_; }
    void ChoisitSuivi(const std::string& suivi) override { suivi_ = suivi; }

private:
    // The flag and the queue belong to the caller and must outlive the host.
    const std::atomic<bool>& arret_;
    FileUnites& sortie_;
    CompteursRtspPropres compteurs_;
    TamponRtspPropre reception_{TailleTamponZelaxis};
    TamponRtspPropre lecture_{TailleTamponZelaxis};
    BlocsH264Propres blocs_;
    MemoireRtsp memoire_;
    std::string ligneSession_;
    std::string suivi_;
};

ValeursSession ValeursDe(const DemandeSession& d)
{
    // The fields not set keep their defaults. PortRtp can stay 0 because the standard profile
    // carries RTP inside the RTSP connection.
    ValeursSession v;
    v.Adresse = d.cible.adresse;
    v.PortRtsp = d.cible.port;
    v.Chemin = d.chemin;
    v.Utilisateur = d.utilisateur;
    v.MotDePasse = d.motDePasse;
    return v;
}

int ResultatDefaut(int32_t code)
{
    switch (code) {
    case DefautSilence: return SessionSilencieuse;
    case DefautSilenceFlux:
    case DefautLectureFlux: return SessionCoupee;
    // Other faults count as a refusal, whether or not streaming had begun: the flux argument of
    // ResultatFin is not consulted for a fault.
    default: return SessionRefusee;
    }
}

// A failure before streaming is a refused session, afterwards a cut one.
int ResultatFin(const IssueSession& issue, bool flux)
{
    switch (issue.fin) {
    case FinSession::Arret: return FinSessionNormale;
    case FinSession::Defaut: return ResultatDefaut(issue.code);
    case FinSession::Refus: return issue.code == StatutNonAutoriseZelaxis ? SessionNonAutorisee : SessionRefusee;
    case FinSession::Fermeture:
    case FinSession::Abandon: break;
    }
    return flux ? SessionCoupee : SessionRefusee;
}

} // namespace

int ExecuteSessionZelaxis(const DemandeSession& demande, const std::atomic<bool>& arret, FileUnites& sortie)
{
    HoteZelaxis hote(arret, sortie);
    // Declared outside the try block so that the handler can still ask it whether streaming had
    // begun: a connection lost before that gives SessionRefusee, afterwards SessionCoupee.
    ClientRtsp client(hote, ValeursDe(demande), ProfilStandard());
    try {
        return ResultatFin(client.Execute(), client.EnFlux());
    } catch (const std::exception&) {
        // A request that could not be written: the connection is lost.
        return ResultatFin({FinSession::Fermeture}, client.EnFlux());
    }
}
