#include <functional>
#include <optional>

#include "platform/numbers.h"
#include "services/recorder/configuration_demo.h"

namespace {

// One line per option: its name, whether it takes a value, what it does and how it is set.
struct OptionDemo {
    const char* nom;
    bool valeur;
    const char* aide;
    std::function<bool(OptionsDemo&, const std::string&)> applique;
};

const std::vector<OptionDemo>& options()
{
    static const std::vector<OptionDemo> liste = {
        {"users", false, "adds an administrator (password \"demo\") and a user without the settings right",
         [](OptionsDemo& o, const std::string&) { return o.Utilisateurs = true; }},
        {"plate-port", true, "=PORT  the recorder's plate-engine port",
         [](OptionsDemo& o, const std::string& v) {
             const std::optional<int32_t> p = zr8::parseInt32(v);
             if (!p || *p < 1 || *p > 65535)
                 return false;
             o.PortPlaques = *p;
             return true;
         }},
    };
    return liste;
}

} // namespace

bool LitOptionsDemo(const std::vector<std::string>& arguments, OptionsDemo& o, std::vector<std::string>& restants,
                    std::string& erreur)
{
    for (const std::string& a : arguments) {
        if (!a.starts_with("--")) {
            restants.push_back(a);
            continue;
        }
        const size_t egal = a.find('=');
        const std::string nom = a.substr(2, egal == std::string::npos ? egal : egal - 2);
        const std::string valeur = egal == std::string::npos ? std::string() : a.substr(egal + 1);
        bool connu = false;
        for (const OptionDemo& option : options()) {
            if (nom != option.nom)
                continue;
            connu = true;
            if (option.valeur == (egal == std::string::npos) || !option.applique(o, valeur)) {
                erreur = "bad option " + a;
                return false;
            }
        }
        if (!connu) {
            erreur = "unknown option " + a;
            return false;
        }
    }
    return true;
}

std::string AideOptionsDemo()
{
    std::string aide;
    for (const OptionDemo& o : options())
        aide += std::string("  --") + o.nom + (o.valeur ? "" : "  ") + "  " + o.aide + "\n";
    return aide;
}
