/*
 * Holds the pickers' shared result blocks and formats their list lines.
 */
#include "zozivezo/pages/selections.h"

#include <cstdio>

TamponSelectionListe& SelectionListe()
{
    // Built on the first call and returned by reference, so every caller works on the same block.
    static TamponSelectionListe tampon;
    return tampon;
}

TamponSelectionCameras& SelectionCameras()
{
    static TamponSelectionCameras tampon;
    return tampon;
}

void EffaceSelectionListe() { SelectionListe() = {}; }

void EffaceSelectionCameras() { SelectionCameras() = {}; }

void EcritSelectionCameras(std::size_t index, int32_t idEnregistreur, int32_t idCamera, int32_t idPlan)
{
    auto panneaux = SelectionCameras().Panneaux();
    panneaux.fixeEntier(index, TamponSelectionCameras::Enregistreur, idEnregistreur);
    panneaux.fixeEntier(index, TamponSelectionCameras::Camera, idCamera);
    panneaux.fixeEntier(index, TamponSelectionCameras::Plan, idPlan);
}

std::string LigneListe(std::string_view texte, int32_t valeur1, int32_t valeur2)
{
    std::string ligne(texte);
    // Shorter texts are padded; a longer one is kept whole, not cut to the width.
    if (ligne.size() < std::size_t(LargeurTexteLigneListe))
        ligne.resize(LargeurTexteLigneListe, ' ');
    // Two numbers of 11 characters with their separators take 26 characters and the final NUL,
    // within the 32.
    char nombres[32];
    std::snprintf(nombres, sizeof nombres, " \t%d \t%d", valeur1, valeur2);
    return ligne + nombres;
}
