#pragma once
// The request exchange of one RTSP session, without its input and output: the first request,
// then one step per complete reply, each building the next request of the camera's kind.
// The session writes what it returns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/camera/rtsp/catalogue_rtsp.h"
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"
#include "libs/camera/rtsp/variante_rtsp.h"

class TH_RecupVideo;

// EtatRtsp.
constexpr int32_t EtatRtspAucun = 0;
constexpr int32_t EtatRtspOptions = 1;  // OPTIONS sent (or the first DESCRIBE of "RTSP_SAMSUNG")
constexpr int32_t EtatRtspDescribe = 2;
constexpr int32_t EtatRtspSetup = 4;
constexpr int32_t EtatRtspPlay = 5;
constexpr int32_t EtatRtspFlux = 6;     // streaming

// The values of the object a session is built from, read once at its start.
struct ValeursSession {
    std::string Adresse;
    int32_t PortRtsp = 0;
    int32_t CanalFamille = 0;
    int32_t Canal = 0;
    std::string Identifiants; // "user:password"
    std::string Utilisateur;
    std::string MotDePasse;
    int32_t PortRtp = 0;
    std::string Chemin;       // model path of "H264_DAHUA" for the stream variant
    std::string Parametres;
    bool LoginRtsp = false;
    bool RtspSurUdp = false;
};
ValeursSession ValeursDeSession(const TH_RecupVideo& objet, const std::string& identifiants);

// What a reply step asks the session to do.
struct SuiteEtape {
    std::string Requete;     // to write; empty: nothing
    bool OuvreUdp = false;   // before the request (SETUP) is written: bind the ports it announces
    bool DemarreUdp = false; // once PLAY is written: the UDP reception (the session ends with it)
};

class EchangeRtsp {
public:
    EchangeRtsp(TH_RecupVideo& objet, ValeursSession valeurs, ContexteRtp& contexte);

    // Sets the session's starting values and builds the first request.
    std::string Premiere();
    // The step of the current state for a complete reply (the whole read for PLAY).
    SuiteEtape Repond(const uint8_t* octets, int longueur);
    // TEARDOWN of "H264_DAHUA" with the current CSeq, which it does not advance.
    std::string Teardown() const;
    // The keep-alive GET_PARAMETER of "H264_DAHUA" or, with its Digest, of "RTSP_SAMSUNG".
    std::string MaintienDahua();
    std::string MaintienSamsung();
    // A new challenge in reply to the keep-alive (a camera that rotates its nonce): the same
    // keep-alive again, once, signed with the new nonce; empty when there is nothing to answer.
    std::string RelanceMaintien(std::string_view reponse);

    int32_t Etat() const { return etat_; }
    const ProfilVariante& Profil() const { return contexte_.Profil; }
    // The keep-alive clock, in seconds.
    int32_t HorlogeMaintien() const { return horlogeMaintien_; }
    void RedemarreMaintien();

private:
    ChampsRequete champs(bool digest = false) const;
    // Builds a request with the current CSeq and advances it.
    std::string construit(RequeteRtsp requete, bool digest = false);
    std::string construit(RequeteRtsp requete, const ChampsRequete& champs);
    std::string texteRequete(RequeteRtsp requete, ChampsRequete champs) const;
    void litChallenge(std::string_view reponse);
    std::optional<SuiteEtape> relance(std::string_view reponse);
    SuiteEtape repondOptions(std::string_view reponse);
    SuiteEtape repondDescribe(std::string_view reponse);
    SuiteEtape repondDescribeDahua(std::string_view reponse);
    SuiteEtape repondSetup(std::string_view reponse);
    // The SETUP of the kind, with its ports to bind first when the kind streams over UDP.
    SuiteEtape setup(bool digest);
    void repondPlay(const uint8_t* octets, int longueur);

    TH_RecupVideo& objet_;
    ValeursSession valeurs_;
    ContexteRtp& contexte_;
    int32_t etat_ = EtatRtspAucun;
    std::string requete_;            // the last request built
    bool digestEnvoye_ = false;      // "H264_DAHUA": Digest credentials went out in this session
    int32_t etatRelance_ = EtatRtspAucun; // the state whose request was sent again after a challenge
    bool maintienRelance_ = false;   // the last keep-alive was sent again after a challenge
    int32_t horlogeMaintien_ = 0;
};

// The Digest texts of the thread: realm and nonce read from the last challenge, and the fixed
// uri of "RTSP_SAMSUNG". They outlive a session ("RTSP_SAMSUNG" reuses them in the next one).
struct MemoireDigest {
    std::string Realm;
    std::string Nonce;
    std::string Uri;
};
MemoireDigest& MemoireDigestDuThread();
