#pragma once
// The skin of the settings program: the colours of its forms, panels and buttons, kept in the
// section "Skin" of the program INI (rewritten by the skin editor) and completed by the viewer's
// look file. Colours are 32-bit TColor values (0x00BBGGRR; system colours are negative).
#include <cstdint>
#include <filesystem>
#include <string>

#include "libs/store/ini/fichier_ini.h"
#include "libs/store/valeurs_programme.h"

// Standard colours of the class library the defaults name.
constexpr int32_t CouleurFaceBouton = -16777201;  // clBtnFace
constexpr int32_t CouleurOmbreBouton = -16777200; // clBtnShadow

constexpr int32_t BordureMin = 1;
constexpr int32_t BordureMax = 6;

struct ParametresSkin {
    std::string TitleBackgroundPicture; // full path of an existing picture (Windows-1252), or empty
    // The picture as the INI gives it or the skin editor chose it ("skins\jaune2.jpg"); it is
    // what the INI receives back. Empty: the full path above is written instead.
    std::string TexteImageTitre;
    int32_t TitleFontColor = 0;
    int32_t FormColor = CouleurFaceBouton;
    int32_t FormCaptionColor = CouleurFaceBouton;
    int32_t FormCaptionFontColor = 0;
    int32_t FormBackgroundColor = CouleurFaceBouton;
    int32_t PanelBackgroundColor = CouleurFaceBouton;
    int32_t SubPanelBackgroundColor = CouleurFaceBouton;
    int32_t ButtonShadowColor = 8421504;
    int32_t ButtonColorFrom = CouleurOmbreBouton;
    int32_t ButtonColorTo = CouleurFaceBouton;
    int32_t ButtonFontColor = 0;
    int32_t ButtonOverColorFrom = CouleurOmbreBouton;
    int32_t ButtonOverColorTo = CouleurFaceBouton;
    int32_t ButtonOverFontColor = 16777215;
    int32_t ButtonDisabledColorFrom = 8421504;
    int32_t ButtonDisabledColorTo = 12632256;
    int32_t ButtonDisabledFontColor = 8421504;
    int32_t BorderWidth = 1; // 1 to 6; read, never written
};

// The program's skin (main thread).
ParametresSkin& Skin();

// The full path of the title picture a text names (path rule of CheminFichierProgramme), or
// empty when the text is empty or refused or the file does not exist.
std::string CheminImageTitre(const std::string& texte, const std::filesystem::path& repProgramme);

// Takes the Skin section of an INI: keys missing or not integers give their defaults, the form
// and panel backgrounds come from the look file, the border width is kept within 1 to 6.
void LitValeursSkin(const FichierIni& ini, const std::filesystem::path& repProgramme, const ValeursLook& look,
                    ParametresSkin& skin);
// Puts every key of the Skin section except BorderWidth.
void EcritValeursSkin(FichierIni& ini, const ParametresSkin& skin);

// The Skin section of the program INI into Skin(): 1, or 0 when the INI could not be read
// (a box says so and the skin keeps its values).
int LitSkin();
// Skin() into the program INI: 1, or 0 when it could not be written (a box says so).
int EcritSkin();
