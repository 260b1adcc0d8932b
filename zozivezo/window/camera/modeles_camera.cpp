/*
 * Turns the lines of the model file into entries numbered by their place in the file, sorts them
 * without touching those numbers, and derives from a model's capability flags the compressions to
 * offer and the default one.
 */
#include "zozivezo/window/camera/modeles_camera.h"

#include <algorithm>

#include "libs/store/capacites_modele.h"
#include "libs/store/lignes_bornees.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/tables/comparaison_textes.h"
#include "libs/store/textes.h"

namespace {

constexpr std::size_t LargeurLigneListe = 255;

std::string sansBlancsFinaux(std::string texte)
{
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    texte.erase(texte.find_last_not_of(' ') + 1);
    return texte;
}

} // namespace

std::optional<std::vector<ModeleListe>> LitListeModeles()
{
    const auto lignes = LitLignesBornees(FichierDevices("modeles.lst"), LargeurLigneListe);
    if (!lignes)
        return std::nullopt;
    std::vector<ModeleListe> modeles;
    int32_t numero = 0;
    for (const zr8::TextLine& ligne : *lignes)
        modeles.push_back({ExtraitChamp(ligne.text, ";", 1), numero++, sansBlancsFinaux(ExtraitChamp(ligne.text, ";", 2))});
    return modeles;
}

void TrieModeles(std::vector<ModeleListe>& modeles)
{
    std::stable_sort(modeles.begin(), modeles.end(), [](const ModeleListe& a, const ModeleListe& b) {
        const int c = zr8::compareTexteSansCasse(a.libelle, b.libelle);
        // Equal labels fall back on the line number: "dome" with number 2 comes before "Dome" with
        // number 4.
        return c != 0 ? c < 0 : a.numero < b.numero;
    });
}

std::vector<CompressionListe> CompressionsOffertes(const CapacitesModele& capacites)
{
    std::vector<CompressionListe> liste;
    if (capacites.ModeleMp4)
        liste.push_back({"Mpeg4", CodeMpeg4});
    if (capacites.ModeleMjpeg)
        liste.push_back({"MJpeg", CodeMjpeg});
    if (capacites.ModeleH264)
        liste.push_back({"H264", CodeH264});
    return liste;
}

int32_t CompressionParDefaut(const CapacitesModele& capacites)
{
    // Not the order of the offered list: with MPEG-4 and MJPEG, Mpeg4 is listed first but the
    // default is 1.
    if (capacites.ModeleMjpeg)
        return CodeMjpeg;
    if (capacites.ModeleMp4)
        return CodeMpeg4;
    if (capacites.ModeleH264)
        return CodeH264;
    return -1;
}
