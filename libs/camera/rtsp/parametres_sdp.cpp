// The H.264 parameter sets that a DESCRIBE reply carries in Base64.
#include <algorithm>
#include <string>
#include <string_view>

#include "libs/camera/protocoles/base64.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"

namespace {

constexpr std::size_t MaxTexteSps = 200;
constexpr std::size_t MaxTextePps = 100;

// The decoded bytes of at most `largeur` characters of Base64 (empty when nothing decodes). The
// set ends at the first character outside Base64: the fmtp parameters that may follow it (";")
// are not decoded into it.
std::string Decode(const std::string& texte, std::size_t largeur)
{
    static constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    std::string octets = texte.substr(0, std::min(largeur, texte.find_first_not_of(Alphabet)));
    const int n = Decode64(octets.data());
    octets.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return octets;
}

const uint8_t* Octets(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

} // namespace

void ParametresSdpRecus(BlocsH264 blocs, const std::optional<std::string>& sps, const std::optional<std::string>& pps)
{
    if (sps) {
        const std::string nal = Decode(*sps, MaxTexteSps);
        if (!nal.empty())
            StockeSps(blocs.sps, Octets(nal), static_cast<int32_t>(nal.size()));
    }
    if (pps) {
        const std::string nal = Decode(*pps, MaxTextePps);
        if (!nal.empty())
            StockePps(blocs.pps, Octets(nal), static_cast<int32_t>(nal.size()));
    }
}
