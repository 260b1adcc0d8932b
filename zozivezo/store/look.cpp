/*
 * Reads the appearance settings from a text file where the position of a line decides its meaning.
 * LitFichierLook(fichier) starts from the initial values of ValeursLook and hands each line to
 * prendLigne, so lines absent from a short file leave their fields as they were. The form without
 * argument reads the file of the data folder and stores the result in the program state.
 */
#include "zozivezo/store/look.h"

#include "platform/lines.h"
#include "platform/numbers.h"
#include "zozivezo/store/etat_programme.h"

namespace {

constexpr int NbLignesLook = 18;
constexpr size_t LongueurTexteLook = 100;

void prendLigne(ValeursLook& look, int numero, const std::string& texte)
{
    // At most one of the two pointers is set; for an ignored line both stay null and nothing is
    // written.
    int32_t* entier = nullptr;
    std::string* chaine = nullptr;
    switch (numero) {
    case 2: entier = &look.CouleurArbre; break;
    case 3: chaine = &look.TitreLook; break;
    case 4: chaine = &look.ImageFondLook; break;
    case 5: entier = &look.CouleurPanneauBoutons; break;
    case 7: entier = &look.CouleurBoutonDe; break;
    case 8: entier = &look.CouleurBoutonA; break;
    case 9: entier = &look.CouleurBoutonSurvolDe; break;
    case 10: entier = &look.CouleurBoutonSurvolA; break;
    case 11: entier = &look.CouleurFondFormulaire; break;
    case 12: entier = &look.CouleurFondPanneau; break;
    case 13: entier = &look.TaillePolice; break;
    case 16: entier = &look.CouleurTexteBouton; break;
    case 17: chaine = &look.NomPolice; break;
    case 18: entier = &look.CouleurPolice; break;
    default: break; // line 1 (a colour of the viewer) and lines 6, 14 and 15 are not used here
    }
    if (entier)
        *entier = zr8::atol32(texte);
    if (chaine)
        *chaine = texte.substr(0, LongueurTexteLook);
}

} // namespace

ValeursLook LitFichierLook(const std::filesystem::path& fichier)
{
    ValeursLook look;
    if (auto lignes = zr8::readTextLines(fichier)) {
        for (size_t i = 0; i < lignes->size() && i < NbLignesLook; ++i)
            prendLigne(look, int(i) + 1, (*lignes)[i].text);
    }
    // The tree and the memos take the panels' colour, whatever line 2 says.
    look.CouleurArbre = look.CouleurFondPanneau;
    return look;
}

void LitFichierLook()
{
    // The whole value is replaced, so nothing of an earlier look remains after a reload.
    Etat().Look = LitFichierLook(Etat().Dossiers.RepDonnees / "visualisateur.lck");
}
