/*
 * Turns the texts of a parameter block into the fixed-layout frame that changes a camera's
 * address. Address, mask and gateway are decoded strictly, and one bad text among them means no
 * frame at all. The MAC address is decoded leniently and cannot by itself stop the frame.
 */
#include "zozivezo/window/decouverte/trame_change_ip.h"

#include <algorithm>
#include <cstring>

namespace {

int chiffreHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // 'A' is 65, so 65 - 55 gives 10.
    return int(static_cast<unsigned char>(c)) - 55;
}

template <std::size_t N> void copie(uint8_t* destination, const std::array<uint8_t, N>& source)
{
    std::copy(source.begin(), source.end(), destination);
}

} // namespace

// '3' and 'F' give 3 * 16 = 48, then 48 | 15 = 63.
uint8_t OctetHexa(char fort, char faible) { return uint8_t((chiffreHexa(fort) * 16) | (chiffreHexa(faible) & 0xFF)); }

std::optional<std::array<uint8_t, 4>> DecodeAdresseIP(std::string_view texte)
{
    std::array<uint8_t, 4> octets{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t point = texte.find('.');
        // The last part takes all that is left, so an extra dot stays in it and fails the digit
        // test: "1.2.3.4.5" gives nothing.
        const std::string_view partie = i < 3 ? texte.substr(0, point) : texte;
        // Three characters at most also keep valeur at 999 or less, far from overflow.
        if ((i < 3 && point == std::string_view::npos) || partie.empty() || partie.size() > 3)
            return std::nullopt;
        int valeur = 0;
        for (const char c : partie) {
            if (c < '0' || c > '9')
                return std::nullopt;
            valeur = valeur * 10 + (c - '0');
        }
        if (valeur > 255)
            return std::nullopt;
        octets[i] = uint8_t(valeur);
        if (i < 3)
            texte.remove_prefix(point + 1);
    }
    return octets;
}

std::array<uint8_t, 6> DecodeAdresseMAC(std::string_view texte)
{
    std::array<uint8_t, 6> octets{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t tiret = texte.find('-');
        const std::string_view partie = texte.substr(0, i < 5 ? std::min<std::size_t>(tiret, 20) : 3);
        octets[i] = OctetHexa(partie.size() > 0 ? partie[0] : '0', partie.size() > 1 ? partie[1] : '0');
        if (i < 5 && tiret == std::string_view::npos)
            break; // the bytes after a missing dash stay 0
        // On the sixth part there may be no dash: npos + 1 wraps to 0 and nothing is removed.
        texte.remove_prefix(tiret + 1);
    }
    return octets;
}

std::string PasserelleProposee(const std::string& ip)
{
    const std::size_t point = ip.rfind('.');
    return point == std::string::npos ? ip : ip.substr(0, point + 1) + "254";
}

TrameIp TrameChangeIP(const std::array<uint8_t, 4>& ip, const std::array<uint8_t, 6>& mac,
                      const std::array<uint8_t, 4>& masque, const std::array<uint8_t, 4>& passerelle)
{
    // Starting from zeros fills what no field covers: the gateway ends at byte 31, so bytes 32 to
    // 73 stay 0.
    TrameIp t{};
    std::memcpy(t.data(), "PCEdit", 6);
    t[6] = 0x01;
    std::memcpy(t.data() + 7, "eth1", 4);
    copie(t.data() + 11, ip);
    copie(t.data() + 15, mac);
    copie(t.data() + 21, masque);
    t[25] = 0x01;
    std::memcpy(t.data() + 26, "gw", 2);
    copie(t.data() + 28, passerelle);
    return t;
}

std::optional<TrameIp> TrameDepuisParametres(const ParametresIpCameraBloc& p)
{
    const auto ip = DecodeAdresseIP(p.AdresseIp);
    const auto masque = DecodeAdresseIP(p.Masque);
    const auto passerelle = DecodeAdresseIP(p.Passerelle);
    if (!ip || !masque || !passerelle)
        return std::nullopt;
    return TrameChangeIP(*ip, DecodeAdresseMAC(p.Mac), *masque, *passerelle);
}
