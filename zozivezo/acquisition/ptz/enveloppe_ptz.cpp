/*
 * Puts a PTZ command into the HTTP form its envelope names. Apart from Complete, each form sets
 * the cut path in a request line; they differ in method, protocol version and header lines, and E3
 * alone adds a body.
 */
#include "zozivezo/acquisition/ptz/enveloppe_ptz.h"

#include "zozivezo/acquisition/requete_camera.h"

namespace {

constexpr std::size_t LargeurCorps = 80;

std::string ligneBasic(const ValeursEnveloppe& v)
{
    return "Authorization: Basic " + ChampRequete(v.basic, LargeurEncodageRequete) + "\r\n";
}

} // namespace

std::string EnveloppeRequete(const CommandePtz& c, const ValeursEnveloppe& v)
{
    const std::string chemin = ChampRequete(c.chemin, LargeurCheminRequete);
    switch (c.enveloppe) {
    case EnveloppePtz::E1:
        return "GET " + chemin + " HTTP/1.0\r\n" + ligneBasic(v) + "\r\n";
    case EnveloppePtz::E2:
        return "POST " + chemin + " HTTP/1.0\r\n" + ligneBasic(v) + "\r\n";
    case EnveloppePtz::E3: {
        // Cut before it is measured, so that Content-Length matches what follows: a body of 100
        // bytes is sent as 80 and announced as 80.
        const std::string corps = c.corps.substr(0, LargeurCorps);
        return "POST " + chemin + " HTTP/1.0\r\n" + ligneBasic(v) + "Content-Length: " +
               std::to_string(corps.size()) + "\r\n\r\n" + corps;
    }
    case EnveloppePtz::E4:
        return "GET " + chemin + " HTTP/1.1\r\nConnection: Close\r\nHost: " +
               ChampRequete(v.adresse, LargeurAdresseRequete) + "\r\n" + ligneBasic(v) +
               ChampRequete(v.cookie, LargeurCookieRequete) + "\r\n\r\n";
    case EnveloppePtz::E5:
        return "GET " + chemin + " HTTP/1.0\r\n\r\n";
    case EnveloppePtz::E6:
        return "GET " + chemin + " HTTP/1.1\r\n" + ligneBasic(v) + "\r\n";
    // The family wrote the whole request itself, so neither the width limits nor the credentials
    // are applied here.
    case EnveloppePtz::Complete:
        return c.corps;
    }
    return {};
}
