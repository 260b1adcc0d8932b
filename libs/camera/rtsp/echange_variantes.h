#pragma once
// The exchange of the camera kinds: each request is the kind's fixed text from the catalogue,
// filled with the session's values, its CSeq, session line, track and credentials (Basic, or
// Digest after a challenge for the kinds that speak it).
#include <optional>

#include "libs/camera/rtsp/catalogue_rtsp.h"
#include "libs/camera/rtsp/echange_rtsp.h"

class EchangeVariantes final : public EchangeRtsp {
public:
    using EchangeRtsp::EchangeRtsp;

    std::string Premiere() override;
    SuiteEtape Repond(const uint8_t* octets, int longueur) override;
    // TEARDOWN of "H264_DAHUA" with the current CSeq, which it does not advance.
    std::string Teardown() override;
    // The keep-alive GET_PARAMETER of "H264_DAHUA" or, with its Digest, of "RTSP_SAMSUNG".
    std::string Maintien(MaintienRtsp maintien) override;
    std::string RelanceMaintien(std::string_view reponse) override;

private:
    ChampsRequete champs(bool digest = false);
    // Builds a request with the current CSeq and advances it.
    std::string construit(RequeteRtsp requete, bool digest = false);
    std::string construit(RequeteRtsp requete, const ChampsRequete& champs);
    std::string texteRequete(RequeteRtsp requete, ChampsRequete champs) const;
    void litChallenge(std::string_view reponse);
    // A challenge that names its realm and nonce was read.
    bool challengeComplet(std::string_view reponse);
    std::optional<SuiteEtape> relance(std::string_view reponse);
    SuiteEtape repondOptions(std::string_view reponse);
    SuiteEtape repondDescribe(std::string_view reponse);
    SuiteEtape repondDescribeDahua(std::string_view reponse);
    SuiteEtape repondSetup(std::string_view reponse);
    // The SETUP of the kind, with its ports to bind first when the kind streams over UDP.
    SuiteEtape setup(bool digest);
    void repondPlay(const uint8_t* octets, int longueur);

    std::string requete_;            // the last request built
    bool digestEnvoye_ = false;      // "H264_DAHUA": Digest credentials went out in this session
    int32_t etatRelance_ = EtatRtspAucun; // the state whose request was sent again after a challenge
    bool maintienRelance_ = false;   // the last keep-alive was sent again after a challenge
};
