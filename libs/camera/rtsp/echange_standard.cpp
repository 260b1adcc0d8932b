/*
 * Runs the standard kind's exchange as a small state machine: Premiere builds DESCRIBE, then
 * Repond picks the step from etat_, so the reply to DESCRIBE yields SETUP, the reply to SETUP
 * yields PLAY, and the reply to PLAY starts the stream. The requests are built by requete(), which
 * adds the CSeq, credentials and session line and remembers its arguments for a resend after a
 * challenge. The DESCRIBE step fills base_, which the requests after it rely on.
 */
#include "libs/camera/rtsp/echange_standard.h"

#include <cstdlib>

#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"

namespace {

constexpr int32_t SequenceStandard = 1;
constexpr int StatutOk = 200;
constexpr int StatutNonAutorise = 401;
constexpr int TypeChargeJpeg = 26;
constexpr uint8_t CanalVideo = 0;
constexpr std::string_view EnteteSession = "Session: ";

// The value of a header line ("Content-Base: ") up to its line end; empty when missing.
std::string ValeurEntete(std::string_view reponse, std::string_view nom)
{
    const std::size_t debut = reponse.find(nom);
    if (debut == std::string_view::npos)
        return {};
    // When no line end follows, the value runs to the end of the reply, since substr clamps the
    // count.
    const std::size_t valeur = debut + nom.size();
    return std::string(reponse.substr(valeur, reponse.find_first_of("\r\n", valeur) - valeur));
}

// The URL the media's SETUP goes to: an absolute control as it stands, "*" or none the base
// itself, a relative one appended to the base.
std::string UrlControle(const std::string& base, const std::string& controle)
{
    if (controle.empty() || controle == "*")
        return base;
    if (controle.rfind("rtsp://", 0) == 0)
        return controle;
    // base must not be empty for back(); setup() ensures it by falling back to url_. A base ending
    // in "live" with the control "trackID=1" ends in "live/trackID=1".
    return base + (base.back() == '/' ? "" : "/") + controle;
}

// The payload type of the first format of "m=video"; -1 when missing.
int TypeChargeVideo(std::string_view sdp)
{
    const std::size_t media = sdp.find("m=video ");
    if (media == std::string_view::npos)
        return -1;
    // Skips the port, then the transport profile: in "m=video 0 RTP/AVP 26 97" the first space
    // found is the one after "0", the second the one after "AVP", and atoi stops after 26.
    const std::size_t profil = sdp.find(' ', media + 8);
    const std::size_t format = profil == std::string_view::npos ? profil : sdp.find(' ', profil + 1);
    return format == std::string_view::npos ? -1 : std::atoi(std::string(sdp.substr(format + 1, 12)).c_str());
}

} // namespace

EchangeStandard::EchangeStandard(HoteRtsp& hote, ContexteRtp& contexte)
    : EchangeRtsp(hote, contexte), auth_(contexte.Valeurs.Utilisateur, contexte.Valeurs.MotDePasse)
{
    const ValeursSession& v = contexte.Valeurs;
    url_ = "rtsp://" + v.Adresse + ":" + std::to_string(v.PortRtsp) +
           (v.Chemin.empty() || v.Chemin[0] != '/' ? "/" : "") + v.Chemin;
}

std::string EchangeStandard::requete(std::string_view methode, const std::string& uri, const std::string& entetes)
{
    methode_ = methode;
    uri_ = uri;
    entetes_ = entetes;
    std::string texte = std::string(methode) + " " + uri + " RTSP/1.0\r\nCSeq: " +
                        std::to_string(hote_.Compteurs().Sequence++) + "\r\nUser-Agent: ZR8\r\n" +
                        auth_.Entete(methode, uri);
    // A line holding no more than "Session: " names no session and is left out, as is the empty
    // one set by Premiere.
    const std::string session = hote_.LigneSession();
    if (session.size() > EnteteSession.size())
        texte += session + "\r\n";
    return texte + entetes + "\r\n";
}

std::string EchangeStandard::Premiere()
{
    hote_.Compteurs().Sequence = SequenceStandard;
    hote_.ChoisitLigneSession("");
    // Fixes the reference before any packet arrives, to match the interleaved=0-1 asked for in
    // SETUP. Otherwise the first packet read would choose it, and one on channel 1 would have the
    // video filtered out.
    contexte_.Entrelace.PrendReference(CanalVideo);
    etat_ = EtatRtspDescribe;
    return requete("DESCRIBE", url_, "Accept: application/sdp\r\n");
}

SuiteEtape EchangeStandard::Repond(const uint8_t* octets, int longueur)
{
    const std::string_view reponse =
        TexteReponse(std::string_view(reinterpret_cast<const char*>(octets), std::size_t(longueur)));
    const int statut = CodeStatut(reponse);
    // The same request is built again with a new CSeq and the new credentials, and the held bytes
    // are dropped. Once auth_ is in Digest, another 401 falls through to the refusal below.
    if (statut == StatutNonAutorise && !auth_.EnDigest() && auth_.LitDefi(reponse)) {
        hote_.Reception().longueur = 0;
        return {requete(methode_, uri_, entetes_)};
    }
    if (statut != StatutOk) {
        SuiteEtape refus;
        refus.Refus = true;
        refus.Statut = statut;
        return refus;
    }
    switch (etat_) {
    case EtatRtspDescribe: return setup(reponse);
    case EtatRtspSetup: return play(reponse);
    case EtatRtspPlay:
        // Takes the whole read rather than the reply text, because stream packets can follow the
        // reply in it.
        RepriseApresPlay(hote_, octets, longueur);
        etat_ = EtatRtspFlux;
        return {};
    default: return {};
    }
}

SuiteEtape EchangeStandard::setup(std::string_view reponse)
{
    base_ = ValeurEntete(reponse, "Content-Base: ");
    if (base_.empty())
        base_ = url_;
    if (TypeChargeVideo(reponse) == TypeChargeJpeg) {
        contexte_.Regles.jpeg = true;
        // The callback keeps a pointer to this exchange while the context owns the depacketiser,
        // so no picture may be fed to it after the exchange is destroyed.
        contexte_.Jpeg = std::make_unique<DepaqueteurJpeg>(
            [this](const uint8_t* image, std::size_t n) { hote_.Livre(image, int32_t(n)); });
    } else {
        contexte_.Regles.h264Dahua = true;
        const ParametresSdp sets = ParametresSdpReponse(reponse);
        ParametresSdpRecus(hote_.Blocs(), sets.Sps, sets.Pps);
    }
    etat_ = EtatRtspSetup;
    return {requete("SETUP", UrlControle(base_, ControleVideoReponse(reponse)),
                    "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n")};
}

SuiteEtape EchangeStandard::play(std::string_view reponse)
{
    // Must come before requete(), which reads the session line back from the host to put it in
    // PLAY.
    hote_.ChoisitLigneSession(LigneSessionReponse(reponse));
    etat_ = EtatRtspPlay;
    return {requete("PLAY", base_, "Range: npt=0.000-\r\n")};
}

std::string EchangeStandard::Teardown()
{
    return requete("TEARDOWN", base_, "");
}

std::string EchangeStandard::Maintien(MaintienRtsp)
{
    maintienRelance_ = false;
    return requete("OPTIONS", base_, "");
}

std::string EchangeStandard::RelanceMaintien(std::string_view reponse)
{
    // LitDefi comes last because it takes in the new challenge, wanted only when the keep-alive
    // will be sent again. Unlike in Repond, being in Digest already does not prevent a resend, so
    // a changed nonce is accepted.
    if (maintienRelance_ || CodeStatut(reponse) != StatutNonAutorise || !auth_.LitDefi(reponse))
        return {};
    maintienRelance_ = true;
    return requete("OPTIONS", base_, "");
}
