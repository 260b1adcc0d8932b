/*
 * Manages the viewer's look, which is held in the state that Visu() gives. Two functions put
 * values back to their defaults, one around three kept values and one ahead of a partial read of
 * the look file. The logo conversion touches none of that state: it works on the folder and name
 * its caller passes.
 */
#include "viewer/base/apparence.h"

#include "libs/codec/fichier_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/fichier_atomique.h"

namespace fs = std::filesystem;

Apparence& LookVisu()
{
    return Visu().Look;
}

void DefautsApparenceLecteur(Apparence& look)
{
    const Apparence defauts;
    // Saved before the whole-struct assignment and restored after it; a field added to Apparence
    // is reset here unless it is saved too.
    const int32_t zozivezo = look.CouleurZozivezo, groupes = look.CouleurZozivezoGroupes;
    const int32_t colonne = look.ColonneLangue;
    look = defauts;
    look.CouleurZozivezo = zozivezo;
    look.CouleurZozivezoGroupes = groupes;
    look.ColonneLangue = colonne;
}

void RelitApparenceBase()
{
    Apparence& look = LookVisu();
    const Apparence defauts;
    look.CouleurTitres = defauts.CouleurTitres;
    look.CouleurFond = defauts.CouleurFond;
    look.NomApplication.clear();
    look.FichierLogo.clear();
    look.CouleurBandeau = defauts.CouleurBandeau;
    look.TaillePolice = defauts.TaillePolice;
    look.CouleurPolice = defauts.CouleurPolice;
    look.CouleurPoliceZozivezo = defauts.CouleurPoliceZozivezo;
    look.NomPolice = defauts.NomPolice;
    look.CouleurAlarme = defauts.CouleurAlarme;
    look.CouleurBoutonDe = defauts.CouleurBoutonDe;
    look.CouleurBoutonA = defauts.CouleurBoutonA;
    look.CouleurSurvolDe = defauts.CouleurSurvolDe;
    look.CouleurSurvolA = defauts.CouleurSurvolA;
    // Must follow the resets: a value this read does not set then stays at its default instead of
    // keeping the previous one.
    LitLignesLook(Visu().Dossiers.DossierDonnees / "visualisateur.lck", look, LignesBaseLook);
}

void ConvertitLogoJpeg(const fs::path& donnees, std::string& nom)
{
    // "logo.JPG" goes on, with 'J' third from the end; "logo.jpeg" has 'p' there and is left as it
    // is.
    if (nom.size() <= 3 || (nom[nom.size() - 3] != 'j' && nom[nom.size() - 3] != 'J'))
        return;
    const auto source = zr8::localPathUnder(donnees, nom);
    const auto octets = source ? zr8::readFileBytes(*source) : std::nullopt;
    if (!octets)
        return;
    const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size());
    if (!image)
        return;
    nom.replace(nom.size() - 3, 3, "bmp");
    const auto cible = zr8::localPathUnder(donnees, nom);
    if (!cible)
        return;
    const std::vector<uint8_t> bmp = FichierBmp24(*image);
    RemplaceFichier(*cible, std::string(bmp.begin(), bmp.end()));
}
