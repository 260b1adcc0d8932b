/*
 * Keeps the shared look and overlays it with the lines of the look file, matched to fields by
 * position alone.
 */
#include "viewer/shell/apparence.h"

#include "platform/lines.h"
#include "platform/numbers.h"

Apparence& LookVisu()
{
    static Apparence look;
    return look;
}

void LitFichierApparence(const std::filesystem::path& donnees, Apparence& look)
{
    auto lignes = zr8::readTextLines(donnees / "visualisateur.lck");
    if (!lignes)
        return;
    int32_t* nombres[] = {&look.CouleurTitres, &look.CouleurFond, nullptr, nullptr, &look.CouleurBandeau,
                          &look.CouleurAlarme, &look.CouleurBoutonDe, &look.CouleurBoutonA, &look.CouleurSurvolDe,
                          &look.CouleurSurvolA, nullptr, &look.CouleurZozivezoGroupes, &look.TaillePolice,
                          &look.AugmentationBandeauMagneto, &look.MontrerCameraSelectionnee, &look.CouleurPolice,
                          nullptr, &look.CouleurPoliceZozivezo, &look.ColonneLangue};
    std::string* textes[] = {nullptr, nullptr, &look.NomApplication, &look.FichierLogo};
    // A line that is present but empty still counts: for a text it replaces the default with an
    // empty string.
    for (std::size_t i = 0; i < lignes->size() && i < std::size(nombres); ++i) {
        const std::string texte = (*lignes)[i].text.substr(0, 100);
        if (nombres[i])
            *nombres[i] = zr8::atol32(texte);
        else if (i < std::size(textes) && textes[i])
            *textes[i] = texte;
        else if (i == 16)
            look.NomPolice = texte;
    }
}
