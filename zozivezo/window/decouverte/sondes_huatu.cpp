/*
 * Builds the two fixed-size probe payloads and turns the raw bytes of an answer into the text line
 * of a found camera.
 */
#include "zozivezo/window/decouverte/sondes_huatu.h"

#include <algorithm>
#include <cstring>

#include "zozivezo/window/decouverte/ligne_camera.h"

std::vector<uint8_t> SondeHuatu1()
{
    std::vector<uint8_t> s(20, 0);
    std::memcpy(s.data(), "cptbtptpbcptdtptp", 17);
    return s;
}

std::vector<uint8_t> SondeHuatu2()
{
    std::vector<uint8_t> s(56, 0);
    const uint8_t debut[] = {0x02, 0x00, 0x00, 0x00, 0x21, 0x33, 0x12};
    std::memcpy(s.data(), debut, sizeof debut);
    return s;
}

std::string LigneReponseHuatu(const uint8_t* donnees, std::size_t taille, const std::string& expediteur)
{
    if (!donnees || taille < TailleMinReponseHuatu)
        return {};
    std::string mac(reinterpret_cast<const char*>(donnees) + 12, 17);
    // The separators become dashes before the NUL search, so only a NUL among the digits cuts the
    // MAC; blanks then bring it back to 17 characters.
    for (std::size_t i : {2, 5, 8, 11, 14})
        mac[i] = '-';
    mac.resize(std::min(mac.size(), mac.find('\0')));
    mac.resize(17, ' ');
    return LigneCameraTrouvee({"Huatu", "Huatu", mac, expediteur, 80}) + "\r\n";
}
