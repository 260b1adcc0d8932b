#include "zozivezo/pages/planning_hebdo.h"

#include <algorithm>
#include <cstdio>

void AppliqueSelection(PlanningHebdo& planning, int jour, int gauche, int droite, bool tousJours, uint8_t valeur)
{
    gauche = std::max(gauche, 0);
    droite = std::min(droite, NbQuartsJour - 1);
    const int premier = tousJours ? 0 : jour;
    const int dernier = tousJours ? NbJoursPlanning - 1 : jour;
    if (premier < 0 || dernier >= NbJoursPlanning)
        return;
    for (int c = gauche; c <= droite; ++c)
        for (int d = premier; d <= dernier; ++d)
            planning[std::size_t(d * NbQuartsJour + c)] = valeur;
}

bool PlanningVide(const PlanningHebdo& planning)
{
    return std::all_of(planning.begin(), planning.end(), [](uint8_t v) { return v == 0; });
}

std::string TexteQuartHeure(int x, int largeurCellule) { return TexteHeureColonne(x / (largeurCellule + 1)); }

std::string TexteHeureColonne(int q)
{
    const int heure = q > NbQuartsJour - 1 ? 0 : q / 4;
    const int minute = (q * 15) % 60;
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02dH%02d", heure, minute);
    return texte;
}

std::string TexteSelectionQuarts(int gauche, int droite, int largeurCellule)
{
    const int pas = largeurCellule + 1;
    return TexteQuartHeure(gauche * pas, largeurCellule) + " " + TexteQuartHeure((droite + 1) * pas, largeurCellule);
}

std::optional<int> LargeurCelluleQuiTient(int gaucheGrille, int largeurDisponible)
{
    for (int w = LargeurCelluleMax; w >= LargeurCelluleMin; --w)
        if (gaucheGrille + 96 * w + 102 <= largeurDisponible)
            return w;
    return std::nullopt;
}

int GaucheStatus(int x, int k, int largeurStatus)
{
    return k <= 80 ? x + largeurStatus : x - 2 * largeurStatus;
}
