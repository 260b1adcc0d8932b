/*
 * Turns the mailer's arguments into an Envoi, or refuses them all. LitArguments first collects the
 * pieces, and only after the loop has the host and the sender cut at their separators, so the
 * order of the arguments does not matter. A repeated option keeps its last value, and an argument
 * with no known prefix is ignored once its characters have been checked.
 */
#include "services/mail/arguments_mail.h"

#include <charconv>

namespace cmail {

namespace {

// The explicit length 3 keeps the NUL in the searched set; without it the view would end before
// that character.
bool pieceSaine(std::string_view t) { return t.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

// "server[:port]" into the sending; false when the port is no number from 1 to 65535.
bool litServeur(std::string_view texte, Envoi& e)
{
    const std::size_t deuxPoints = texte.rfind(':');
    e.serveur = std::string(texte.substr(0, deuxPoints));
    if (deuxPoints == std::string_view::npos)
        return true;
    const std::string_view port = texte.substr(deuxPoints + 1);
    int n = 0;
    // The number must fill the whole piece: "25x" stops at the x and an empty port is an error, so
    // both are refused.
    const auto [fin, erreur] = std::from_chars(port.data(), port.data() + port.size(), n);
    e.port = n;
    return erreur == std::errc() && fin == port.data() + port.size() && n >= 1 && n <= 65535;
}

bool litHote(std::string_view hote, Envoi& e)
{
    const std::size_t arobase = hote.rfind('@');
    if (arobase == std::string_view::npos)
        return litServeur(hote, e);
    const std::string_view compte = hote.substr(0, arobase);
    // "ana:x@mail:2525" gives the login "ana" and leaves "mail:2525" to litServeur; without a
    // colon, the whole part before the "@" is the login.
    e.login = std::string(compte.substr(0, compte.find(':')));
    return litServeur(hote.substr(arobase + 1), e);
}

// "address:name", "address" or "name".
void litExpediteur(std::string_view texte, Envoi& e)
{
    const std::string_view adresse = texte.substr(0, texte.find(':'));
    if (adresse.find('@') == std::string_view::npos) {
        e.nomExpediteur = std::string(texte);
        return;
    }
    e.adresseExpediteur = std::string(adresse);
    // Without a colon the address is the whole text, and min keeps the start at its end, which
    // gives an empty name; one further, substr would throw.
    e.nomExpediteur = std::string(texte.substr(std::min(adresse.size() + 1, texte.size())));
}

} // namespace

std::optional<Envoi> LitArguments(const std::vector<std::string_view>& arguments)
{
    Envoi e;
    std::optional<std::string_view> hote;
    std::string expediteur;
    const std::pair<std::string_view, std::string*> pieces[] = {
        {"-from:", &expediteur}, {"-to:", &e.destinataire}, {"-subject:", &e.sujet}, {"-body:", &e.corps}};
    for (std::string_view a : arguments) {
        if (!pieceSaine(a))
            return std::nullopt;
        if (a.starts_with("-host:"))
            hote = a.substr(6);
        for (const auto& [prefixe, cible] : pieces)
            if (a.starts_with(prefixe))
                *cible = std::string(a.substr(prefixe.size()));
    }
    if (!hote || !litHote(*hote, e) || e.serveur.empty() || expediteur.empty() || e.destinataire.empty())
        return std::nullopt;
    litExpediteur(expediteur, e);
    return e;
}

std::string MotDePasseLu(std::string texte)
{
    // Trailing line ends are all removed, so "abc\r\n" gives "abc"; spaces are kept as part of the
    // password.
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r'))
        texte.pop_back();
    return texte;
}

} // namespace cmail
