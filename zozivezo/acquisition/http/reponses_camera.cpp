/*
 * Cuts session values out of a raw camera answer by finding a marker and taking the text behind it
 * up to a terminator. Neither function keeps state, and each returns a copy, so the caller may
 * reuse its receive buffer at once.
 */
#include "zozivezo/acquisition/http/reponses_camera.h"

#include <algorithm>

namespace {

constexpr std::string_view MarqueurSid = "\"sid\" : \"";
constexpr std::string_view MarqueurSession = "Session=";
constexpr std::string_view FinsDeLigne("\r\n", 2);

} // namespace

std::string ExtraitIdentifiantSession(std::string_view reponse)
{
    const std::size_t marqueur = reponse.find(MarqueurSid);
    if (marqueur == std::string_view::npos)
        return {};
    const std::size_t debut = marqueur + MarqueurSid.size();
    // Searching for line ends as well as the quote keeps a quote on a later line from closing the
    // value.
    const std::size_t fin = reponse.find_first_of("\"\r\n", debut);
    if (fin == std::string_view::npos || reponse[fin] != '"')
        return {};
    return std::string(reponse.substr(debut, std::min(fin - debut, LargeurIdentifiantSession)));
}

std::string ExtraitLigneSession(std::string_view reponse)
{
    const std::size_t marqueur = reponse.find(MarqueurSession);
    if (marqueur == std::string_view::npos)
        return {};
    const std::size_t debut = marqueur + MarqueurSession.size();
    // Without a line end the search gives npos, the largest size_t, so the minimum falls back to
    // the end of the answer.
    const std::size_t fin = std::min(reponse.find_first_of(FinsDeLigne, debut), reponse.size());
    return std::string(reponse.substr(debut, std::min(fin - debut, LargeurLigneSession)));
}
