#pragma once
// The rules of the plans page that need no window: the four kinds of icon entries of a plan
// record, their free slots, removals and the clearing of entries whose target is gone, the
// modification test of the icons, the percent position of a dropped icon, and where the
// pictures of a plan and of its icons are read from.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/parametres_plan.h"

namespace plans {

enum class GenreIcone { Aucun = 0, Camera = 1, Commande = 2, Etat = 3, Bouton = 4 };
inline constexpr GenreIcone GenresIcones[] = {GenreIcone::Camera, GenreIcone::Commande, GenreIcone::Etat,
                                              GenreIcone::Bouton};

// The list of a kind in the record (Aucun is refused with std::invalid_argument).
zr8::Liste ListeDe(GenreIcone genre);
zr8::ListeEnregistrement Icones(ParametresPlan& plan, GenreIcone genre);
zr8::ListeEnregistrementConst Icones(const ParametresPlan& plan, GenreIcone genre);

// Which targets still exist: cameras, input/output devices and plans by id.
struct CiblesPlan {
    std::function<bool(int32_t)> camera, peripherique, plan;
};

// An entry's target exists (cameras and devices by id; a button by its kind's table).
bool EntreeValide(const ParametresPlan& plan, GenreIcone genre, std::size_t i, const CiblesPlan& cibles);
// Entries without a valid target are cleared (id 0; cameras: in-use 0; buttons: kind and preset
// 0); the kind's count becomes the number of valid entries, which is returned.
int NettoieIcones(ParametresPlan& plan, GenreIcone genre, const CiblesPlan& cibles);

// The first free slot of a kind, -1 when none: a camera slot with no camera and not in use, a
// command or state slot with no device, a button slot with no target.
int PremierLibre(const ParametresPlan& plan, GenreIcone genre);
// Removal of slot `index`: the later entries move down, the last slot becomes zero; the count of
// cameras, commands and states is lowered (not below 0). A button is removed only while the
// button count is at least 1. False when nothing was removed.
bool SupprimeIcone(ParametresPlan& plan, GenreIcone genre, int index);

// The icon entries of two records differ in a compared field: x, y, ids, in-use flag, output or
// input, stable byte and pulse seconds, button kind and preset, picture names ignoring case.
// Counts and reserved bytes are not compared.
bool IconesDifferentes(const ParametresPlan& a, const ParametresPlan& b);

// A dropped icon's position in percent of the picture: its offset from the picture's edge,
// capped so that the icon stays inside (never below 0), times 100 over the picture's size.
int PourcentPosition(int decalage, int taillePicture, int tailleIcone);
// A moved icon's left (or top) kept inside the picture: capped at its far edge less the icon's
// size, then raised to at least its near edge.
int BornePosition(int position, int bordImage, int tailleImage, int tailleIcone);

// The file of an icon's or button's own picture: only a plain name in the buttons folder;
// nothing for an empty name or one that would leave the folder (the kind's default shows).
std::optional<std::filesystem::path> FichierIcone(const std::filesystem::path& repBoutons, std::string_view nom);

// Where the plan picture is read from and where its copy in the plans folder goes.
struct SourceImagePlan {
    std::filesystem::path source;
    std::filesystem::path destination;
    bool copie = false; // the source lies outside the plans folder
};
// A bare name is the plans folder's file; a name with a folder part is the recorder's path text,
// mapped under the drives root (a relative or refused one gives nothing). Nothing for an empty
// name or one whose file part is not plain.
std::optional<SourceImagePlan> SourceImage(std::string_view nom, const std::filesystem::path& repPlans,
                                           const std::filesystem::path& racineDisques);

// A name that no file of `dossier` has, case ignored, for a picture named `nom` that may keep at
// most longueurMax characters (20 for a button, 19 for a camera icon): the name as it is when it
// fits and is free; otherwise the first longueurMax - 3 - (extension with its dot) characters of
// its stem followed by the first number 001 to 998 whose name is free, and the extension.
// Nothing when every number is taken.
std::optional<std::string> NomFichierLibre(const std::string& nom, const std::filesystem::path& dossier,
                                           std::size_t longueurMax);

// Where a picture picked at `source`, whose file name is `nom` (Windows-1252), is kept in
// `dossier`: a picture of that folder whose name fits stays where it is; any other is copied
// under NomFichierLibre's name, so that it never replaces another picture. Nothing for a name
// that is not plain or when no name is free.
struct PlaceImage {
    std::string nom;               // what the record keeps
    std::filesystem::path fichier; // the file that name opens
    bool copie = false;            // the picture is to be copied there
};
std::optional<PlaceImage> PlaceImageChoisie(const std::filesystem::path& source, const std::string& nom,
                                            const std::filesystem::path& dossier, std::size_t longueurMax);

// A dialog's left edge: lowered so that it ends on the desktop, never below 0.
int GaucheDialogue(int gauche, int largeur, int largeurBureau);

} // namespace plans
