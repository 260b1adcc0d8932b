/*
 * Posts a text into the client thread's slot and, on demand, polls that slot for the answer.
 */
#include "zozivezo/pages/requete_plaque.h"

#include "zozivezo/pages/moteur_plaques.h"
#include "libs/plates/trame_plaque.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

namespace {
constexpr int64_t PasAttenteMs = 50;
} // namespace

void RequetePlaque(const std::string& texte, bool attente, std::string* reponse, zr8::Clock& horloge,
                   int64_t delaiMs)
{
    TH_Plaques* thread = Plaques().ThreadPlaques.get();
    if (Tables().ParametresEnregistreurs[0].PortMoteurPlaques() < 1 || !thread)
        return;
    EmplacementRequetePlaque& emplacement = thread->Emplacement();
    emplacement.Poste(texte, attente);
    if (!attente || !reponse)
        return;
    reponse->clear();
    const int64_t debut = horloge.nowMs();
    while (!Etat().FlagFinApplication && horloge.nowMs() - debut < delaiMs) {
        // The sleep comes before each look, so even a quick answer takes one step; 10000 ms allow
        // about 200 looks.
        horloge.sleepMs(PasAttenteMs);
        if (auto recue = emplacement.ReponseSiPrete()) {
            *reponse = LitReponsePlaque(*recue).Plaque;
            return;
        }
    }
    // Reached on timeout or at the program's end, not after an answer was taken.
    emplacement.Abandonne();
}
