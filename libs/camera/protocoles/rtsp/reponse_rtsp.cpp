/*
 * Finds the end of an RTSP reply in the received bytes and picks single values out of its text.
 * LongueurReponse tells when enough bytes have come; the other functions are plain searches that
 * keep no state and return an empty or zero value when a mark is missing. Most values are cut to
 * the fixed widths below.
 */
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"

#include <algorithm>

#include "platform/casefold.h"
#include "platform/numbers.h"

namespace {

constexpr std::string_view LigneVide = "\r\n\r\n";
constexpr std::size_t LargeurChallenge = 100;
constexpr std::size_t LargeurLigneSession = 80;
constexpr std::size_t LargeurPortRtcp = 40;
constexpr std::size_t LargeurSps = 200;
constexpr std::size_t LargeurPps = 100;
constexpr std::size_t LargeurControle = 99;

// The text from `debut` up to the first of `fins` (or the end), at most `largeur` characters.
std::string jusqua(std::string_view texte, std::size_t debut, std::string_view fins, std::size_t largeur)
{
    // `debut` must not lie past the end of the text, or substr throws. Without an end mark
    // find_first_of gives npos, and the minimum leaves `largeur`.
    const std::string_view reste = texte.substr(debut);
    return std::string(reste.substr(0, std::min(reste.find_first_of(fins), largeur)));
}

// The Content-Length of a header block; 0 without one.
std::size_t longueurCorps(std::string_view entete)
{
    constexpr std::string_view Nom = "content-length:";
    for (std::size_t debut = 0; debut < entete.size();) {
        std::size_t fin = entete.find("\r\n", debut);
        // The block is passed without its blank line, so its last line has no CR LF.
        if (fin == std::string_view::npos)
            fin = entete.size();
        const std::string_view ligne = entete.substr(debut, fin - debut);
        // The name matches in any case; a negative length counts as 0.
        if (ligne.size() >= Nom.size() && zr8::equalsNoCase(ligne.substr(0, Nom.size()), Nom))
            return std::size_t(std::max<int32_t>(zr8::atol32(ligne.substr(Nom.size())), 0));
        debut = fin + 2;
    }
    return 0;
}

} // namespace

std::size_t LongueurReponse(std::string_view octets)
{
    const std::size_t vide = octets.find(LigneVide);
    if (vide == std::string_view::npos)
        return 0;
    // A blank line at offset 50 and a Content-Length of 20 need 50 + 4 + 20 = 74 bytes. Bytes
    // beyond that belong to what follows and do not disturb the result.
    const std::size_t total = vide + LigneVide.size() + longueurCorps(octets.substr(0, vide));
    return total <= octets.size() ? total : 0;
}

std::string_view TexteReponse(std::string_view octets)
{
    return octets.substr(0, octets.find('\0'));
}

std::string ValeurChallenge(std::string_view reponse, std::string_view cle)
{
    // The quote is part of the mark, so an unquoted value is not found.
    const std::string motif = std::string(cle) + '"';
    const std::size_t p = reponse.find(motif);
    if (p == std::string_view::npos)
        return {};
    return jusqua(reponse, p + motif.size(), "\"\r\n", LargeurChallenge);
}

std::string LigneSessionReponse(std::string_view reponse)
{
    const std::size_t p = reponse.find("Session: ");
    if (p == std::string_view::npos)
        return {};
    // The search starts at the name itself, so "Session: 12;timeout=60" gives "Session: 12", a
    // header line ready to send back.
    return jusqua(reponse, p, ";\r", LargeurLigneSession);
}

int32_t PortRtcpReponse(std::string_view reponse)
{
    // A failed search passes npos on to the next ones, so one test at the end covers all three
    // marks.
    const std::size_t port = reponse.find("server_port=");
    const std::size_t tiret = port == std::string_view::npos ? port : reponse.find('-', port);
    const std::size_t cr = tiret == std::string_view::npos ? tiret : reponse.find('\r', tiret);
    if (cr == std::string_view::npos)
        return 0;
    const std::size_t debut = tiret + 1;
    // "server_port=5000-5001" followed by CR gives 5001.
    return zr8::atol32(reponse.substr(debut, std::min(cr - debut, LargeurPortRtcp)));
}

ParametresSdp ParametresSdpReponse(std::string_view reponse)
{
    constexpr std::string_view Cle = "sprop-parameter-sets=";
    ParametresSdp sets;
    const std::size_t p = reponse.find(Cle);
    if (p == std::string_view::npos)
        return sets;
    const std::size_t debut = p + Cle.size();
    const std::size_t virgule = reponse.find(',', debut);
    // Without a comma the end of the SPS is unknown, so neither set is given.
    if (virgule == std::string_view::npos)
        return sets;
    sets.Sps = std::string(reponse.substr(debut, std::min(virgule - debut, LargeurSps)));
    // The SPS already stored stays valid when the PPS has no end.
    const std::size_t cr = reponse.find('\r', virgule + 1);
    if (cr != std::string_view::npos)
        sets.Pps = std::string(reponse.substr(virgule + 1, std::min(cr - virgule - 1, LargeurPps)));
    return sets;
}

std::string ControleVideoEntier(std::string_view reponse)
{
    constexpr std::string_view Controle = "a=control:";
    const std::size_t media = reponse.find("m=video");
    // Searching from "m=video" passes over a control line of the whole session that stands before
    // it.
    const std::size_t p = media == std::string_view::npos ? media : reponse.find(Controle, media);
    const std::size_t fin = p == std::string_view::npos ? p : reponse.find("\r\n", p);
    if (fin == std::string_view::npos)
        return {};
    const std::size_t debut = p + Controle.size();
    return std::string(reponse.substr(debut, fin - debut));
}

std::string ControleVideoReponse(std::string_view reponse)
{
    return ControleVideoEntier(reponse).substr(0, LargeurControle);
}

std::optional<std::string> CheminUrlAbsolue(std::string_view controle)
{
    constexpr std::string_view Schema = "rtsp://";
    // The size is tested first, so a short or relative value such as "trackID=1" gives nullopt.
    if (controle.size() < Schema.size() || zr8::foldCase(controle.substr(0, Schema.size())) != Schema)
        return std::nullopt;
    const std::size_t chemin = controle.find('/', Schema.size());
    return chemin == std::string_view::npos ? std::string() : std::string(controle.substr(chemin));
}
