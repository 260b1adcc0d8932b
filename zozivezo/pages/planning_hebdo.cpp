/*
 * Holds the arithmetic that links quarter-hour columns, pixels and clock texts, and the edits of a
 * weekly schedule. BornesSelectionQuarts limits a selection before AppliqueSelection writes, and
 * the pixel-based texts all end in TexteHeureColonne.
 */
#include "zozivezo/pages/planning_hebdo.h"

#include <algorithm>
#include <cstdio>

std::optional<BornesSelection> BornesSelectionQuarts(int jour, int gauche, int droite, bool tousJours)
{
    // With tousJours the value of jour is ignored, even one outside the week. If gauche ends up
    // beyond droite, the column range is empty and loops over it do nothing.
    const BornesSelection b{tousJours ? 0 : jour, tousJours ? NbJoursPlanning - 1 : jour, std::max(gauche, 0),
                            std::min(droite, NbQuartsJour - 1)};
    if (b.premier < 0 || b.dernier >= NbJoursPlanning)
        return std::nullopt;
    return b;
}

void AppliqueSelection(PlanningHebdo& planning, int jour, int gauche, int droite, bool tousJours, uint8_t valeur)
{
    const auto b = BornesSelectionQuarts(jour, gauche, droite, tousJours);
    if (!b)
        return;
    for (int c = b->gauche; c <= b->droite; ++c)
        for (int d = b->premier; d <= b->dernier; ++d)
            planning[std::size_t(d * NbQuartsJour + c)] = valeur;
}

bool PlanningVide(const PlanningHebdo& planning)
{
    return std::all_of(planning.begin(), planning.end(), [](uint8_t v) { return v == 0; });
}

std::string TexteQuartHeure(int x, int largeurCellule) { return TexteHeureColonne(x / (largeurCellule + 1)); }

std::string TexteHeureColonne(int q)
{
    // Column 37 gives 9 h and 555 % 60 = 15, so "09H15"; column 96 gives "00H00".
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
    // Trying the widest first makes the first fit the best one: from 20 with 1000 available, 10
    // needs 1082 and 9 needs 986, so 9 is returned.
    for (int w = LargeurCelluleMax; w >= LargeurCelluleMin; --w)
        if (gaucheGrille + 96 * w + 102 <= largeurDisponible)
            return w;
    return std::nullopt;
}

int GaucheStatus(int x, int k, int largeurStatus)
{
    return k <= 80 ? x + largeurStatus : x - 2 * largeurStatus;
}
