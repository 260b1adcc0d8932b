#pragma once
// The photo of a pane: the picture that pane VoieSelectionnee shows (its picture control, or in
// DirectX mode its video panel), taken at the camera's own size when the user asks for it, before
// any dialog, then saved as a JPEG of quality 50 where the dialog says, with a copy cropped to the
// camera's plate region in "reduit.jpg" of the data folder when the camera reads plates.
// The playback "Photo" button and the live pane photo both save through SauvePhoto; the playback
// photo is named, and journalled, at the time of the recorded picture it saves.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/recordings/position_magneto.h"

class TLecteurPrincipale;

// The boxes the photo asks through; tests script them.
struct ServicesPhoto {
    // The input box: caption, prompt, default; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> SaisieNom;
    // The save dialog: filter, initial folder, default name; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
        ChoixSauvegarde;
    static ServicesPhoto Defaut();
};
ServicesPhoto& ServicesPhotoLecteur();

// The cut of the plate region: origin in percent of the picture, reduction codes of its width
// and height, the camera's picture size in pixels (the camera table's).
struct RecadragePhoto {
    bool Actif = false;
    int32_t X = 0, Y = 0, CodeLargeur = 0, CodeHauteur = 0, Largeur = 0, Hauteur = 0;
};

// The plate region in the pixels of a saved picture of largeur x hauteur: computed against the
// camera's size, then scaled to the saved picture when its size differs (a camera without a size
// in the table: against the saved picture itself).
struct RegionPlaque {
    int32_t X = 0, Y = 0, L = 0, H = 0;
    bool operator==(const RegionPlaque&) const = default;
};
RegionPlaque ZonePlaquePhoto(const RecadragePhoto& recadrage, int32_t largeur, int32_t hauteur);

// Converts the BMP file image to JPEG and writes it to `cible`; the target is written only with a
// JPEG that converted and fits a buffer of the BMP's size, so a failure leaves an existing file
// untouched. With the crop on, the cut JPEG of the plate region goes to `reduit` too. True when
// `cible` was written.
bool EcritPhoto(const std::vector<uint8_t>& bmp, const std::filesystem::path& cible, const RecadragePhoto& recadrage,
                const std::filesystem::path& reduit);

// The playback position at the recorded picture of progress `avancement` (percent): its second
// taken from the picture; the position as it stands when the picture tells none (negative).
PositionLecture MomentPhoto(double avancement);
// The default name "<photos>/<camera> <date> hh-mm-ss.jpg" of the playback photo of that moment.
std::string NomPhotoMagneto(const PositionLecture& moment);

// True when the photo was written (not when the pane had no picture, the dialog was cancelled or
// the write failed).
bool SauvePhoto(TLecteurPrincipale& fenetre, const std::string& defaut, bool journal);
void BoutonPhotoClick(TLecteurPrincipale& fenetre);
