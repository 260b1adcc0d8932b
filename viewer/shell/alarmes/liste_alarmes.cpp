/*
 * Computes the alarm list's text lines and one state per pane from the pane table. Faulty cameras
 * add their lines during the pass; the counter total and the general alarm, object and zone lines
 * follow, each at most once however many panes raised them. Texts come from the language table,
 * and a line whose text is unavailable is left out.
 */
#include "viewer/shell/alarmes/liste_alarmes.h"

#include <cstdio>
#include <cstring>

#include "viewer/panes/table_voies.h"
#include "viewer/base/langues.h"

namespace {

constexpr int TexteDefaut = 71;
constexpr int TexteDefautSuite = 200;
constexpr int TexteCompteurs = 51;
constexpr int TexteAlarme = 202;
constexpr int TexteObjets = 203;
constexpr int TexteZones = 204;

struct Drapeaux {
    bool alarme = false, objets = false, zones = false;
};

// Later tests override earlier ones: motion alone gives 2, motion with an object gives 1, and a
// set alarm mark brings it back to 2. The flags add up regardless, so the first two cases both
// raise the alarm line.
int EtatVoie(const FicheVoie& v, Drapeaux& d)
{
    int etat = 0;
    if (v.MarqueMouvement > 0) {
        etat = 2;
        d.alarme = true;
    }
    if (v.NombrePointsObjet > 0) {
        etat = 1;
        d.objets = true;
    }
    if (v.MarqueZone > 0) {
        etat = 1;
        d.zones = true;
    }
    if (v.MarqueAlarme) {
        etat = 2;
        d.alarme = true;
    }
    return etat;
}

void AjouteTexte(std::vector<std::string>& lignes, int numero)
{
    std::string texte;
    if (TexteLangue(numero, texte) == 0)
        lignes.push_back(texte);
}

} // namespace

ListeAlarmesCalculee CalculeListeAlarmes(int nombreVoies)
{
    ListeAlarmesCalculee liste;
    Drapeaux d;
    int64_t total = 0;
    for (int voie = 0; voie < nombreVoies && voie < NombreVoies; ++voie) {
        const FicheVoie& v = TableVoies[voie];
        int etat = 0;
        // A faulty camera keeps state 0, and its marks and counter are left out of the flags and
        // the total.
        if (v.CameraEnDefaut) {
            std::string debut, fin;
            if (TexteLangue(TexteDefaut, debut) == 0 && TexteLangue(TexteDefautSuite, fin) == 0) {
                char ligne[160];
                // The precisions cap the line at 124 characters, which fits the buffer with its
                // ending zero.
                std::snprintf(ligne, sizeof ligne, "%.50s %.20s : %.50s", debut.c_str(), v.NomCamera, fin.c_str());
                liste.Lignes.push_back(ligne);
            }
        } else {
            etat = EtatVoie(v, d);
            total += v.ValeurCompteur;
        }
        // Added for faulty panes too, so that an index in Etats is the pane's number.
        liste.Etats.push_back(etat);
    }
    if (std::string texte; TexteLangue(TexteCompteurs, texte) == 0) {
        char ligne[96];
        std::snprintf(ligne, sizeof ligne, "%.50s : %d", texte.c_str(), static_cast<int>(static_cast<int32_t>(total)));
        liste.Lignes.push_back(ligne);
    }
    if (d.alarme)
        AjouteTexte(liste.Lignes, TexteAlarme);
    if (d.objets)
        AjouteTexte(liste.Lignes, TexteObjets);
    if (d.zones)
        AjouteTexte(liste.Lignes, TexteZones);
    return liste;
}
