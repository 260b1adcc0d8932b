/*
 * Moves the skin between the program INI and the single object Skin() returns. Tables pair each
 * colour key with a member pointer, so reading and writing go through the same lists and a colour
 * added to one of them is handled both ways. LitSkin and EcritSkin open the INI and report errors;
 * LitValeursSkin and EcritValeursSkin do the work on an INI and a skin given to them.
 */
#include "libs/store/skin.h"

#include <algorithm>
#include <utility>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "libs/store/chemin_programme.h"
#include "libs/store/etat_programme.h"
#include "libs/store/ini_programme.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Section = "Skin";

using Couleur = std::pair<const char*, int32_t ParametresSkin::*>;

// Colour keys in the order in which they are read and written, in three runs: the look file
// replaces the backgrounds between the second and the third.
constexpr Couleur CouleursTitre[] = {
    {"TitleFontColor", &ParametresSkin::TitleFontColor},
    {"FormColor", &ParametresSkin::FormColor},
    {"FormCaptionColor", &ParametresSkin::FormCaptionColor},
    {"FormCaptionFontColor", &ParametresSkin::FormCaptionFontColor},
};
constexpr Couleur CouleursFonds[] = {
    {"FormBackgroundColor", &ParametresSkin::FormBackgroundColor},
    {"PanelBackgroundColor", &ParametresSkin::PanelBackgroundColor},
    {"SubPanelBackgroundColor", &ParametresSkin::SubPanelBackgroundColor},
};
constexpr Couleur CouleursBoutons[] = {
    {"ButtonShadowColor", &ParametresSkin::ButtonShadowColor},
    {"ButtonColorFrom", &ParametresSkin::ButtonColorFrom},
    {"ButtonColorTo", &ParametresSkin::ButtonColorTo},
    {"ButtonFontColor", &ParametresSkin::ButtonFontColor},
    {"ButtonOverColorFrom", &ParametresSkin::ButtonOverColorFrom},
    {"ButtonOverColorTo", &ParametresSkin::ButtonOverColorTo},
    {"ButtonOverFontColor", &ParametresSkin::ButtonOverFontColor},
    {"ButtonDisabledColorFrom", &ParametresSkin::ButtonDisabledColorFrom},
    {"ButtonDisabledColorTo", &ParametresSkin::ButtonDisabledColorTo},
    {"ButtonDisabledFontColor", &ParametresSkin::ButtonDisabledFontColor},
};

template <size_t N>
void litCouleurs(const FichierIni& ini, const Couleur (&cles)[N], ParametresSkin& skin)
{
    // The defaults come from a fresh structure, not from the skin being filled, so a key removed
    // from the INI goes back to its default on a second read: without "ButtonShadowColor" the
    // value is 8421504 again.
    const ParametresSkin defauts;
    for (const auto& [cle, champ] : cles)
        skin.*champ = ini.LitEntier(Section, cle, defauts.*champ);
}

template <size_t N>
void ecritCouleurs(FichierIni& ini, const Couleur (&cles)[N], const ParametresSkin& skin)
{
    for (const auto& [cle, champ] : cles)
        ini.EcritEntier(Section, cle, skin.*champ);
}

// Returns 0 so that callers can show the box and give their failure result in one statement.
int erreurIni(const FichierIni& ini, const std::string& action)
{
    zr8::Boite(action + zr8::utf8ToCp1252(ini.Chemin().string()), "", zr8::BoiteOk | zr8::BoiteIconeErreur);
    return 0;
}

} // namespace

std::string CheminImageTitre(const std::string& texte, const fs::path& repProgramme)
{
    const auto chemin = CheminFichierProgramme(texte, repProgramme);
    // With the error code, a path that cannot be examined counts as no picture instead of
    // throwing.
    std::error_code ec;
    if (!chemin || !fs::is_regular_file(*chemin, ec))
        return {};
    return zr8::utf8ToCp1252(chemin->string());
}

ParametresSkin& Skin()
{
    // Created with its default values at the first call; later calls give the same object.
    static ParametresSkin skin;
    return skin;
}

void LitValeursSkin(const FichierIni& ini, const fs::path& repProgramme, const ValeursLook& look,
                    ParametresSkin& skin)
{
    // The text is kept even when no picture is found for it, so that a later save writes back what
    // the INI held.
    skin.TexteImageTitre = ini.LitTexte(Section, "TitleBackgroundPicture", "");
    skin.TitleBackgroundPicture = CheminImageTitre(skin.TexteImageTitre, repProgramme);
    litCouleurs(ini, CouleursTitre, skin);
    litCouleurs(ini, CouleursFonds, skin);
    // The look has the last word over the three backgrounds just read; its one panel colour serves
    // panels and sub-panels alike. EcritValeursSkin then writes these values, so a save carries
    // the look's colours into the INI.
    skin.FormBackgroundColor = look.CouleurFondFormulaire;
    skin.PanelBackgroundColor = look.CouleurFondPanneau;
    skin.SubPanelBackgroundColor = look.CouleurFondPanneau;
    litCouleurs(ini, CouleursBoutons, skin);
    // Out-of-range widths go to the nearest bound: 0 becomes 1 and 9 becomes 6.
    skin.BorderWidth = std::clamp(ini.LitEntier(Section, "BorderWidth", 1), BordureMin, BordureMax);
}

void EcritValeursSkin(FichierIni& ini, const ParametresSkin& skin)
{
    ini.EcritTexte(Section, "TitleBackgroundPicture",
                   skin.TexteImageTitre.empty() ? skin.TitleBackgroundPicture : skin.TexteImageTitre);
    ecritCouleurs(ini, CouleursTitre, skin);
    ecritCouleurs(ini, CouleursFonds, skin);
    ecritCouleurs(ini, CouleursBoutons, skin);
}

int LitSkin()
{
    FichierIni ini(FichierIniProgramme());
    if (!ini.Lisible())
        return erreurIni(ini, "Lecture impossible du fichier ");
    LitValeursSkin(ini, Etat().Dossiers.RepProgramme, Etat().Look, Skin());
    return 1;
}

int EcritSkin()
{
    FichierIni ini(FichierIniProgramme());
    // Nothing is put into an INI that could not be read, and Enregistre is not reached.
    if (!ini.Lisible())
        return erreurIni(ini, "Lecture impossible du fichier ");
    EcritValeursSkin(ini, Skin());
    if (!ini.Enregistre())
        return erreurIni(ini, zr8::ansi("Écriture impossible du fichier "));
    return 1;
}
