#pragma once
// The skin editor's working copy: the texture text and the 16 colours of its squares, in the
// order of its colour table, with the skin value each square edits and the value the factory
// reset gives it. No widgets: the editor shows and edits this copy.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "libs/store/skin.h"

inline constexpr int NbCarresSkin = 16;

struct CarreSkin {
    const char* Nom;     // the square's object name
    const char* Libelle; // the design caption beside it (UTF-8)
    const char* NomLibelle; // the caption label's object name (the caption table's)
    int32_t ParametresSkin::*Champ;
    std::optional<int32_t> Usine; // none: the reset keeps the value
    bool Visible = true;
};

extern const std::array<CarreSkin, NbCarresSkin> CarresSkin;

// The texture the factory reset gives, as the INI receives it.
inline constexpr const char* TextureUsine = "skins\\jaune2.jpg";

struct CopieSkin {
    std::string Texture; // Windows-1252, as the INI holds it or the user chose it
    std::array<int32_t, NbCarresSkin> Couleurs{};
    int32_t& Couleur(const char* nomCarre);
    int32_t Couleur(const char* nomCarre) const;
};

// The skin's texture text (its full path when it has no text) and colours.
CopieSkin CopieDepuisSkin(const ParametresSkin& skin);
// The texture and the colours into the skin; `cheminTexture` is the texture's resolved path.
void CopieVersSkin(const CopieSkin& copie, const std::string& cheminTexture, ParametresSkin& skin);
// The factory texture and colours; the squares without a factory value keep theirs.
void AppliqueUsine(CopieSkin& copie);
