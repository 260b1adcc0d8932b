/*
 * Looks the model up once in the list, then chooses account, model number and stream options by
 * brand family. Families 0 and 5 share one rule and differ only in the reduced streams. The others
 * start from "admin" and the common password and override what differs for them.
 */
#include "zozivezo/window/decouverte/valeurs_famille.h"

#include "libs/store/mots_de_passe_defaut.h"
#include "zozivezo/window/decouverte/cherche_modele.h"

namespace {

bool contient(const std::string& texte, const char* mot) { return texte.find(mot) != std::string::npos; }

// The maker's own cameras: "ZEL-Q" models take the other factory account; unlisted models fall
// back on the recorder box or the common dome.
ValeursFamille famille5(const std::string& modele, std::optional<int32_t> trouve)
{
    ValeursFamille v;
    // An unlisted "ZEL-Q" model keeps the common account, because the test also asks for a list
    // match.
    const bool q = trouve && contient(modele, "ZEL-Q");
    v.login = q ? "ADMIN" : "admin";
    v.motDePasse = q ? MotDePasseCameraDecouverteChiffres() : MotDePasseCameraDecouverte();
    // A list match wins over the text: only an unlisted model is tested for "SERV", giving 141, or
    // 103 without it.
    v.modele = trouve ? *trouve : contient(modele, "SERV") ? 141 : 103;
    return v;
}

int32_t modeleUniview(const std::string& modele)
{
    static constexpr struct {
        const char* mot;
        int32_t numero;
    } modeles[] = {{"IPC2122", 305}, {"IPC2124", 309}, {"IPC3614", 308},
                   {"IPC3234", 310}, {"IPC2324", 311}, {"IPC314", 312}};
    // The word may stand anywhere in the model text and the first match wins: a text holding
    // "IPC2124" gives 309.
    for (const auto& m : modeles)
        if (contient(modele, m.mot))
            return m.numero;
    return 0;
}

std::optional<int32_t> premiereLigneBrenvik(const std::vector<std::string>& lst)
{
    // The position of the line, counted from 0, is itself the model number.
    for (std::size_t i = 0; i < lst.size(); ++i)
        if (contient(lst[i], "Brenvik"))
            return int32_t(i);
    return std::nullopt;
}

} // namespace

ValeursFamille ValeursSelonFamille(int famille, const std::string& modele, const std::vector<std::string>& lst)
{
    const std::optional<int32_t> trouve = ChercheModeleListe(lst, modele);
    if (famille == 0 || famille == 5) {
        ValeursFamille v = famille5(modele, trouve);
        v.fluxReduits = famille == 0;
        return v;
    }
    ValeursFamille v;
    v.login = "admin";
    v.motDePasse = MotDePasseCameraDecouverte();
    switch (famille) {
    case 1:
        v.modele = premiereLigneBrenvik(lst).value_or(103);
        v.fluxReduits = true;
        break;
    case 2:
        v.login = "root";
        v.motDePasse = MotDePasseDefautCamera();
        // No fallback number here, unlike families 4, 6 and 7: an unlisted model leaves the field
        // empty.
        v.modele = trouve;
        v.fluxReduits = true;
        break;
    case 3:
        v.modele = trouve;
        break;
    case 4:
        v.motDePasse = MotDePasseCameraDecouverteChiffres();
        v.modele = trouve.value_or(151);
        break;
    case 6:
        v.modele = trouve.value_or(187);
        v.compressionImport = 2;
        v.compressionChoix = 2;
        break;
    case 7:
        v.modele = trouve.value_or(0);
        v.fluxReduits = true;
        v.compressionChoix = 2;
        break;
    // Any number outside 0 to 7 lands here, and the result of the list search is not used.
    default: // 8
        v.modele = modeleUniview(modele);
        v.fluxReduits = true;
        break;
    }
    return v;
}
