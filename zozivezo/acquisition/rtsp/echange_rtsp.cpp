/*
 * Runs the client side of an RTSP session as a state machine. Premiere gives the opening request;
 * each reply then goes to Repond, which reads it according to etat_ and returns the next request,
 * with flags telling the caller when to open or start UDP. Nothing is sent here. The sequence
 * number and session line live in the camera object, while realm, nonce and uri live in a
 * per-thread memory, so the calls for one session must stay on one thread.
 */
#include "zozivezo/acquisition/rtsp/echange_rtsp.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "libs/camera/protocoles/rtsp/digest_rtsp.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "zozivezo/acquisition/rtsp/suivi_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int32_t SequenceDescribe = 5;
constexpr int32_t SequenceOptions = 1;
constexpr int32_t VarianteEnregistrement = 3;
constexpr std::string_view NonAutorise = "Unauthorized";

std::string_view texte(const uint8_t* octets, int longueur)
{
    return TexteReponse(std::string_view(reinterpret_cast<const char*>(octets), std::size_t(longueur)));
}

bool contient(std::string_view texte, std::string_view motif)
{
    return texte.find(motif) != std::string_view::npos;
}

int32_t canalFamille(const TH_RecupVideo& o)
{
    // Any family other than MPEG-4 and MJPEG takes the H.264 channel.
    switch (o.FamilleFlux) {
    case FamilleMpeg4: return o.CanalMp4;
    case FamilleMjpeg: return o.CanalMjpeg;
    default: return o.CanalH264;
    }
}

} // namespace

// The memory outlives the EchangeRtsp object: a later session on the same thread finds the realm
// and nonce of the previous one unless Premiere clears them.
MemoireDigest& MemoireDigestDuThread()
{
    thread_local MemoireDigest memoire;
    return memoire;
}

// Takes a copy of the settings for the whole session, so a change made in the settings window does
// not alter requests halfway through. Each text is read under its own short lock, not all under
// one.
ValeursSession ValeursDeSession(const TH_RecupVideo& o, const std::string& identifiants)
{
    ValeursSession v;
    v.Adresse = TexteCamera(o, o.AdresseCamera);
    v.PortRtsp = o.PortRtsp;
    v.CanalFamille = canalFamille(o);
    v.Canal = o.Canal;
    v.Identifiants = identifiants;
    v.Utilisateur = TexteCamera(o, o.Utilisateur);
    v.MotDePasse = TexteCamera(o, o.MotDePasse);
    // EnvoiRapportRTCP derives its local port from the same sum plus 1, so the two must change
    // together.
    v.PortRtp = o.PortRtpBase + o.NumeroCamera;
    const bool enregistrement = o.VarianteFlux == VarianteEnregistrement;
    v.Chemin = TexteCamera(o, enregistrement ? o.CommandeRtspEnregistrement : o.CommandeRtsp);
    v.Parametres = TexteCamera(o, enregistrement ? o.CommandeParametresEnregistrement : o.CommandeParametres);
    v.LoginRtsp = o.LoginRtsp != 0;
    v.RtspSurUdp = o.RtspSurUdp != 0;
    return v;
}

EchangeRtsp::EchangeRtsp(TH_RecupVideo& objet, ValeursSession valeurs, ContexteRtp& contexte)
    : objet_(objet), valeurs_(std::move(valeurs)), contexte_(contexte), horlogeMaintien_(HeureSecondes())
{
}

ChampsRequete EchangeRtsp::champs(bool digest) const
{
    // The realm and nonce are filled in whatever the flag says; `digest` only sets c.Digest.
    const MemoireDigest& memoire = MemoireDigestDuThread();
    ChampsRequete c;
    c.Adresse = valeurs_.Adresse;
    c.PortRtsp = valeurs_.PortRtsp;
    c.Sequence = objet_.SequenceRtsp;
    c.NumeroSession = objet_.NumeroSessionRtsp;
    c.CanalFamille = valeurs_.CanalFamille;
    c.Canal = valeurs_.Canal;
    c.Basic = Encode64Texte(valeurs_.Identifiants);
    c.LigneSession = objet_.LigneSession.str();
    c.PortRtp = valeurs_.PortRtp;
    c.Chemin = valeurs_.Chemin;
    c.Parametres = valeurs_.Parametres;
    // Read afresh for each request, because the DESCRIBE reply may set it after valeurs_ was
    // filled.
    c.Suivi = TexteCamera(objet_, objet_.CommandeSuivi);
    c.Utilisateur = valeurs_.Utilisateur;
    c.Realm = memoire.Realm;
    c.Nonce = memoire.Nonce;
    c.Uri = memoire.Uri;
    c.Mjpeg = contexte_.Profil.Mjpeg;
    c.LoginRtsp = valeurs_.LoginRtsp;
    c.Udp = valeurs_.RtspSurUdp;
    c.Digest = digest;
    return c;
}

std::string EchangeRtsp::construit(RequeteRtsp requete, bool digest)
{
    return construit(requete, champs(digest));
}

std::string EchangeRtsp::construit(RequeteRtsp requete, const ChampsRequete& champs)
{
    // The text carries the current sequence number and the object then holds the next one: a
    // request built with 5 leaves 6. requete_ keeps the text for repondOptions to send again.
    requete_ = texteRequete(requete, champs);
    objet_.SequenceRtsp += 1;
    return requete_;
}

// A request with Digest credentials carries the response computed for its own method and uri:
// the request URL as sent ("RTSP_SAMSUNG" keeps its fixed uri).
std::string EchangeRtsp::texteRequete(RequeteRtsp requete, ChampsRequete c) const
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    // This first pass only serves to find the method and the URL; the response is computed from
    // them and the text is then built a second time.
    const std::string texte = TexteRequeteRtsp(variante, requete, c);
    if (!contient(texte, "Authorization: Digest "))
        return texte;
    const std::size_t espace = texte.find(' ');
    const std::size_t version = texte.find(" RTSP/1.0");
    if (espace == std::string::npos || version == std::string::npos || version < espace)
        return texte;
    if (variante != VarianteRtsp::Samsung)
        c.Uri = texte.substr(espace + 1, version - espace - 1);
    // c.Uri must be final here, since the response is computed over it and the second pass uses
    // the same fields.
    c.Reponse = ReponseDigest({valeurs_.Utilisateur, valeurs_.MotDePasse, c.Realm, c.Nonce},
                              std::string_view(texte).substr(0, espace), c.Uri);
    return TexteRequeteRtsp(variante, requete, c);
}

void EchangeRtsp::RedemarreMaintien()
{
    horlogeMaintien_ = HeureSecondes();
}

std::string EchangeRtsp::Premiere()
{
    switch (contexte_.Profil.Depart) {
    case Demarrage::Options:
        etat_ = EtatRtspAucun;
        objet_.SequenceRtsp = SequenceOptions;
        objet_.NumeroSessionRtsp = 0;
        objet_.LigneSession.clear();
        break;
    case Demarrage::DescribeMpeg4:
        etat_ = EtatRtspOptions;
        objet_.SequenceRtsp = SequenceDescribe;
        objet_.LigneSession.clear();
        break;
    // This start leaves the sequence number and the session line as the object holds them.
    case Demarrage::DescribeH264: break;
    }
    // Challenges of an earlier session are forgotten before the first request is built.
    if (contexte_.Profil.CheminH264)
        MemoireDigestDuThread() = MemoireDigest{};
    const std::string premiere = construit(RequeteRtsp::Premiere, false);
    // Chooses which branch of Repond reads the first reply, replacing the state set in the switch.
    etat_ = contexte_.Profil.EtatApresPremiere;
    return premiere;
}

void EchangeRtsp::litChallenge(std::string_view reponse)
{
    MemoireDigest& memoire = MemoireDigestDuThread();
    const std::string realm = ValeurChallenge(reponse, "realm=");
    const std::string nonce = ValeurChallenge(reponse, "nonce=");
    // A value missing from the reply keeps the previous one, so callers that need only fresh
    // values must clear them first.
    if (!realm.empty())
        memoire.Realm = realm;
    if (!nonce.empty())
        memoire.Nonce = nonce;
}

SuiteEtape EchangeRtsp::Repond(const uint8_t* octets, int longueur)
{
    const std::string_view reponse = texte(octets, longueur);
    switch (etat_) {
    case EtatRtspOptions: return repondOptions(reponse);
    case EtatRtspDescribe: return repondDescribe(reponse);
    case EtatRtspSetup:
        // A challenge is dealt with before the reply is taken as a success. DESCRIBE does not pass
        // through relance; its Dahua branch handles challenges itself.
        if (std::optional<SuiteEtape> suite = relance(reponse))
            return *suite;
        return repondSetup(reponse);
    case EtatRtspPlay:
        if (std::optional<SuiteEtape> suite = relance(reponse)) {
            // The refused reply holds no packets to keep for the interleaved reader.
            objet_.LongueurReception = 0;
            return *suite;
        }
        repondPlay(octets, longueur);
        return {};
    default: return {};
    }
}

SuiteEtape EchangeRtsp::repondOptions(std::string_view reponse)
{
    SuiteEtape suite;
    // Other variants go on to the second request without looking at the reply.
    if (contexte_.Profil.Variante != VarianteRtsp::Samsung) {
        suite.Requete = construit(RequeteRtsp::Seconde);
    } else if (contient(reponse, NonAutorise)) {
        MemoireDigest& memoire = MemoireDigestDuThread();
        // Cleared because litChallenge would otherwise keep an old realm or nonce next to a new
        // one.
        memoire.Realm.clear();
        memoire.Nonce.clear();
        litChallenge(reponse);
        // texteRequete leaves this uri untouched for Samsung, so it is also the one the response
        // is computed for.
        memoire.Uri = "rtsp://" + ChampRequete(valeurs_.Adresse, LargeurAdresseRequete) + "/profile3/media.smp";
        suite.Requete = construit(RequeteRtsp::Seconde);
    } else {
        // The same text again, CSeq included.
        suite.Requete = requete_;
        // The resend bypasses construit, so the count is advanced here: after a first request
        // numbered 1, the object goes from 2 to 3.
        objet_.SequenceRtsp += 1;
    }
    etat_ = EtatRtspDescribe;
    return suite;
}

SuiteEtape EchangeRtsp::repondDescribe(std::string_view reponse)
{
    // Arms the special handling of the first read in RealigneApresPlay, well before PLAY is sent.
    contexte_.PremiereLectureApresPlay = true;
    if (contexte_.Profil.Variante == VarianteRtsp::Dahua)
        return repondDescribeDahua(reponse);
    if (contexte_.Profil.Variante == VarianteRtsp::Samsung)
        RedemarreMaintien();
    return setup(false);
}

SuiteEtape EchangeRtsp::repondDescribeDahua(std::string_view reponse)
{
    const ParametresSdp sets = ParametresSdpReponse(reponse);
    ParametresSdpRecus(objet_, sets.Sps, sets.Pps);
    // etat_ stays at DESCRIBE here, so the reply to the repeated request comes back to this
    // method.
    if (contient(reponse, NonAutorise)) {
        // A reference, so the test below sees what litChallenge has just written.
        const MemoireDigest& memoire = MemoireDigestDuThread();
        litChallenge(reponse);
        // Without realm or nonce the camera gets Basic credentials again, and so does SETUP.
        const bool digest = !memoire.Realm.empty() && !memoire.Nonce.empty();
        // Once set, the flag stays set, and the later SETUP, PLAY, keep-alive and TEARDOWN use
        // Digest.
        digestEnvoye_ = digestEnvoye_ || digest;
        return {construit(RequeteRtsp::Seconde, digest)};
    }
    // A control already present in the object is kept over the one in the reply.
    if (objet_.CommandeSuivi.empty())
        RetientSuivi(objet_, reponse);
    return setup(digestEnvoye_);
}

SuiteEtape EchangeRtsp::setup(bool digest)
{
    ChampsRequete c = champs(digest);
    if (SuiviEntier(objet_)) {
        // An absolute control: its path comes right after the camera's address and port.
        c.Chemin.clear();
        c.Parametres.clear();
        c.SuiviEntier = true;
    }
    SuiteEtape suite{construit(RequeteRtsp::Setup, c)};
    // Any transport other than interleaved asks the caller to open its UDP side along with SETUP.
    suite.OuvreUdp = contexte_.Profil.Transport != TransportRtp::Entrelace;
    etat_ = EtatRtspSetup;
    return suite;
}

SuiteEtape EchangeRtsp::repondSetup(std::string_view reponse)
{
    // Stored before PLAY is built, because champs reads the session line from the object.
    objet_.LigneSession = LigneSessionReponse(reponse);
    objet_.PortRtcpCamera = PortRtcpReponse(reponse);
    SuiteEtape suite{construit(RequeteRtsp::Play, digestEnvoye_)};
    etat_ = EtatRtspPlay;
    // UDP starts only if the reply gave a camera RTCP port above 0.
    suite.DemarreUdp = contexte_.Profil.Transport != TransportRtp::Entrelace && objet_.PortRtcpCamera > 0;
    return suite;
}

void EchangeRtsp::repondPlay(const uint8_t* octets, int longueur)
{
    switch (contexte_.Profil.ApresLecturePlay) {
    case ApresPlay::Flux:
        objet_.LongueurReception = 0;
        etat_ = EtatRtspFlux;
        break;
    case ApresPlay::Images:
        // Until a packet is recognised, etat_ stays at PLAY and the next read is tried the same
        // way.
        if (PaquetsApresPlay(objet_, octets, longueur))
            etat_ = EtatRtspFlux;
        else
            objet_.LongueurReception = 0;
        break;
    case ApresPlay::Resync: {
        // The packets from the first '$' of channel 0 right behind the blank line are kept.
        constexpr std::string_view Debut("\r\n\r\n$\0", 6);
        const std::string_view lu(reinterpret_cast<const char*>(octets), std::size_t(longueur));
        const std::size_t p = lu.find(Debut);
        // Adding 4 skips the blank line but keeps the '$': with 200 bytes read and a match at 96,
        // the last 100 bytes are kept. Without a match nothing is kept.
        const int reste = p == std::string_view::npos ? 0 : longueur - int(p + 4);
        // memmove allows the source to lie inside TamponReception itself.
        std::memmove(objet_.TamponReception.Donnees(), octets + longueur - reste, std::size_t(reste));
        objet_.LongueurReception = reste;
        etat_ = EtatRtspFlux;
        break;
    }
    }
}

std::string EchangeRtsp::Teardown() const
{
    // Calls texteRequete directly, so neither the sequence number nor requete_ changes.
    return texteRequete(RequeteRtsp::Teardown, champs(digestEnvoye_));
}

std::string EchangeRtsp::MaintienDahua()
{
    // Each new keep-alive may again be repeated once by RelanceMaintien.
    maintienRelance_ = false;
    return construit(RequeteRtsp::GetParameter, digestEnvoye_);
}

std::string EchangeRtsp::MaintienSamsung()
{
    maintienRelance_ = false;
    return construit(RequeteRtsp::GetParameter);
}

std::string EchangeRtsp::RelanceMaintien(std::string_view reponse)
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    // An empty result means there is nothing to send: another variant, a reply without a refusal,
    // or a keep-alive already repeated.
    if ((variante != VarianteRtsp::Dahua && variante != VarianteRtsp::Samsung) || maintienRelance_ ||
        !contient(reponse, NonAutorise))
        return {};
    litChallenge(reponse);
    const MemoireDigest& memoire = MemoireDigestDuThread();
    if (memoire.Realm.empty() || memoire.Nonce.empty())
        return {};
    maintienRelance_ = true;
    if (variante == VarianteRtsp::Samsung)
        return construit(RequeteRtsp::GetParameter);
    digestEnvoye_ = true;
    return construit(RequeteRtsp::GetParameter, true);
}

// A challenge in reply to SETUP or PLAY of a kind that speaks Digest is answered once: the same
// request again with a response for the new realm and nonce. A second one goes on as any reply.
std::optional<SuiteEtape> EchangeRtsp::relance(std::string_view reponse)
{
    const VarianteRtsp variante = contexte_.Profil.Variante;
    // The retry is counted per state, so SETUP and then PLAY can each be repeated once.
    if ((variante != VarianteRtsp::Dahua && variante != VarianteRtsp::Samsung) || etatRelance_ == etat_ ||
        !contient(reponse, NonAutorise))
        return std::nullopt;
    litChallenge(reponse);
    const MemoireDigest& memoire = MemoireDigestDuThread();
    if (memoire.Realm.empty() || memoire.Nonce.empty())
        return std::nullopt;
    etatRelance_ = etat_;
    digestEnvoye_ = digestEnvoye_ || variante == VarianteRtsp::Dahua;
    // setup rebuilds the whole request with the new realm and nonce; etat_ does not change in
    // either case, so the next reply is read in the same state.
    if (etat_ == EtatRtspSetup)
        return setup(digestEnvoye_);
    return SuiteEtape{construit(RequeteRtsp::Play, digestEnvoye_)};
}
