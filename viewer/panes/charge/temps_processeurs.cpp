/*
 * Parses the processor lines at the head of /proc/stat into idle, kernel and user times. The
 * whole-machine line is kept aside while the allowed per-processor lines are summed, and the
 * choice between them is made at the end.
 */
#include "viewer/panes/charge/temps_processeurs.h"

#include <sstream>
#include <string>

namespace {

// One line of /proc/stat after its name: user nice system idle iowait irq softirq steal.
TempsSystemeCpu LitLigne(std::istringstream& ligne, uint64_t tic)
{
    uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    // Fields that a shorter line lacks stay 0.
    ligne >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    TempsSystemeCpu t;
    t.inactif = (idle + iowait) * tic;
    t.noyau = (system + irq + softirq) * tic + t.inactif;
    t.utilisateur = (user + nice + steal) * tic;
    return t;
}

void Ajoute(TempsSystemeCpu& somme, const TempsSystemeCpu& t)
{
    somme.inactif += t.inactif;
    somme.noyau += t.noyau;
    somme.utilisateur += t.utilisateur;
}

} // namespace

TempsSystemeCpu TempsProcesseursPermis(std::string_view procStat, const std::function<bool(int)>& permis,
                                       uint64_t tic)
{
    std::istringstream texte{std::string(procStat)};
    std::string ligne;
    TempsSystemeCpu machine, permises;
    bool parProcesseur = false;
    // The processor lines come first, so the first line of another kind ends the reading.
    while (std::getline(texte, ligne) && ligne.rfind("cpu", 0) == 0) {
        std::istringstream champs(ligne);
        std::string nom;
        champs >> nom;
        if (nom == "cpu") {
            machine = LitLigne(champs, tic);
            continue;
        }
        int numero = -1;
        try {
            numero = std::stoi(nom.substr(3));
        } catch (...) {
            continue; // not a processor line
        }
        // Set before the permission test: when processor lines exist but none is allowed, the
        // result is zero, not the whole machine's times.
        parProcesseur = true;
        if (permis(numero))
            Ajoute(permises, LitLigne(champs, tic));
    }
    return parProcesseur ? permises : machine;
}
