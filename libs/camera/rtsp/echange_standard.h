#pragma once
// The exchange of the standard kind: DESCRIBE of the stream's path, SETUP of the video media
// named by the SDP over the RTSP connection (interleaved), PLAY, an OPTIONS keep-alive, and a
// TEARDOWN when the program stops. Each request carries its CSeq, the session and the
// credentials computed for its own method and uri: Basic until the camera challenges with
// Digest, then Digest. A request refused (any status but 200 once a challenge is answered)
// ends the session. H.264 leaves as an Annex B stream with the SDP's parameter sets, RTP/JPEG
// as whole JPEG pictures.
#include "libs/camera/authentification.h"
#include "libs/camera/rtsp/echange_rtsp.h"

class EchangeStandard final : public EchangeRtsp {
public:
    EchangeStandard(HoteRtsp& hote, ContexteRtp& contexte);

    std::string Premiere() override;
    SuiteEtape Repond(const uint8_t* octets, int longueur) override;
    std::string Teardown() override;
    std::string Maintien(MaintienRtsp maintien) override;
    std::string RelanceMaintien(std::string_view reponse) override;

private:
    // Builds a request with the current CSeq and advances it.
    std::string requete(std::string_view methode, const std::string& uri, const std::string& entetes);
    // The video media of the DESCRIBE reply: how its packets are read, and its SETUP.
    SuiteEtape setup(std::string_view reponse);
    SuiteEtape play(std::string_view reponse);

    Authentification auth_;
    std::string url_;  // the stream's path on the camera's address and port
    std::string base_; // the SDP's base URL (Content-Base, else url_); PLAY and the later requests
    // The last request, sent again once with Digest when the camera challenges it.
    std::string methode_;
    std::string uri_;
    std::string entetes_;
    bool maintienRelance_ = false; // the last keep-alive was sent again after a challenge
};
