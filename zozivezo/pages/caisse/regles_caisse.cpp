/*
 * Judges a register entry against its model's camera limit and the other registers, and writes the
 * limit into a note's text. Both functions only return values, so showing a refusal is left to the
 * caller.
 */
#include "zozivezo/pages/caisse/regles_caisse.h"

#include "platform/casefold.h"
#include "zozivezo/pages/caisse/modeles_caisses.h"

ControleCaisse VerifieSaisieCaisse(std::span<const ParametresCaisse> table, int32_t index, const SaisieCaisse& s)
{
    ControleCaisse c;
    c.LibelleVide = s.Libelle.empty();
    const int32_t max = ModeleCaisseDe(s.Modele).MaxCameras;
    // Model 1 takes one camera: two rows set MaxCameras to 1, while a single row leaves it at 0,
    // meaning no refusal.
    if (s.NbCameras > max)
        c.MaxCameras = max;
    for (std::size_t j = 0; j < table.size(); ++j) {
        if (int32_t(j) == index)
            continue;
        const ParametresCaisse& autre = table[j];
        if (zr8::equalsNoCase(autre.Libelle(), s.Libelle)) {
            c.Doublon = DoublonCaisse::Libelle;
            break;
        }
        if (autre.CodeCaisse() == s.Code) {
            c.Doublon = DoublonCaisse::Code;
            break;
        }
        if (autre.Modele() != s.Modele)
            ++c.Conflits;
    }
    return c;
}

std::string TexteNotaBene(std::string_view message, int limite)
{
    // Without a "%s", `marque` is npos: substr keeps the whole message and the limit goes at its
    // end.
    const std::size_t marque = message.find("%s");
    std::string texte(message.substr(0, marque));
    texte += std::to_string(limite);
    if (marque != std::string_view::npos) {
        const std::string_view suite = message.substr(marque + 2);
        texte += suite.substr(0, suite.find("%s"));
    }
    return texte;
}
