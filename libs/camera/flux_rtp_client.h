#pragma once
// What a session makes of the RTP packets of its video media, chosen by the payload type of
// the SDP: JPEG (26) becomes whole JPEG pictures, anything else is taken as H.264 and becomes
// an Annex B stream with the parameter sets in front of each IDR picture.
#include <cstdint>
#include <memory>
#include <string>

#include "libs/camera/file_unites.h"

class FluxRtpClient {
public:
    virtual ~FluxRtpClient() = default;
    // One RTP packet, header included.
    virtual void Paquet(const uint8_t* paquet, int32_t n) = 0;
};

constexpr int TypeChargeJpeg = 26;

std::unique_ptr<FluxRtpClient> CreeFluxRtp(int typeCharge, const std::string& sdp, FileUnites& sortie);
