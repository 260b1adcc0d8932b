/*
 * Holds the rules of a plan's icons and picture files, without any widget. The icon functions work
 * in place on the plan's bytes through the list views given by Icones, and ask the caller's
 * CiblesPlan whether a target exists. The position functions convert and bound pixels. The file
 * functions accept plain file names, match them in a folder without regard to case, and report a
 * refusal as an empty optional; they decide on names and places but copy nothing themselves.
 */
#include "zozivezo/pages/plans/regles_plan.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "libs/store/tables/comparaison_textes.h"

namespace plans {

namespace {

using P = ParametresPlan;

// Fields of an entry: offset and width (4 for an int32, 1 for a byte).
struct Champ {
    std::size_t offset, largeur;
};
// These tables list what IconesDifferentes compares; a field left out of them could change without
// being noticed.
constexpr Champ ChampsCamera[] = {{P::IconeX, 4}, {P::IconeY, 4}, {P::IconeId, 4}, {P::IconeEnregistreur, 4}};
constexpr Champ ChampsCommande[] = {{P::IconeX, 4},           {P::IconeY, 4},
                                    {P::IconeId, 4},          {P::IconeNumero, 4},
                                    {P::CommandeBascule, 1},  {P::CommandeDureeImpulsion, 4}};
constexpr Champ ChampsEtat[] = {{P::IconeX, 4}, {P::IconeY, 4}, {P::IconeId, 4}, {P::IconeNumero, 4}};
constexpr Champ ChampsBouton[] = {{P::IconeX, 4}, {P::IconeY, 4}, {P::BoutonCible, 4}, {P::BoutonGenre, 1},
                                  {P::BoutonPreset, 1}};

template <class Vue> int32_t valeur(const Vue& v, std::size_t i, Champ c)
{
    return c.largeur == 1 ? v.octet(i, c.offset) : v.entier(i, c.offset);
}

template <class Vue> std::string texte(const Vue& v, std::size_t i, std::size_t offset, std::size_t largeur)
{
    // Reads the full width, then cuts at the first zero, so leftover bytes behind a shorter name
    // do not count as a difference. A name filling the field is kept whole.
    std::string t(largeur, '\0');
    for (std::size_t k = 0; k < largeur; ++k)
        t[k] = char(v.octet(i, offset + k));
    return t.substr(0, t.find('\0'));
}

// Compares slot by slot, free ones included, so the same icons in another order count as
// different. A name width of 0 skips the name, for kinds that have none.
bool entreesDifferentes(const P& a, const P& b, GenreIcone genre, std::span<const Champ> champs,
                        std::size_t offsetNom, std::size_t largeurNom)
{
    const auto va = Icones(a, genre), vb = Icones(b, genre);
    for (std::size_t i = 0; i < va.capacite(); ++i) {
        for (Champ c : champs)
            if (valeur(va, i, c) != valeur(vb, i, c))
                return true;
        if (largeurNom > 0 &&
            zr8::compareTexteSansCasse(texte(va, i, offsetNom, largeurNom), texte(vb, i, offsetNom, largeurNom)) != 0)
            return true;
    }
    return false;
}

// Ids start at 1. An empty function counts as not found, which also avoids calling it.
bool existe(const std::function<bool(int32_t)>& cherche, int32_t id) { return id >= 1 && cherche && cherche(id); }

// Zeroes the fields that PremierLibre tests for a free slot. The position and the text stay in the
// entry.
void efface(zr8::ListeEnregistrement v, GenreIcone genre, std::size_t i)
{
    v.fixeEntier(i, P::IconeId, 0);
    if (genre == GenreIcone::Camera)
        v.fixeEntier(i, P::IconeEnregistreur, 0);
    if (genre == GenreIcone::Bouton) {
        v.fixeOctet(i, P::BoutonGenre, 0);
        v.fixeOctet(i, P::BoutonPreset, 0);
    }
}

// A file of the folder has that name, case ignored.
bool nomPris(const std::filesystem::path& dossier, std::string_view nom)
{
    std::error_code e;
    // symlink_status looks at the link itself, so a link whose target is gone still takes the
    // name.
    return std::filesystem::exists(std::filesystem::symlink_status(zr8::entryNoCase(dossier, nom), e));
}

} // namespace

zr8::Liste ListeDe(GenreIcone genre)
{
    switch (genre) {
    case GenreIcone::Camera:
        return P::ChampIconesCameras;
    case GenreIcone::Commande:
        return P::ChampIconesCommandes;
    case GenreIcone::Etat:
        return P::ChampIconesEtats;
    case GenreIcone::Bouton:
        return P::ChampBoutons;
    case GenreIcone::Aucun:
        break;
    }
    // Aucun has no list, so callers must rule it out before asking for a view.
    throw std::invalid_argument("no icon kind");
}

// The view writes straight into the plan's bytes; the const overload below gives a view for
// reading.
zr8::ListeEnregistrement Icones(P& plan, GenreIcone genre) { return zr8::vueListe(plan.octets(), P::Taille, ListeDe(genre)); }

zr8::ListeEnregistrementConst Icones(const P& plan, GenreIcone genre)
{
    return zr8::vueListe(plan.octets(), P::Taille, ListeDe(genre));
}

bool EntreeValide(const P& plan, GenreIcone genre, std::size_t i, const CiblesPlan& cibles)
{
    const auto v = Icones(plan, genre);
    const int32_t id = v.entier(i, P::IconeId);
    switch (genre) {
    case GenreIcone::Camera:
        return existe(cibles.camera, id);
    case GenreIcone::Commande:
    case GenreIcone::Etat:
        return existe(cibles.peripherique, id);
    case GenreIcone::Bouton:
        // The button's kind tells what its id refers to: 1 a plan, 2 a camera. Any other kind is
        // invalid whatever the id, and NettoieIcones then frees the entry.
        switch (v.octet(i, P::BoutonGenre)) {
        case 1:
            return existe(cibles.plan, id);
        case 2:
            return existe(cibles.camera, id);
        default:
            return false;
        }
    case GenreIcone::Aucun:
        break;
    }
    return false;
}

// Entries are erased where they stand and not shifted, so the valid ones keep their index and with
// it their control on the page. The count is rebuilt from the valid entries, whatever it was
// before.
int NettoieIcones(P& plan, GenreIcone genre, const CiblesPlan& cibles)
{
    auto v = Icones(plan, genre);
    int compte = 0;
    for (std::size_t i = 0; i < v.capacite(); ++i) {
        if (EntreeValide(plan, genre, i, cibles))
            ++compte;
        else
            efface(v, genre, i);
    }
    v.fixeCompte(compte);
    return compte;
}

int PremierLibre(const P& plan, GenreIcone genre)
{
    const auto v = Icones(plan, genre);
    for (std::size_t i = 0; i < v.capacite(); ++i) {
        // A camera slot is free when its recorder is zero too, not just its id.
        const bool libre = v.entier(i, P::IconeId) == 0 &&
                           (genre != GenreIcone::Camera || v.entier(i, P::IconeEnregistreur) == 0);
        if (libre)
            return int(i);
    }
    return -1;
}

bool SupprimeIcone(P& plan, GenreIcone genre, int index)
{
    auto v = Icones(plan, genre);
    if (index < 0 || std::size_t(index) >= v.capacite())
        return false;
    if (genre == GenreIcone::Bouton && v.compte() < 1)
        return false;
    v.retire(std::size_t(index));
    if (genre != GenreIcone::Bouton)
        v.decrementeCompte();
    return true;
}

bool IconesDifferentes(const P& a, const P& b)
{
    return entreesDifferentes(a, b, GenreIcone::Camera, ChampsCamera, P::IconeLibelle, P::LargeurIconeLibelle) ||
           entreesDifferentes(a, b, GenreIcone::Commande, ChampsCommande, 0, 0) ||
           entreesDifferentes(a, b, GenreIcone::Etat, ChampsEtat, 0, 0) ||
           entreesDifferentes(a, b, GenreIcone::Bouton, ChampsBouton, P::BoutonTexte, P::LargeurBoutonTexte);
}

// Converts a pixel offset to a percentage, rounded down, after keeping the icon inside the
// picture: offset 790 for a 40 pixel icon on 800 becomes 760, thus 95. An icon larger than the
// picture gives 0.
int PourcentPosition(int decalage, int tailleImage, int tailleIcone)
{
    if (tailleImage <= 0)
        return 0;
    const int borne = std::max(std::min(decalage, tailleImage - tailleIcone), 0);
    return borne * 100 / tailleImage;
}

int BornePosition(int position, int bordImage, int tailleImage, int tailleIcone)
{
    // Here the position includes the picture's origin. The maximum is taken last, so the near edge
    // wins when the icon is too large: origin 10, picture 100 and icon 120 give -10, then 10.
    return std::max(std::min(position, bordImage + tailleImage - tailleIcone), bordImage);
}

std::optional<std::filesystem::path> FichierIcone(const std::filesystem::path& repBoutons, std::string_view nom)
{
    // Checked before the name is looked up in the folder, so that a name carrying a path is
    // refused.
    if (!zr8::isPlainFileName(nom))
        return std::nullopt;
    return zr8::entryNoCase(repBoutons, nom);
}

std::optional<SourceImagePlan> SourceImage(std::string_view nom, const std::filesystem::path& repPlans,
                                           const std::filesystem::path& racineDisques)
{
    // Both separators are accepted, so "img\plan.bmp" and "img/plan.bmp" both give "plan.bmp".
    const std::size_t separateur = nom.find_last_of("\\/");
    const std::string_view fichier = separateur == std::string_view::npos ? nom : nom.substr(separateur + 1);
    if (!zr8::isPlainFileName(fichier))
        return std::nullopt;
    SourceImagePlan s;
    s.destination = zr8::entryNoCase(repPlans, fichier);
    // A name without a folder refers to the plans folder itself: source and destination are the
    // same, and copie keeps its initial value.
    if (separateur == std::string_view::npos) {
        s.source = s.destination;
        return s;
    }
    const auto local = zr8::localPathOfRecorderPath(nom, racineDisques);
    if (!local)
        return std::nullopt;
    s.source = *local;
    std::error_code e;
    // Asks the file system whether the folders are the same one, so two spellings of a path match.
    // If the comparison fails it gives false, and the picture is marked for copying.
    s.copie = !std::filesystem::equivalent(local->parent_path(), repPlans, e);
    return s;
}

std::optional<std::string> NomFichierLibre(const std::string& nom, const std::filesystem::path& dossier,
                                           std::size_t longueurMax)
{
    if (nom.size() <= longueurMax && !nomPris(dossier, nom))
        return nom;
    const std::size_t point = nom.rfind('.');
    const std::string extension = point == std::string::npos ? std::string() : nom.substr(point);
    const std::string radical = nom.substr(0, nom.size() - extension.size());
    // Room is kept for three digits and the extension. With a maximum of 20,
    // "plan_rez_de_chaussee.bmp" keeps 20 - 3 - 4 = 13 characters and becomes
    // "plan_rez_de_c001.bmp".
    const std::size_t garde = longueurMax >= 3 + extension.size() ? longueurMax - 3 - extension.size() : 0;
    for (int n = 1; n <= 998; ++n) {
        char numero[4];
        std::snprintf(numero, sizeof numero, "%03d", n);
        const std::string candidat = radical.substr(0, garde) + numero + extension;
        if (!nomPris(dossier, candidat))
            return candidat;
    }
    // Reached when the 998 numbered names are taken; PlaceImageChoisie then gives no place.
    return std::nullopt;
}

std::optional<PlaceImage> PlaceImageChoisie(const std::filesystem::path& source, const std::string& nom,
                                            const std::filesystem::path& dossier, std::size_t longueurMax)
{
    if (!zr8::isPlainFileName(nom))
        return std::nullopt;
    std::error_code e;
    // A picture already in the folder under a short enough name is used where it is, without a
    // copy. If its name is too long, it goes on to get a copy under a shortened one.
    if (nom.size() <= longueurMax && std::filesystem::equivalent(source.parent_path(), dossier, e))
        return PlaceImage{nom, source, false};
    const std::optional<std::string> libre = NomFichierLibre(nom, dossier, longueurMax);
    const auto fichier = libre ? FichierIcone(dossier, *libre) : std::nullopt;
    if (!fichier)
        return std::nullopt;
    return PlaceImage{*libre, *fichier, true};
}

int GaucheDialogue(int gauche, int largeur, int largeurBureau)
{
    // Keeps the right edge on the desktop, then the left edge, which wins: 1000 with a width of
    // 400 on 1280 gives 880, and a dialog wider than the desktop starts at 0.
    return std::max(std::min(gauche, largeurBureau - largeur), 0);
}

} // namespace plans
