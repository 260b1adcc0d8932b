#pragma once
// The request envelopes of the PTZ commands. Every configured value (path, address, Basic
// value, cookie line) enters through ChampRequete, cut to the width of its field.
#include <string>
#include <string_view>

#include "zozivezo/acquisition/ptz/genres_ptz.h"

struct ValeursEnveloppe {
    std::string basic;   // the Base64 of "user:password"
    std::string adresse; // AdresseCamera (E4's Host line)
    std::string cookie;  // TexteCookie (E4)
};

std::string EnveloppeRequete(const CommandePtz& commande, const ValeursEnveloppe& valeurs);
