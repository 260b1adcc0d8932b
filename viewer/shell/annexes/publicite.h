#pragma once
// The advertising window's settings and its show/hide rule, without a window. "pub.ini" of the
// advertising folder: line 1 the picture's file name in that folder, line 2 the minutes between
// showings, line 3 the seconds shown.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

struct ReglagePublicite {
    std::optional<std::filesystem::path> Image; // the picture, when line 1 names one in the folder
    int32_t PubIntervalle = 0;                  // minutes
    int32_t PubDuree = 0;                       // seconds
};

// Reads pub.ini of `dossierPub`; `charge` loads the picture and answers whether it did. Reading
// stops at a picture that does not load (or a name that leaves the folder): both values stay 0.
// A missing file leaves both at 0.
ReglagePublicite LitPublicite(const std::filesystem::path& dossierPub,
                              const std::function<bool(const std::filesystem::path&)>& charge);

// The values the display timer uses, set when the advertising window read its file.
ReglagePublicite& Publicite();

// The display timer's rule, `maintenant` and `derniereBascule` in seconds: outside live mode and
// with both values above 0, a shown window hides after PubDuree seconds and a hidden one shows
// after PubIntervalle minutes. The new visibility, or none when nothing changes.
std::optional<bool> BasculePublicite(bool live, bool visible, int64_t maintenant, int64_t derniereBascule,
                                     const ReglagePublicite& reglage);
