/*
 * Drives the exchange of the camera kinds with fixed request texts. Premiere builds the first
 * request, then Repond chooses the step from etat_, and the kind's profile decides the starting
 * values, the transport and what happens after PLAY. Request fields are gathered afresh from the
 * session's values and the host by champs(), so whatever a reply teaches (session line, track,
 * realm, nonce) must be stored before the next request is built. digestEnvoye_ carries the choice
 * of Digest from one step to the next, and etatRelance_ limits the resends after a challenge.
 */
#include "libs/camera/rtsp/echange_variantes.h"

#include <string_view>

#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/champ_requete.h"
#include "libs/camera/protocoles/rtsp/digest_rtsp.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"
#include "libs/camera/rtsp/suivi_rtsp.h"

namespace {

constexpr int32_t SequenceDescribe = 5;
constexpr int32_t SequenceOptions = 1;
constexpr std::string_view NonAutorise = "Unauthorized";

std::string_view texteLu(const uint8_t* octets, int longueur)
{
    return TexteReponse(std::string_view(reinterpret_cast<const char*>(octets), std::size_t(longueur)));
}

bool contient(std::string_view texte, std::string_view motif)
{
    return texte.find(motif) != std::string_view::npos;
}

bool parleDigest(VarianteRtsp variante)
{
    return variante == VarianteRtsp::Dahua || variante == VarianteRtsp::Samsung;
}

} // namespace

ChampsRequete EchangeVariantes::champs(bool digest)
{
    const ValeursSession& v = contexte_.Valeurs;
    const CompteursRtsp compteurs = hote_.Compteurs();
    const MemoireDigest& memoire = hote_.Memoire().Digest;
    ChampsRequete c;
    c.Adresse = v.Adresse;
    c.PortRtsp = v.PortRtsp;
    c.Sequence = compteurs.Sequence;
    c.NumeroSession = compteurs.NumeroSession;
    c.CanalFamille = v.CanalFamille;
    c.Canal = v.Canal;
    c.Basic = Encode64Texte(v.Identifiants);
    c.LigneSession = hote_.LigneSession();
    c.PortRtp = v.PortRtp;
    c.Chemin = v.Chemin;
    c.Parametres = v.Parametres;
    c.Suivi = hote_.Suivi();
    c.Utilisateur = v.Utilisateur;
    c.Realm = memoire.Realm;
    c.Nonce = memoire.Nonce;
    c.Uri = memoire.Uri;
    c.Mjpeg = contexte_.Profil.Mjpeg;
    c.LoginRtsp = v.LoginRtsp;
    c.Udp = v.Modele.RtspSurUdp;
    c.Digest = digest;
    return c;
}

std::string EchangeVariantes::construit(RequeteRtsp requete, bool digest)
{
    return construit(requete, champs(digest));
}

std::string EchangeVariantes::construit(RequeteRtsp requete, const ChampsRequete& champs)
{
    // The text is kept for repondOptions, which may send it again unchanged. The counter moves
    // only after the text is built, so the request carries the value the counter had on entry.
    requete_ = texteRequete(requete, champs);
    hote_.Compteurs().Sequence += 1;
    return requete_;
}

// A request with Digest credentials carries the response computed for its own method and uri:
// the request URL as sent ("RTSP_SAMSUNG" keeps its fixed uri).
std::string EchangeVariantes::texteRequete(RequeteRtsp requete, ChampsRequete c) const
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    // Built a first time without a response, only to learn whether the kind's text uses Digest and
    // which method and URL it sends; the text is built again below once the response is known.
    const std::string texte = TexteRequeteRtsp(variante, requete, c);
    if (!contient(texte, "Authorization: Digest "))
        return texte;
    const std::size_t espace = texte.find(' ');
    const std::size_t version = texte.find(" RTSP/1.0");
    if (espace == std::string::npos || version == std::string::npos || version < espace)
        return texte;
    if (variante != VarianteRtsp::Samsung)
        c.Uri = texte.substr(espace + 1, version - espace - 1);
    c.Reponse = ReponseDigest({contexte_.Valeurs.Utilisateur, contexte_.Valeurs.MotDePasse, c.Realm, c.Nonce},
                              std::string_view(texte).substr(0, espace), c.Uri);
    return TexteRequeteRtsp(variante, requete, c);
}

std::string EchangeVariantes::Premiere()
{
    // The copy is const, yet its fields are assigned: they stand for the host's own counters, so
    // the new values are seen by construit() below.
    const CompteursRtsp compteurs = hote_.Compteurs();
    switch (contexte_.Profil.Depart) {
    case Demarrage::Options:
        etat_ = EtatRtspAucun;
        compteurs.Sequence = SequenceOptions;
        compteurs.NumeroSession = 0;
        hote_.ChoisitLigneSession("");
        break;
    case Demarrage::DescribeMpeg4:
        etat_ = EtatRtspOptions;
        compteurs.Sequence = SequenceDescribe;
        hote_.ChoisitLigneSession("");
        break;
    // These starts keep the CSeq and session line the host already holds.
    case Demarrage::DescribeH264:
    case Demarrage::Standard: break;
    }
    // Forgets the realm, nonce and uri of an earlier session; this must precede construit(), whose
    // fields are read from that memory.
    if (contexte_.Profil.CheminH264)
        hote_.Memoire().Digest = MemoireDigest{};
    const std::string premiere = construit(RequeteRtsp::Premiere, false);
    etat_ = contexte_.Profil.EtatApresPremiere;
    return premiere;
}

void EchangeVariantes::litChallenge(std::string_view reponse)
{
    // A value missing from the reply leaves the remembered one in place, so a caller that wants
    // only this reply's values has to clear the memory first.
    MemoireDigest& memoire = hote_.Memoire().Digest;
    const std::string realm = ValeurChallenge(reponse, "realm=");
    const std::string nonce = ValeurChallenge(reponse, "nonce=");
    if (!realm.empty())
        memoire.Realm = realm;
    if (!nonce.empty())
        memoire.Nonce = nonce;
}

bool EchangeVariantes::challengeComplet(std::string_view reponse)
{
    // Judges the memory after the update, not the reply alone: a challenge with just a new nonce
    // is complete if a realm is already known. The memory changes even when the result is false.
    litChallenge(reponse);
    const MemoireDigest& memoire = hote_.Memoire().Digest;
    return !memoire.Realm.empty() && !memoire.Nonce.empty();
}

SuiteEtape EchangeVariantes::Repond(const uint8_t* octets, int longueur)
{
    const std::string_view reponse = texteLu(octets, longueur);
    switch (etat_) {
    case EtatRtspOptions: return repondOptions(reponse);
    case EtatRtspDescribe: return repondDescribe(reponse);
    case EtatRtspSetup:
        // A challenge is looked for first; only a reply that relance() does not answer counts as
        // the reply to SETUP.
        if (std::optional<SuiteEtape> suite = relance(reponse))
            return *suite;
        return repondSetup(reponse);
    case EtatRtspPlay:
        if (std::optional<SuiteEtape> suite = relance(reponse)) {
            // Drops the reply to the challenged PLAY, so that the reply to the new one is read
            // from an empty buffer.
            hote_.Reception().longueur = 0;
            return *suite;
        }
        repondPlay(octets, longueur);
        return {};
    default: return {};
    }
}

SuiteEtape EchangeVariantes::repondOptions(std::string_view reponse)
{
    SuiteEtape suite;
    if (contexte_.Profil.Variante != VarianteRtsp::Samsung) {
        suite.Requete = construit(RequeteRtsp::Seconde);
    } else if (contient(reponse, NonAutorise)) {
        // Cleared because litChallenge keeps old values for missing ones, which would mix two
        // challenges. The uri set below is the one texteRequete signs with for this kind, whatever
        // URL the request shows.
        MemoireDigest& memoire = hote_.Memoire().Digest;
        memoire.Realm.clear();
        memoire.Nonce.clear();
        litChallenge(reponse);
        memoire.Uri = "rtsp://" + ChampRequete(contexte_.Valeurs.Adresse, LargeurAdresseRequete) + "/profile3/media.smp";
        suite.Requete = construit(RequeteRtsp::Seconde);
    } else {
        // The same text again, CSeq included.
        suite.Requete = requete_;
        // The counter still advances: if the first request carried 5, this copy carries 5 too and
        // the next one built carries 7.
        hote_.Compteurs().Sequence += 1;
    }
    etat_ = EtatRtspDescribe;
    return suite;
}

SuiteEtape EchangeVariantes::repondDescribe(std::string_view reponse)
{
    contexte_.PremiereLectureApresPlay = true;
    if (contexte_.Profil.Variante == VarianteRtsp::Dahua)
        return repondDescribeDahua(reponse);
    if (contexte_.Profil.Variante == VarianteRtsp::Samsung)
        RedemarreMaintien();
    return setup(false);
}

SuiteEtape EchangeVariantes::repondDescribeDahua(std::string_view reponse)
{
    const ParametresSdp sets = ParametresSdpReponse(reponse);
    ParametresSdpRecus(hote_.Blocs(), sets.Sps, sets.Pps);
    if (contient(reponse, NonAutorise)) {
        // Without realm or nonce the camera gets Basic credentials again, and so does SETUP.
        const bool digest = challengeComplet(reponse);
        // Once Digest has been used it stays on for the later requests. etat_ is left at
        // EtatRtspDescribe, so the reply to this request comes back to this step.
        digestEnvoye_ = digestEnvoye_ || digest;
        return {construit(RequeteRtsp::Seconde, digest)};
    }
    // A track the host already holds is kept; the reply is searched only when there is none.
    if (hote_.Suivi().empty())
        RetientSuivi(hote_, reponse);
    return setup(digestEnvoye_);
}

SuiteEtape EchangeVariantes::setup(bool digest)
{
    ChampsRequete c = champs(digest);
    // The path and parameters are emptied because the absolute control brings its own, and the URL
    // would otherwise hold both.
    if (SuiviEntier(hote_)) {
        // An absolute control: its path comes right after the camera's address and port.
        c.Chemin.clear();
        c.Parametres.clear();
        c.SuiviEntier = true;
    }
    SuiteEtape suite{construit(RequeteRtsp::Setup, c)};
    suite.OuvreUdp = contexte_.Profil.Transport != TransportRtp::Entrelace;
    etat_ = EtatRtspSetup;
    return suite;
}

SuiteEtape EchangeVariantes::repondSetup(std::string_view reponse)
{
    const CompteursRtsp compteurs = hote_.Compteurs();
    // Stored before PLAY is built, since champs() reads the session line from the host.
    hote_.ChoisitLigneSession(LigneSessionReponse(reponse));
    compteurs.PortRtcpCamera = PortRtcpReponse(reponse);
    SuiteEtape suite{construit(RequeteRtsp::Play, digestEnvoye_)};
    etat_ = EtatRtspPlay;
    // UDP reception starts only if the reply gave a positive RTCP port; without one the PLAY is
    // still sent.
    suite.DemarreUdp = contexte_.Profil.Transport != TransportRtp::Entrelace && compteurs.PortRtcpCamera > 0;
    return suite;
}

void EchangeVariantes::repondPlay(const uint8_t* octets, int longueur)
{
    switch (contexte_.Profil.ApresLecturePlay) {
    case ApresPlay::Flux:
        hote_.Reception().longueur = 0;
        etat_ = EtatRtspFlux;
        break;
    case ApresPlay::Images:
        // When no packets could be taken, etat_ stays at EtatRtspPlay and the next read is again
        // handled as a reply to PLAY.
        if (PaquetsApresPlay(hote_, contexte_, octets, longueur))
            etat_ = EtatRtspFlux;
        else
            hote_.Reception().longueur = 0;
        break;
    case ApresPlay::Resync:
        RepriseApresPlay(hote_, octets, longueur);
        etat_ = EtatRtspFlux;
        break;
    }
}

std::string EchangeVariantes::Teardown()
{
    // Goes straight to texteRequete, so neither the CSeq counter nor the kept request text
    // changes.
    return texteRequete(RequeteRtsp::Teardown, champs(digestEnvoye_));
}

std::string EchangeVariantes::Maintien(MaintienRtsp maintien)
{
    // Gives each new keep-alive its own single resend.
    maintienRelance_ = false;
    if (maintien == MaintienRtsp::GetParameterDigest)
        return construit(RequeteRtsp::GetParameter);
    return construit(RequeteRtsp::GetParameter, digestEnvoye_);
}

std::string EchangeVariantes::RelanceMaintien(std::string_view reponse)
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    // challengeComplet is tested last because it writes to the digest memory, which must not
    // change for a reply that will not be answered.
    if (!parleDigest(variante) || maintienRelance_ || !contient(reponse, NonAutorise) || !challengeComplet(reponse))
        return {};
    maintienRelance_ = true;
    if (variante == VarianteRtsp::Samsung)
        return construit(RequeteRtsp::GetParameter);
    // Later requests, TEARDOWN included, then carry Digest as well. "RTSP_SAMSUNG" has returned
    // above and leaves the flag as it was.
    digestEnvoye_ = true;
    return construit(RequeteRtsp::GetParameter, true);
}

// A challenge in reply to SETUP or PLAY of a kind that speaks Digest is answered once: the same
// request again with a response for the new realm and nonce. A second one goes on as any reply.
std::optional<SuiteEtape> EchangeVariantes::relance(std::string_view reponse)
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    if (!parleDigest(variante) || etatRelance_ == etat_ || !contient(reponse, NonAutorise) ||
        !challengeComplet(reponse))
        return std::nullopt;
    // Remembers the state rather than a plain flag, so SETUP and PLAY each get one resend: after a
    // challenge in state 4, a second one in state 4 is passed on as an ordinary reply, while one
    // in state 5 is still answered.
    etatRelance_ = etat_;
    digestEnvoye_ = digestEnvoye_ || variante == VarianteRtsp::Dahua;
    // Going through setup() again rebuilds the whole step, including the request to open the UDP
    // ports when the transport is not interleaved.
    if (etat_ == EtatRtspSetup)
        return setup(digestEnvoye_);
    return SuiteEtape{construit(RequeteRtsp::Play, digestEnvoye_)};
}
