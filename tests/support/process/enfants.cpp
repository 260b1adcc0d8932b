#include "tests/support/process/enfants.h"

#include <cstdio>
#include <filesystem>

#include "platform/fichier_octets.h"

namespace zr8::test {

namespace {

// What a /proc file holds; empty when it cannot be read (a process that ended meanwhile).
std::string lis(const std::filesystem::path& fichier) { return readFileBytes(fichier).value_or(std::string()); }

struct Etat {
    std::string nom;
    char etat = 0;
    pid_t parent = 0;
};

// The name, state and parent of a /proc/<pid>/stat line; the name may hold spaces and brackets.
bool litEtat(const std::string& ligne, Etat& e)
{
    const auto debut = ligne.find('(');
    const auto fin = ligne.rfind(')');
    if (debut == std::string::npos || fin == std::string::npos || fin < debut)
        return false;
    int parent = 0;
    if (std::sscanf(ligne.c_str() + fin + 1, " %c %d", &e.etat, &parent) != 2)
        return false;
    e.nom = ligne.substr(debut + 1, fin - debut - 1);
    e.parent = parent;
    return true;
}

std::vector<std::string> argumentsDe(const std::string& ligne)
{
    std::vector<std::string> arguments;
    for (std::size_t debut = 0; debut < ligne.size();) {
        const auto fin = ligne.find('\0', debut);
        arguments.push_back(ligne.substr(debut, fin - debut));
        debut = fin == std::string::npos ? ligne.size() : fin + 1;
    }
    return arguments;
}

} // namespace

std::vector<ProcessusEnfant> enfantsNommes(pid_t parent, const std::string& nom)
{
    std::vector<ProcessusEnfant> enfants;
    std::error_code erreur;
    for (const auto& entree : std::filesystem::directory_iterator("/proc", erreur)) {
        const std::string numero = entree.path().filename().string();
        if (numero.find_first_not_of("0123456789") != std::string::npos)
            continue; // not a process
        Etat e;
        if (!litEtat(lis(entree.path() / "stat"), e) || e.parent != parent || e.etat == 'Z' || e.nom != nom)
            continue;
        const std::string ligne = lis(entree.path() / "cmdline");
        if (!ligne.empty())
            enfants.push_back({static_cast<pid_t>(std::stoi(numero)), argumentsDe(ligne)});
    }
    return enfants;
}

bool processusVivant(pid_t pid)
{
    Etat e;
    return litEtat(lis("/proc/" + std::to_string(pid) + "/stat"), e) && e.etat != 'Z';
}

} // namespace zr8::test
