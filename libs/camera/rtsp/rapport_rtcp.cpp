#include "libs/camera/rtsp/rapport_rtcp.h"

#include <algorithm>

namespace {

constexpr uint8_t Ssrc[4] = {0x14, 0x0A, 0x02, 0xD2};
constexpr uint8_t TypeRr = 201;
constexpr uint8_t TypeSdes = 202;
constexpr uint8_t ItemCname = 1;
constexpr uint8_t ItemPrive = 8;
constexpr std::size_t LongueurMaxItem = 255;

void AjouteEntete(std::vector<uint8_t>& d, uint8_t compte, uint8_t type)
{
    d.insert(d.end(), {static_cast<uint8_t>(0x80 | compte), type, 0, 0});
    d.insert(d.end(), std::begin(Ssrc), std::end(Ssrc));
}

// The length field of the packet that starts at `debut`: its size in 32-bit words minus one.
void FixeLongueur(std::vector<uint8_t>& d, std::size_t debut)
{
    const std::size_t mots = (d.size() - debut) / 4 - 1;
    d[debut + 2] = static_cast<uint8_t>(mots >> 8);
    d[debut + 3] = static_cast<uint8_t>(mots);
}

} // namespace

std::vector<uint8_t> RapportRtcp(std::string_view cname)
{
    std::vector<uint8_t> d;
    AjouteEntete(d, 0, TypeRr);
    FixeLongueur(d, 0);
    const std::size_t sdes = d.size();
    AjouteEntete(d, 1, TypeSdes);
    const std::size_t n = std::min(cname.size(), LongueurMaxItem);
    d.push_back(ItemCname);
    d.push_back(static_cast<uint8_t>(n));
    d.insert(d.end(), cname.begin(), cname.begin() + static_cast<std::ptrdiff_t>(n));
    d.insert(d.end(), {ItemPrive, 4, 2, 'P', 'S', '1'});
    // The item list ends with a null byte, then nulls up to a 32-bit boundary.
    do
        d.push_back(0);
    while ((d.size() - sdes) % 4 != 0);
    FixeLongueur(d, sdes);
    return d;
}
