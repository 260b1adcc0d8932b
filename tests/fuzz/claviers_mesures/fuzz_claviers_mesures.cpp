// libFuzzer target over the keypad and measures hand-off texts: the first byte picks the keypad
// file, the keypad fields or the measures file followed by the memo edit. Checks the fields'
// widths and that the edited text stays within 4,999 characters.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "viewer/shell/donnees/lignes_clavier.h"
#include "viewer/shell/donnees/lignes_mesures.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

void VerifieClavier(const EvenementClavier& e)
{
    Verifie(e.Nom.size() <= LongueurNomAcces);
    Verifie(e.Texte1.size() <= LongueurTexteClavier && e.Texte2.size() <= LongueurTexteClavier);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string texte(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0:
        VerifieClavier(LitFichierClavierTexte(texte));
        break;
    case 1:
        if (const auto e = LitChampsClavier(texte))
            VerifieClavier(*e);
        break;
    default: {
        const LigneMesures l = LitFichierMesuresTexte(texte);
        Verifie(!l.Texte || l.Texte->size() <= LongueurTexteMesure);
        if (l.Ligne && l.Texte) {
            const std::string memo = EditeLigneMesures(texte, *l.Ligne, *l.Texte);
            Verifie(memo.size() <= LongueurMaxMemoMesures);
            Verifie(EditeLigneMesures(memo, *l.Ligne, *l.Texte).size() <= LongueurMaxMemoMesures);
        }
        break;
    }
    }
    return 0;
}
