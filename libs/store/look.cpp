/*
 * Converts the look file, one value per line at a fixed line number, to and from an Apparence.
 * Champ maps a line number to its field and serves both reading and writing, so the two directions
 * share one layout. For the settings program, defaults are first copied into that layout, the
 * chosen lines are read over them, and the result is copied back into a ValeursLook that ends up
 * in the program state.
 */
#include "libs/store/look.h"


#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_atomique.h"

namespace {

// The field of line n (1 to 19): a number or a text.
struct ChampLook {
    // Exactly one of the two pointers is set, which tells readers and writers the kind of the
    // line.
    int32_t* nombre = nullptr;
    std::string* texte = nullptr;
};

// The pointers lead into `a`, which must outlive the result. `n` is not checked: it must be from 1
// to NombreLignesLook.
ChampLook Champ(Apparence& a, int n)
{
    int32_t* nombres[NombreLignesLook] = {
        &a.CouleurTitres,   &a.CouleurFond,      nullptr,          nullptr,
        &a.CouleurBandeau,  &a.CouleurAlarme,    &a.CouleurBoutonDe, &a.CouleurBoutonA,
        &a.CouleurSurvolDe, &a.CouleurSurvolA,   &a.CouleurZozivezo, &a.CouleurZozivezoGroupes,
        &a.TaillePolice,    &a.AugmentationBandeauMagneto, &a.MontrerCameraSelectionnee, &a.CouleurPolice,
        nullptr,            &a.CouleurPoliceZozivezo, &a.ColonneLangue};
    switch (n) {
    case 3: return {nullptr, &a.NomApplication};
    case 4: return {nullptr, &a.FichierLogo};
    case 17: return {nullptr, &a.NomPolice};
    default: return {nombres[n - 1], nullptr};
    }
}

// The settings program's defaults in the file's layout.
Apparence DefautsReglage(const ValeursLook& v)
{
    // Fields with no counterpart in ValeursLook, such as CouleurTitres, keep the defaults of
    // Apparence.
    Apparence a;
    a.CouleurFond = v.CouleurArbre;
    a.NomApplication = v.TitreLook;
    a.FichierLogo = v.ImageFondLook;
    a.CouleurBandeau = v.CouleurPanneauBoutons;
    a.CouleurBoutonDe = v.CouleurBoutonDe;
    a.CouleurBoutonA = v.CouleurBoutonA;
    a.CouleurSurvolDe = v.CouleurBoutonSurvolDe;
    a.CouleurSurvolA = v.CouleurBoutonSurvolA;
    a.CouleurZozivezo = v.CouleurFondFormulaire;
    a.CouleurZozivezoGroupes = v.CouleurFondPanneau;
    a.TaillePolice = v.TaillePolice;
    a.CouleurPolice = v.CouleurTexteBouton;
    a.NomPolice = v.NomPolice;
    a.CouleurPoliceZozivezo = v.CouleurPolice;
    return a;
}

} // namespace

bool LitLignesLook(const std::filesystem::path& fichier, Apparence& look, LignesLook lignes)
{
    auto texte = zr8::readTextLines(fichier);
    if (!texte)
        return false;
    for (int n = 1; n <= NombreLignesLook && n <= int(texte->size()); ++n) {
        // Skipped lines still count in the numbering, as the position alone says what a line
        // means.
        if (!(lignes & LignesDe(n, n)))
            continue;
        const std::string& ligne = (*texte)[n - 1].text;
        ChampLook champ = Champ(look, n);
        if (champ.nombre)
            *champ.nombre = zr8::atol32(ligne);
        else
            *champ.texte = ligne.substr(0, LongueurTexteLook);
    }
    return true;
}

std::string TexteLook(const Apparence& look)
{
    // Champ gives out pointers that can be written through, so it needs a copy that is not const.
    Apparence copie = look;
    std::string texte;
    for (int n = 1; n <= NombreLignesLook; ++n) {
        ChampLook champ = Champ(copie, n);
        // The same cut as on reading, so a text too long in memory is written as it would be read
        // back.
        texte += champ.nombre ? std::to_string(*champ.nombre) : champ.texte->substr(0, LongueurTexteLook);
        texte += "\r\n";
    }
    return texte;
}

bool EcritFichierLook(const std::filesystem::path& fichier, const Apparence& look)
{
    return RemplaceFichier(fichier, TexteLook(look));
}

ValeursLook LitFichierLook(const std::filesystem::path& fichier)
{
    ValeursLook look;
    // Without these defaults a short file would bring Apparence's own values into the settings
    // program.
    Apparence a = DefautsReglage(look);
    // On failure the ValeursLook defaults stay, apart from the tree colour set below; the caller
    // is not told.
    if (LitLignesLook(fichier, a, LignesReglageLook)) {
        look.TitreLook = a.NomApplication;
        look.ImageFondLook = a.FichierLogo;
        look.CouleurPanneauBoutons = a.CouleurBandeau;
        look.CouleurBoutonDe = a.CouleurBoutonDe;
        look.CouleurBoutonA = a.CouleurBoutonA;
        look.CouleurBoutonSurvolDe = a.CouleurSurvolDe;
        look.CouleurBoutonSurvolA = a.CouleurSurvolA;
        look.CouleurFondFormulaire = a.CouleurZozivezo;
        look.CouleurFondPanneau = a.CouleurZozivezoGroupes;
        look.TaillePolice = a.TaillePolice;
        look.CouleurTexteBouton = a.CouleurPolice;
        look.NomPolice = a.NomPolice;
        look.CouleurPolice = a.CouleurPoliceZozivezo;
    }
    // The tree and the memos take the panels' colour, whatever line 2 says.
    look.CouleurArbre = look.CouleurFondPanneau;
    return look;
}

void LitFichierLook()
{
    // Replaces the whole look, so nothing from an earlier load remains. Etat().Dossiers must be
    // filled before this call.
    Etat().Look = LitFichierLook(Etat().Dossiers.RepDonnees / "visualisateur.lck");
}
