#pragma once
// Command-line options "--name" and "--name=value" read through a table, shared by the
// recorder stand-in's programs.
#include <functional>
#include <string>
#include <vector>

template <class Options> struct OptionLigne {
    const char* nom;
    bool valeur; // the option takes "=value"
    const char* aide;
    std::function<bool(Options&, const std::string&)> applique; // false on a bad value
};

// False with a message in `erreur` on an unknown option or a bad value; words that are no
// option are left in `restants`.
template <class Options>
bool LitOptionsLigne(const std::vector<OptionLigne<Options>>& table, const std::vector<std::string>& arguments,
                     Options& o, std::vector<std::string>& restants, std::string& erreur)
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
        for (const OptionLigne<Options>& option : table) {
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

// The usage lines of the table.
template <class Options> std::string AideOptionsLigne(const std::vector<OptionLigne<Options>>& table)
{
    std::string aide;
    for (const OptionLigne<Options>& o : table)
        aide += std::string("  --") + o.nom + (o.valeur ? "" : "  ") + "  " + o.aide + "\n";
    return aide;
}

// Reads a TCP port 1..65535 (0 too when `zero`: the system picks one).
bool LitPortLigne(const std::string& texte, bool zero, int32_t& port);
