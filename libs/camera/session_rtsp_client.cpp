/*
 * Runs one RTSP session over a single TCP connection: DESCRIBE, SETUP, PLAY, then a loop that
 * passes the packets of channel 0 to the stream reader built from the SDP. Execute works on the
 * caller's thread until the stop flag is raised or a step fails, and returns a session result. The
 * flag is also looked at after a failed request or read, so that a failure during a stop counts as
 * a normal end. The silence limit is shared by the sessions of the process.
 */
#include "libs/camera/session_rtsp_client.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "libs/camera/echange_rtsp_client.h"
#include "libs/camera/flux_rtp_client.h"
#include "platform/clock.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"

namespace {

constexpr int64_t DelaiConnexionRtspMs = 5000;
constexpr int64_t DelaiReponseMs = 5000;
constexpr int64_t PeriodeMaintienMs = 20000;
constexpr int TrancheLectureMs = 100;
constexpr int StatutOk = 200;
constexpr int StatutNonAutoriseRtsp = 401;
// Atomic because it can be changed while sessions on other threads read it; the new limit then
// applies to them from their next empty read.
std::atomic<int64_t> silenceMaxMs{10000};

// The value of a header line ("Content-Base: ") up to its line end; empty when missing.
std::string ValeurEntete(const std::string& reponse, std::string_view nom)
{
    const std::size_t debut = reponse.find(nom);
    if (debut == std::string::npos)
        return {};
    const std::size_t valeur = debut + nom.size();
    // When no line end follows, the search gives npos and the length stays larger than what is
    // left, so substr returns the rest of the text.
    return reponse.substr(valeur, reponse.find_first_of("\r\n", valeur) - valeur);
}

// The URL the media's SETUP goes to: an absolute control as it stands, "*" or none the base
// itself, a relative one appended to the base.
std::string UrlControle(const std::string& base, const std::string& controle)
{
    if (controle.empty() || controle == "*")
        return base;
    if (controle.rfind("rtsp://", 0) == 0)
        return controle;
    // The base must not be empty here, as back() needs a character; MiseEnPlace falls back to url_
    // for that. A base ending in "/media" with the control "track1" ends in "/media/track1".
    return base + (base.back() == '/' ? "" : "/") + controle;
}

// The payload type of the first format of "m=video"; -1 when missing.
int TypeChargeVideo(const std::string& sdp)
{
    const std::size_t media = sdp.find("m=video ");
    if (media == std::string::npos)
        return -1;
    // In "m=video 0 RTP/AVP 96" the search starts on the port, finds the space after it, then the
    // one after the profile, and atoi reads 96. The npos test matters: npos + 1 wraps to 0 and
    // would restart the search at the top of the SDP.
    const std::size_t profil = sdp.find(' ', media + 8);
    const std::size_t format = profil == std::string::npos ? profil : sdp.find(' ', profil + 1);
    return format == std::string::npos ? -1 : std::atoi(sdp.c_str() + format + 1);
}

int ResultatStatut(int statut)
{
    return statut == StatutNonAutoriseRtsp ? SessionNonAutorisee : SessionRefusee;
}

class Session {
public:
    Session(const DemandeSession& d, const std::atomic<bool>& arret, FileUnites& sortie)
        : d_(d), arret_(arret), sortie_(sortie), auth_(d.utilisateur, d.motDePasse), echange_(socket_, auth_, arret)
    {
        url_ = "rtsp://" + d.cible.adresse + ":" + std::to_string(d.cible.port) +
               (d.chemin.empty() || d.chemin[0] != '/' ? "/" : "") + d.chemin;
    }

    int Execute()
    {
        if (!socket_.connect(d_.cible.adresse, d_.cible.port, DelaiConnexionRtspMs))
            return SessionRefusee;
        const int statut = MiseEnPlace();
        // FinSessionNormale means either that PLAY was accepted or that a request failed while the
        // stop was raised. In the second case flux_ may still be null, but Reception finds the
        // flag up and leaves before using it.
        if (statut != FinSessionNormale)
            return statut;
        const int fin = Reception();
        if (fin == FinSessionNormale)
            echange_.Envoie("TEARDOWN", base_, "");
        return fin;
    }

private:
    int MiseEnPlace()
    {
        int statut = echange_.Requete("DESCRIBE", url_, "Accept: application/sdp\r\n", DelaiReponseMs);
        if (statut != StatutOk)
            return arret_ ? FinSessionNormale : ResultatStatut(statut);
        const std::string sdp = echange_.DerniereReponse();
        base_ = ValeurEntete(sdp, "Content-Base: ");
        if (base_.empty())
            base_ = url_;
        flux_ = CreeFluxRtp(TypeChargeVideo(sdp), sdp, sortie_);
        statut = echange_.Requete("SETUP", UrlControle(base_, ControleVideoReponse(sdp)),
                                  "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n", DelaiReponseMs);
        if (statut != StatutOk)
            return arret_ ? FinSessionNormale : ResultatStatut(statut);
        const std::string session = LigneSessionReponse(echange_.DerniereReponse());
        // Drops the first 9 characters, the length of "Session: "; a line no longer than that
        // gives an empty session.
        echange_.ChoisitSession(session.size() > 9 ? session.substr(9) : "");
        statut = echange_.Requete("PLAY", base_, "Range: npt=0.000-\r\n", DelaiReponseMs);
        if (statut != StatutOk)
            return arret_ ? FinSessionNormale : ResultatStatut(statut);
        return FinSessionNormale;
    }

    int Reception()
    {
        // Both delays count from here, after the PLAY reply, so the time spent on the requests is
        // not taken for silence.
        int64_t derniereDonnee = zr8::clock().nowMs();
        int64_t dernierMaintien = derniereDonnee;
        const ReceveurPaquet receveur = [this](uint8_t canal, const uint8_t* p, int32_t n) {
            // SETUP asked for channels 0-1, where 0 carries RTP and 1 RTCP; only RTP goes to the
            // stream reader.
            if (canal == 0)
                flux_->Paquet(p, n);
        };
        while (!arret_) {
            const long n = echange_.Lit(TrancheLectureMs, receveur);
            const int64_t maintenant = zr8::clock().nowMs();
            if (n < 0)
                return arret_ ? FinSessionNormale : SessionCoupee;
            if (n > 0)
                derniereDonnee = maintenant;
            else if (maintenant - derniereDonnee > silenceMaxMs)
                return SessionSilencieuse;
            if (echange_.ReponseArrivee())
                RepondDefiMaintien();
            if (maintenant - dernierMaintien > PeriodeMaintienMs) {
                dernierMaintien = maintenant;
                // Each periodic keep-alive allows one new retry, so a nonce that changes again
                // later can be answered too.
                maintienRelance_ = false;
                echange_.Envoie("OPTIONS", base_, "");
            }
        }
        return FinSessionNormale;
    }

    // A keep-alive refused with a new challenge (a camera that rotates its nonce) is sent again
    // once, signed with the new nonce, so the session goes on.
    void RepondDefiMaintien()
    {
        const std::string& reponse = echange_.DerniereReponse();
        // The flag stops a camera that refuses every attempt from causing an endless exchange of
        // OPTIONS. LitDefi comes last so that only the challenge of a 401 reply is taken into the
        // credentials.
        if (maintienRelance_ || CodeStatut(reponse) != StatutNonAutoriseRtsp || !auth_.LitDefi(reponse))
            return;
        maintienRelance_ = true;
        echange_.Envoie("OPTIONS", base_, "");
    }

    const DemandeSession& d_;
    const std::atomic<bool>& arret_;
    FileUnites& sortie_;
    // socket_ and auth_ stay declared before echange_: members are initialised in declaration
    // order, and echange_ is built from both.
    zr8::TcpClient socket_;
    Authentification auth_;
    EchangeRtspClient echange_;
    std::unique_ptr<FluxRtpClient> flux_;
    std::string url_;
    std::string base_;
    bool maintienRelance_ = false;
};

} // namespace

void ChoisitSilenceMaxSession(int64_t ms)
{
    silenceMaxMs = ms;
}

int ExecuteSessionRtsp(const DemandeSession& demande, const std::atomic<bool>& arret, FileUnites& sortie)
{
    return Session(demande, arret, sortie).Execute();
}
