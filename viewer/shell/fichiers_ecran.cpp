/*
 * Turns the user's screen state into small CR LF text files and back. Writers build a vector of
 * lines and pass it to Ecrit, which replaces the file in one call. Readers get their lines from
 * Lignes with a cap on the count, then interpret them by position, so the order of lines is the
 * format and must match on both sides. Pane lines go through LigneVoie when saving and
 * LitLigneVoie when loading. A short file is accepted: the values whose lines are missing stay as
 * they were.
 */
#include "viewer/shell/fichiers_ecran.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/lines.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/numbers.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "libs/store/fichier_atomique.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LongueurNom = 20;
constexpr std::size_t LongueurLigne = 300;
constexpr int PremiereLigneVoies = 10;
constexpr int LigneOpacite = 187;

std::string Texte20(const char* champ)
{
    // The name fields need not end in a zero: strnlen stops at 20, so a name that fills the field
    // is read whole and not beyond it.
    return std::string(champ, ::strnlen(champ, LongueurNom));
}

// The lines of a file, at most `maximum`, each cut to 300 characters; nullopt when unreadable.
std::optional<std::vector<std::string>> Lignes(const fs::path& fichier, int maximum)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return std::nullopt;
    std::vector<std::string> lignes;
    zr8::TextLine ligne;
    // The count is tested before the read, so nothing past the maximum is fetched. An existing but
    // empty file gives an empty vector, which callers tell apart from nullopt.
    while (static_cast<int>(lignes.size()) < maximum && zr8::readLine(entree, ligne))
        lignes.push_back(ligne.text.substr(0, LongueurLigne));
    return lignes;
}

bool Ecrit(const fs::path& fichier, const std::vector<std::string>& lignes)
{
    std::string contenu;
    for (const std::string& ligne : lignes)
        contenu += ligne + "\r\n";
    return RemplaceFichier(fichier, contenu);
}

std::string Nombre(int64_t n)
{
    return std::to_string(n);
}

bool Coche(const std::string& ligne)
{
    // Any nonzero number counts as ticked; text that is not a number reads as 0, so unticked.
    return zr8::atol32(ligne) != 0;
}

} // namespace

std::optional<fs::path> FichierEcranUtilisateur(const fs::path& donnees, const std::string& nom,
                                                std::string_view extension)
{
    // The cut comes before the conversion to a file name, so two names that share their first 20
    // characters share one file.
    const std::string base = nom.empty() ? std::string("all_visu") : nom.substr(0, LongueurNom);
    const auto fichier = zr8::fileNameFromLabel(base, extension);
    if (!fichier)
        return std::nullopt;
    return zr8::entryOnDisk(donnees, *fichier);
}

std::string LigneVoie(const FicheVoie& voie, bool multiSites)
{
    // A pane showing a plan is settled here alone, and its camera key is not looked at. NomCamera
    // holds the plan's name in that case: the plan at index 2 gives "10003", and a plan no longer
    // in the table gives "-1".
    if (voie.AffichePlan) {
        for (int n = 0; n < NombrePlans && n < MaxPlans; ++n)
            if (std::strncmp(TablePlans[static_cast<std::size_t>(n)].NomPlan, voie.NomCamera, LongueurNom) == 0)
                return Nombre(PremierNumeroPlan + n);
        return "-1";
    }
    if (voie.CleCamera < 0)
        return "-1";
    for (int j = 0; j < NombreCameras && j < MaxCameras; ++j) {
        const FicheCamera& c = TableCameras[static_cast<std::size_t>(j)];
        // Camera keys can repeat between recorders, so multi-site mode compares the site name as
        // well. Key 7 of site "Nord" gives "Nord:7".
        if (c.CleCamera == voie.CleCamera && (!multiSites || std::strncmp(c.NomSite, voie.NomSite, LongueurNom) == 0))
            return Texte20(c.NomSite) + ":" + Nombre(c.CleCamera);
    }
    return "-1";
}

LigneVoieLue LitLigneVoie(std::string_view ligne)
{
    LigneVoieLue lue;
    const std::size_t deuxPoints = ligne.find(':');
    // Without a colon the line is a plan number or -1 and Site stays unset: "10003" gives Numero
    // 10003. "Nord:7" gives Site "Nord" and Numero 7.
    if (deuxPoints == std::string_view::npos) {
        lue.Numero = zr8::atol32(ligne);
        return lue;
    }
    lue.Site = std::string(ligne.substr(0, std::min(deuxPoints, LongueurNom)));
    lue.Numero = zr8::atol32(ligne.substr(deuxPoints + 1));
    return lue;
}

bool LitFichierFenetre(const fs::path& fichier, FenetreEcran& fenetre)
{
    const auto lignes = Lignes(fichier, 5);
    if (!lignes)
        return false;
    if (lignes->empty())
        return true;
    if (zr8::atol32((*lignes)[0]) != 0) {
        fenetre.Maximisee = true;
        return true;
    }
    fenetre.Maximisee = false;
    // Same order as EcritFichierFenetre writes. The cap of 5 lines keeps i - 1 within these four
    // entries.
    int32_t* champs[] = {&fenetre.Haut, &fenetre.Gauche, &fenetre.Largeur, &fenetre.Hauteur};
    for (std::size_t i = 1; i < lignes->size(); ++i)
        *champs[i - 1] = zr8::atol32((*lignes)[i]);
    return true;
}

bool EcritFichierFenetre(const fs::path& fichier, const FenetreEcran& fenetre)
{
    if (fenetre.Maximisee)
        return Ecrit(fichier, {"1"});
    return Ecrit(fichier, {"0", Nombre(fenetre.Haut), Nombre(fenetre.Gauche), Nombre(fenetre.Largeur),
                           Nombre(fenetre.Hauteur)});
}

namespace {

// Line n (1-based) of the display file into `a`.
void AppliqueLigneAffichage(int n, const std::string& ligne, AffichageEcran& a)
{
    const int32_t v = zr8::atol32(ligne);
    switch (n) {
    case 1: a.AutoRemplissage = v != 0; return;
    case 2: a.DebutAutoRemplissage = ligne; return;
    case 3: a.Ajuster = v != 0; return;
    case 4: a.TailleReelle = v != 0; return;
    case 5: a.Cycle = v != 0; return;
    case 6: a.DureeCycle = ligne; return;
    // A value out of range is dropped and the previous one kept, so a damaged line cannot put a
    // slider or the mosaic outside its limits.
    case 7: if (v >= 1 && v <= 4) a.QMjpeg = v; return;
    case 8: if (v >= 1 && v <= 5) a.FMjpeg = v; return;
    case 9: if (v >= 0 && v <= 17) a.Mosaique = v; return;
    case LigneOpacite: a.Opacite = v; return;
    case 189: a.MasquerBandeaux = Coche(ligne); return;
    case 190: a.PleinEcran = Coche(ligne); return;
    case 191: a.ToujoursVisible = Coche(ligne); return;
    case 192: a.FenetreNormale = Coche(ligne); return;
    default: break;
    }
    if (n >= PremiereLigneVoies && n < PremiereLigneVoies + VoiesMemoire)
        a.VoiesLues[static_cast<std::size_t>(n - PremiereLigneVoies)] = LitLigneVoie(ligne);
}

} // namespace

int LitFichierAffichage(const fs::path& fichier, AffichageEcran& a)
{
    const auto lignes = Lignes(fichier, LignesFichierAffichage);
    if (!lignes)
        return -1;
    for (std::size_t i = 0; i < lignes->size(); ++i)
        AppliqueLigneAffichage(static_cast<int>(i) + 1, (*lignes)[i], a);
    return static_cast<int>(lignes->size());
}

bool EcritFichierAffichage(const fs::path& fichier, const AffichageEcran& a)
{
    // The two text values pass through atol32, so that the file holds plain numbers: "12s" is
    // written as 12.
    std::vector<std::string> lignes{Nombre(a.AutoRemplissage),   Nombre(zr8::atol32(a.DebutAutoRemplissage)),
                                    Nombre(a.Ajuster),           Nombre(a.TailleReelle),
                                    Nombre(a.Cycle),             Nombre(zr8::atol32(a.DureeCycle)),
                                    Nombre(a.QMjpeg),            Nombre(a.FMjpeg),
                                    Nombre(a.Mosaique)};
    for (const std::string& voie : a.Voies)
        lignes.push_back(voie.empty() ? "-1" : voie);
    while (static_cast<int>(lignes.size()) < LigneOpacite - 1)
        lignes.push_back("0");
    for (int64_t v : {int64_t{a.Opacite}, int64_t{0}, int64_t{a.MasquerBandeaux}, int64_t{a.PleinEcran},
                      int64_t{a.ToujoursVisible}, int64_t{a.FenetreNormale}})
        lignes.push_back(Nombre(v));
    return Ecrit(fichier, lignes);
}

std::optional<EcranNomme> LitEcranNomme(const fs::path& fichier)
{
    const auto lignes = Lignes(fichier, 1 + VoiesMemoire);
    if (!lignes)
        return std::nullopt;
    EcranNomme ecran;
    for (std::size_t i = 0; i < lignes->size(); ++i) {
        if (i == 0)
            ecran.Mosaique = zr8::atol32((*lignes)[0]);
        else
            ecran.Voies[i - 1] = LitLigneVoie((*lignes)[i]);
    }
    return ecran;
}

bool EcritEcranNomme(const fs::path& fichier, int32_t mosaique, const std::array<std::string, VoiesMemoire>& voies)
{
    std::vector<std::string> lignes{Nombre(mosaique)};
    for (const std::string& voie : voies)
        lignes.push_back(voie.empty() ? "-1" : voie);
    return Ecrit(fichier, lignes);
}
