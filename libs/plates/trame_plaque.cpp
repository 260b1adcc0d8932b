/*
 * Builds and reads both directions of the plate engine exchange. A request is cut, shifted byte by
 * byte and framed behind a time token; the receiving side measures the frame, checks the token
 * against its own clock and shifts the text back. An answer is parsed from whatever has arrived so
 * far, and its Complete flag tells the reader when to stop. No state is kept, so the two ends
 * agree only if they use the same key and close clocks.
 */
#include "libs/plates/trame_plaque.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

constexpr char Separateur = '#';
constexpr std::size_t LongueurJetonMax = 20;

std::string decale(std::string_view texte, int32_t decalage)
{
    std::string sortie(texte);
    // The cast wraps modulo 256, so shifting by the negated constant restores every byte: with
    // 0x35, "A" (65) becomes "v" (118) and 118 - 53 gives 65 again.
    for (char& c : sortie)
        c = char(uint8_t(uint8_t(c) + decalage));
    return sortie;
}

} // namespace

bool CleValide(const ClePlaques& cle)
{
    // At the lower bound a blank, 0x20, becomes 0x24, just above "#"; at the upper bound "~",
    // 0x7E, becomes 0xFF, just short of wrapping to NUL.
    return cle.Diviseur >= 1 && cle.Constante >= ClePlaques::ConstanteMin && cle.Constante <= ClePlaques::ConstanteMax;
}

ClePlaques CleCorrigee(const ClePlaques& cle)
{
    ClePlaques sortie = cle;
    if (sortie.Diviseur < 1)
        sortie.Diviseur = ClePlaques::DiviseurDefaut;
    if (sortie.Constante < ClePlaques::ConstanteMin || sortie.Constante > ClePlaques::ConstanteMax)
        sortie.Constante = ClePlaques::ConstanteDefaut;
    return sortie;
}

// Raising the divisor to 1 avoids a division by zero with an uncorrected key. With 10, the seconds
// 1230 to 1239 all give token 123.
int64_t JetonPlaques(int64_t secondes, const ClePlaques& cle) { return secondes / std::max<int32_t>(cle.Diviseur, 1); }

std::string TramePlaque(std::string_view requete, int64_t secondes, const ClePlaques& cle)
{
    requete = requete.substr(0, std::min(requete.find('\0'), LongueurRequeteMax));
    std::string texte = decale(requete, cle.Constante);
    // A byte outside ASCII can wrap to NUL, as 0xCB does with 0x35, and the text then stops before
    // it. "A" sent at 1234 s with the default key gives "#123#v#".
    texte.resize(std::min(texte.find('\0'), texte.size())); // the frame's "%s" ends at a NUL
    return Separateur + std::to_string(JetonPlaques(secondes, cle)) + Separateur + texte + Separateur;
}

std::size_t LongueurTramePlaque(std::string_view octets)
{
    std::size_t position = 0;
    for (int n = 0; n < 3; ++n) {
        position = octets.find(Separateur, position);
        if (position == std::string_view::npos)
            return 0;
        // Stepping past each "#" found makes the result a length that includes the third one;
        // bytes of a following frame are left out.
        ++position;
    }
    return position;
}

std::optional<std::string> DecodeTramePlaque(std::string_view trame, int64_t secondes, const ClePlaques& cle)
{
    if (LongueurTramePlaque(trame) != trame.size() || trame.front() != Separateur)
        return std::nullopt;
    const std::size_t finJeton = trame.find(Separateur, 1);
    const std::string_view jeton = trame.substr(1, finJeton - 1);
    const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    if (jeton.empty() || jeton.size() > LongueurJetonMax || !std::all_of(jeton.begin(), jeton.end(), chiffre))
        return std::nullopt;
    const int64_t attendu = JetonPlaques(secondes, cle);
    const int64_t recu = std::stoll(std::string(jeton));
    // The margin of 1 absorbs transit time and small clock differences: at 1234 s with a divisor
    // of 10, tokens 122 to 124 pass, which covers send times from 1220 to 1249 s.
    if (recu < attendu - 1 || recu > attendu + 1)
        return std::nullopt;
    const std::string_view texte = trame.substr(finJeton + 1, trame.size() - finJeton - 2);
    if (texte.size() > LongueurRequeteMax)
        return std::nullopt;
    return decale(texte, -cle.Constante);
}

LectureReponsePlaque LitReponsePlaque(std::string_view reponse)
{
    LectureReponsePlaque lecture;
    reponse = reponse.substr(0, reponse.find('\0'));
    if (reponse.empty())
        return lecture;
    const std::size_t finStatut = reponse.find(Separateur, 1);
    if (finStatut == std::string_view::npos)
        return lecture;
    const std::string_view statut = reponse.substr(1, std::min(finStatut - 1, LongueurChampReponseMax));
    // A status other than 1 ends the answer at once, since no plate will follow. With status 1 the
    // answer stays incomplete until the plate's closing "#" arrives: "#1#AB12" asks for more data,
    // "#1#AB12#" gives "AB12".
    lecture.Complete = zr8::atol32(statut) != 1;
    if (lecture.Complete)
        return lecture;
    const std::size_t finPlaque = reponse.find(Separateur, finStatut + 1);
    if (finPlaque == std::string_view::npos)
        return lecture;
    lecture.Complete = true;
    lecture.Plaque = reponse.substr(finStatut + 1, std::min(finPlaque - finStatut - 1, LongueurChampReponseMax));
    return lecture;
}

std::string ReponsePlaque(const std::optional<std::string>& plaque)
{
    return plaque ? "#1#" + *plaque + "#" : "#0##";
}
