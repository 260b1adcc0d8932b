/*
 * Splits a datagram into ";"-terminated fields. FormeDatagramme makes views without copying, so
 * the received buffer must outlive them; LecteurChamps then moves forward through the text, one
 * field per call.
 */
#include "dispatcher/datagramme.h"

#include "platform/numbers.h"

Datagramme FormeDatagramme(std::string_view recu, std::string_view expediteur)
{
    // Without a NUL, find gives npos and the keyword view covers the whole text.
    return {recu, recu.substr(0, recu.find('\0')), expediteur};
}

LecteurChamps::LecteurChamps(std::string_view texte, std::size_t position)
    : texte_(texte), position_(position < texte.size() ? position : texte.size())
{
}

LecteurChamps LecteurChamps::ApresMotCle(std::string_view texte, std::string_view motCle)
{
    std::size_t trouve = texte.find(motCle);
    return LecteurChamps(texte, trouve == std::string_view::npos ? texte.size() : trouve + motCle.size());
}

std::optional<std::string> LecteurChamps::Champ(std::size_t largeur)
{
    std::size_t fin = texte_.find(';', position_);
    if (fin == std::string_view::npos)
        return std::nullopt;
    std::string_view champ = texte_.substr(position_, fin - position_);
    // The position passes the whole field even when the copy is cut to `largeur`, so an overlong
    // field never spills into the next. With "AB;12;" the first call returns "AB" and leaves the
    // position at 3.
    position_ = fin + 1;
    return std::string(champ.substr(0, largeur));
}

std::optional<int32_t> LecteurChamps::Nombre(std::size_t largeur)
{
    auto champ = Champ(largeur);
    if (!champ)
        return std::nullopt;
    return zr8::atol32(*champ);
}

bool EtatOui(std::string_view champ)
{
    return champ == "OUI";
}
