/*
 * Moves a skin's texture and colours between the stored skin and an editor's working copy, and
 * resets that copy to factory values. One table ties each square's name to a member pointer of the
 * skin, and its row number is also the colour's slot in the copy, so the transfers are plain loops
 * over the table. The skin itself changes only when the copy is written back.
 */
#include "zozivezo/pages/dialogs/couleurs_skin.h"

#include <cstring>
#include <stdexcept>

using S = ParametresSkin;

// Row i pairs with Couleurs[i], so a row's position matters to each loop below. A factory value of
// 0 is a real value and is applied; only nullopt, on ShapeFontColor, makes the reset leave the
// slot alone.
const std::array<CarreSkin, NbCarresSkin> CarresSkin = {{
    {"ShapeTitleFontColor", "Titre: couleur police", "LabelGrandTitrePolice", &S::TitleFontColor, 0},
    {"ShapeColorBordure", "Fiche: couleur bordure", "LabelFicheCouleurBordure", &S::FormColor, 4934475},
    {"ShapeColorFond", "Fiche: couleur fond", "LabelFicheCouleurFond", &S::FormBackgroundColor, 14211549},
    {"ShapeColorTitreFond", "Titre: couleur fond", "LabelFicheTitreFond", &S::FormCaptionColor, 4934475},
    {"ShapeColorTitreFont", "Titre: couleur police", "LabelFicheTitrePolice", &S::FormCaptionFontColor, 3790834},
    {"ShapePanel", "Groupe: couleur fond", "LabelGroupeFond", &S::PanelBackgroundColor, 13421517},
    {"ShapeColorFrom", "Normal: début dégradé", "LabelNormalDegradeDebut", &S::ButtonColorFrom, 11053224},
    {"ShapeColorTo", "Normal: fin dégradé", "LabelNormalDegradeFin", &S::ButtonColorTo, 14211549},
    {"ShapeFontColor", "Normal: couleur Police", "LabelNormalPolice", &S::ButtonFontColor, std::nullopt, false},
    {"ShapeOverColorFrom", "Survolé: début dégradé", "LabelSurvolDegradeDebut", &S::ButtonOverColorFrom, 2396927},
    {"ShapeOverColorTo", "Survolé: fin dégradé", "LabelSurvolDegradeFin", &S::ButtonOverColorTo, 12582911},
    {"ShapeOverFontColor", "Survolé: couleur Police", "LabelSurvolPolice", &S::ButtonOverFontColor, 0, false},
    {"ShapeDisabledColorFrom", "Grisé début dégradé", "LabelGriseDegradeDebut", &S::ButtonDisabledColorFrom,
     8421504},
    {"ShapeDisabledColorTo", "Grisé: fin dégradé", "LabelGriseDegradeFin", &S::ButtonDisabledColorTo, 12632256},
    {"ShapeDisabledFontColor", "Grisé: couleur Police", "LabelGrisePolice", &S::ButtonDisabledFontColor, 8421504,
     false},
    {"ShapeShadowColor", "Bouton: ombre", "LabelShadow", &S::ButtonShadowColor, 8421504},
}};

namespace {

// Compares the characters, not the pointers, so the name must match exactly, case included; an
// unknown name throws rather than reaching some other square.
std::size_t indexCarre(const char* nom)
{
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        if (std::strcmp(CarresSkin[i].Nom, nom) == 0)
            return i;
    throw std::invalid_argument(std::string("no colour square ") + nom);
}

} // namespace

// Returns the slot itself, so assigning to the result edits the copy.
int32_t& CopieSkin::Couleur(const char* nomCarre) { return Couleurs[indexCarre(nomCarre)]; }
int32_t CopieSkin::Couleur(const char* nomCarre) const { return Couleurs[indexCarre(nomCarre)]; }

CopieSkin CopieDepuisSkin(const ParametresSkin& skin)
{
    CopieSkin c;
    // The path stands in for an empty text, and CopieVersSkin will then store it as the text.
    c.Texture = skin.TexteImageTitre.empty() ? skin.TitleBackgroundPicture : skin.TexteImageTitre;
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        c.Couleurs[i] = skin.*(CarresSkin[i].Champ);
    return c;
}

void CopieVersSkin(const CopieSkin& copie, const std::string& cheminTexture, ParametresSkin& skin)
{
    skin.TexteImageTitre = copie.Texture;
    skin.TitleBackgroundPicture = cheminTexture;
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        skin.*(CarresSkin[i].Champ) = copie.Couleurs[i];
}

void AppliqueUsine(CopieSkin& copie)
{
    copie.Texture = TextureUsine;
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        if (CarresSkin[i].Usine)
            copie.Couleurs[i] = *CarresSkin[i].Usine;
}
