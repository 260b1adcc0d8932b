// Apart from the main window's headers: the monitoring screen table shares its name with the
// monitor table of the window.
#include "platform/clock.h"
#include "viewer/shell/arbre/cycle_ecrans.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/commandes_axe.h"
#include "viewer/shell/regles_axe.h"

void EcranMonitoringSuivant(int64_t attenteMs)
{
    const LiensArbre& liens = Liens();
    if (liens.PhotoEnCours && liens.PhotoEnCours())
        return;
    std::vector<bool> horsCycle;
    for (int i = 0; i < NombreEcransMonitoring && i < MaxEcrans; ++i)
        horsCycle.push_back(TableEcrans[static_cast<std::size_t>(i)].HorsCycle != 0);
    // The screen is found first: with none to load, the panes keep their cameras.
    const auto ecran = EcranSuivant(Arbre().EcranCycle, horsCycle);
    if (!ecran)
        return;
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    zr8::clock().sleepMs(attenteMs);
    Arbre().EcranCycle = *ecran;
    ChargeMonitoringCourant();
}
