/*
 * Turns the plate engine's arguments into an OptionsMoteur in one pass from left to right.
 * LitOptionsMoteur starts from the default values and lets each option overwrite its field, so a
 * repeated option keeps its last value; the first problem found ends the parse through refuse. The
 * port may stand before, between or after the options.
 */
#include "services/plates/options.h"

#include <map>

#include "platform/numbers.h"

namespace {

const std::map<std::string, ModeReponse> Modes = {{"normal", ModeReponse::Normal},
                                                  {"silent", ModeReponse::Muet},
                                                  {"close", ModeReponse::Ferme},
                                                  {"garbage", ModeReponse::Charabia},
                                                  {"split", ModeReponse::EnDeux}};

std::optional<OptionsMoteur> refuse(std::string* erreur, const std::string& raison)
{
    if (erreur)
        *erreur = raison;
    return std::nullopt;
}

} // namespace

std::optional<OptionsMoteur> LitOptionsMoteur(const std::vector<std::string>& arguments, std::string* erreur)
{
    OptionsMoteur o;
    std::optional<int32_t> port;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Checked once here, so that each ++i below stays inside the list. The reference a still
        // names the option after i has moved on to its value.
        const bool avecValeur = a == "--divisor" || a == "--shift" || a == "--mode" || a == "--plate";
        if (avecValeur && i + 1 == arguments.size())
            return refuse(erreur, a + " needs a value");
        if (a == "--mode") {
            auto mode = Modes.find(arguments[++i]);
            if (mode == Modes.end())
                return refuse(erreur, "unknown mode " + arguments[i]);
            o.Mode = mode->second;
        } else if (a == "--plate") {
            if (arguments[++i].empty())
                return refuse(erreur, "--plate needs a plate");
            o.PlaqueImposee = arguments[i];
        } else if (avecValeur) {
            auto valeur = zr8::parseInt32(arguments[++i]);
            if (!valeur)
                return refuse(erreur, a + " needs a number");
            (a == "--divisor" ? o.Cle.Diviseur : o.Cle.Constante) = *valeur;
        } else if (!port) {
            // The first argument that is no known option is taken as the port. It stays 32 bits
            // wide until its range is checked: cut to 16 bits, 70000 would pass as 4464.
            port = zr8::parseInt32(a);
            if (!port || *port < 1 || *port > 65535)
                return refuse(erreur, "bad port " + a);
        } else {
            return refuse(erreur, "unexpected argument " + a);
        }
    }
    if (!port)
        return refuse(erreur, "no port given");
    // Checked after the loop, once both key numbers have their final values.
    if (!CleValide(o.Cle))
        return refuse(erreur, "the divisor must be 1 or more and the shift between 4 and 129");
    o.Port = uint16_t(*port);
    return o;
}
