/*
 * Builds the whole mail text in one string. TexteMessage joins the headers and the body; entete
 * passes ASCII text through and wraps other text as a base64 encoded word, and expediteur relies
 * on that unchanged return to choose how the name is written.
 */
#include "services/mail/message_mail.h"

#include <algorithm>

namespace cmail {

namespace {

std::string base64(const std::string& octets)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sortie;
    for (std::size_t i = 0; i < octets.size(); i += 3) {
        uint32_t bloc = 0;
        const std::size_t n = std::min<std::size_t>(3, octets.size() - i);
        for (std::size_t j = 0; j < 3; ++j)
            bloc = bloc << 8 | (j < n ? uint8_t(octets[i + j]) : 0);
        // n input bytes give n + 1 letters and the rest is "=": "M" alone fills the block as
        // 0x4D0000 and gives "TQ==".
        for (std::size_t j = 0; j < 4; ++j)
            sortie += j <= n ? Alphabet[(bloc >> (18 - 6 * j)) & 63] : '=';
    }
    return sortie;
}

std::string entete(const std::string& texte)
{
    const bool ascii = std::all_of(texte.begin(), texte.end(), [](char c) { return uint8_t(c) < 128; });
    return ascii ? texte : "=?windows-1252?B?" + base64(texte) + "?=";
}

// `"name" <address>`, the name encoded when it is not ASCII; the address alone without a name.
std::string expediteur(const Envoi& e)
{
    if (e.nomExpediteur.empty())
        return e.adresseExpediteur;
    const std::string nom = entete(e.nomExpediteur);
    // An encoded word is not decoded inside quotes, so an encoded name stands bare.
    if (nom != e.nomExpediteur)
        return nom + " <" + e.adresseExpediteur + ">";
    std::string cite = "\"";
    // A bare quote would end the quoted name early and a bare backslash would swallow the next
    // character, so both get a backslash in front.
    for (char c : nom)
        cite += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return cite + "\" <" + e.adresseExpediteur + ">";
}

std::string dateRfc(std::time_t date)
{
    std::tm utc{};
    gmtime_r(&date, &utc);
    char tampon[64];
    std::strftime(tampon, sizeof tampon, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return tampon;
}

} // namespace

std::string TexteMessage(const Envoi& e, std::time_t date)
{
    return "From: " + expediteur(e) + "\r\nTo: " + entete(e.destinataire) + "\r\nSubject: " + entete(e.sujet) +
           "\r\nDate: " + dateRfc(date) +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=windows-1252\r\n\r\n" + e.corps + "\r\n";
}

} // namespace cmail
