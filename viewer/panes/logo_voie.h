#pragma once
// What an idle pane shows on its picture: the logo (the look's own, else the program's
// "Skins/logo.bmp", else a black picture), or, while it waits for its stream, a "not connected"
// picture ("Skins/noconnect.jpg"), or "Skins/dejaconnect.jpg" on a slow link when an earlier
// pane shows the same camera. Main thread; pictures are loaded under the pane lock.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct FicheVoie;

inline constexpr int32_t LargeurImageNoire = 160, HauteurImageNoire = 120;

// The logo file: `nomLook` in `donnees` when the look names one, else Skins/logo.bmp in
// `programme`. The name may name a sub-folder; one that would leave `donnees` ("..") gives an
// empty path (no logo file).
std::filesystem::path CheminLogo(const std::string& nomLook, const std::filesystem::path& donnees,
                                 const std::filesystem::path& programme);
// A black 160 x 120 picture: a bottom-up 24-bit BMP of 57,654 bytes.
std::vector<uint8_t> ImageNoire();
// The pane draws on its video panel: H.264 not sent as JPEG pictures, with the DirectX option.
bool VoieSurPanneau(const FicheVoie& voie, bool modeDirectX);

// Pane `voie` 0..15 back on its picture (the panel hidden, its tag 0), its event windows hidden,
// the logo on it; a pane that draws on its panel keeps it when there is no logo file.
void AfficheLogoVoie(int voie);
// On a slow link in live mode: an earlier pane shows the same camera of the same recorder.
bool CameraDejaAffichee(int voie);
// The waiting picture of pane `voie`, on its picture and, for a pane that draws on its panel, on
// its panel until the first picture; none outside the mosaic, without a camera or recorder
// address, or when the file is missing.
void AfficheImageNonConnectee(int voie);
// The picture file `image` on the picture of pane `voie` 0..15 (the placeholder of a stream given
// up): none for a pane that draws on its panel or when the file is missing.
void AfficheImageDefautVoie(int voie, const std::filesystem::path& image);
