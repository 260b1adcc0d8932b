#pragma once
// The request exchange of one RTSP session, without its input and output: the first request,
// then one step per complete reply, each building the next request, and the requests of a
// streaming session. The session writes what it returns. Two implementations: the fixed texts
// of the camera kinds (echange_variantes.h) and the standard kind's requests
// (echange_standard.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "libs/camera/rtsp/contexte_rtp.h"
#include "libs/camera/rtsp/hote_rtsp.h"
#include "libs/camera/rtsp/maintien_rtsp.h"

// EtatRtsp.
constexpr int32_t EtatRtspAucun = 0;
constexpr int32_t EtatRtspOptions = 1;  // OPTIONS sent (or the first DESCRIBE of "RTSP_SAMSUNG")
constexpr int32_t EtatRtspDescribe = 2;
constexpr int32_t EtatRtspSetup = 4;
constexpr int32_t EtatRtspPlay = 5;
constexpr int32_t EtatRtspFlux = 6;     // streaming

// What a reply step asks the session to do.
struct SuiteEtape {
    std::string Requete;     // to write; empty: nothing
    bool OuvreUdp = false;   // before the request (SETUP) is written: bind the ports it announces
    bool DemarreUdp = false; // once PLAY is written: the UDP reception (the session ends with it)
    bool Refus = false;      // the request was refused: the session ends with the reply's status
    int32_t Statut = 0;
};

class EchangeRtsp {
public:
    EchangeRtsp(HoteRtsp& hote, ContexteRtp& contexte);
    virtual ~EchangeRtsp() = default;
    EchangeRtsp(const EchangeRtsp&) = delete;
    EchangeRtsp& operator=(const EchangeRtsp&) = delete;

    // Sets the session's starting values and builds the first request.
    virtual std::string Premiere() = 0;
    // The step of the current state for a complete reply (the whole read for PLAY).
    virtual SuiteEtape Repond(const uint8_t* octets, int longueur) = 0;
    // The TEARDOWN sent when the program stops; empty for the kinds that send none.
    virtual std::string Teardown() = 0;
    // The keep-alive request of the kind (an HTTP keep-alive is the host's).
    virtual std::string Maintien(MaintienRtsp maintien) = 0;
    // A new challenge in reply to the keep-alive (a camera that rotates its nonce): the same
    // keep-alive again, once, signed with the new nonce; empty when there is nothing to answer.
    virtual std::string RelanceMaintien(std::string_view reponse) = 0;

    int32_t Etat() const { return etat_; }
    const ProfilVariante& Profil() const { return contexte_.Profil; }
    // The keep-alive clock, in seconds.
    int32_t HorlogeMaintien() const { return horlogeMaintien_; }
    void RedemarreMaintien();

protected:
    HoteRtsp& hote_;
    ContexteRtp& contexte_;
    int32_t etat_ = EtatRtspAucun;

private:
    int32_t horlogeMaintien_;
};

// The exchange of the session's kind.
std::unique_ptr<EchangeRtsp> CreeEchange(HoteRtsp& hote, ContexteRtp& contexte);
