#pragma once
// The screen and plan files of multi-site mode, in DONNEES itself: "monitorings_v1.dat" holds
// one record per screen and "plans_v1.dat" plan records of their own layout, both without header.
#include "libs/store/enregistrements/liste.h"

// A screen: 16 panes naming a recorder by its label, a camera id and a plan id.
struct ParametresEcranMultiSite : zr8::Enregistrement<1011> {
    static constexpr std::size_t NbVolets = 16, TailleVolet = 29;
    static constexpr std::size_t VoletEnregistreur = 0, VoletCamera = 21, VoletPlan = 25;

    ZR8_TEXTE(Libelle, 0, 21)
    ZR8_ENTIER(Mosaique, 31) // mosaic code 0..17
    ZR8_LISTE(Volets, 35, TailleVolet, NbVolets, 0) // no count

    // The recorder label of pane j.
    std::string EnregistreurVolet(std::size_t j) const
    {
        return std::string(texteA(ChampVolets.offset + verifieVolet(j) * TailleVolet + VoletEnregistreur, 21));
    }

private:
    static std::size_t verifieVolet(std::size_t j)
    {
        if (j >= NbVolets)
            zr8::horsLimitesEnregistrement(j, 1, NbVolets);
        return j;
    }
};
ZR8_TAILLE_ENREGISTREMENT(ParametresEcranMultiSite, 1011);

// A plan: camera icons and buttons; no device outputs nor indicators.
struct ParametresPlanMultiSite : zr8::Enregistrement<6033> {
    // Fields of an icon and of a button, at the same places as in the single-recorder plan.
    static constexpr std::size_t IconeX = 0, IconeY = 4, IconeId = 8, IconeLibelle = 16;
    static constexpr std::size_t BoutonCible = 8, BoutonGenre = 12, BoutonPreset = 13, BoutonTexte = 14;

    ZR8_ENTIER(Id, 0)
    ZR8_TEXTE(Libelle, 4, 21)
    ZR8_TEXTE(ImagePlan, 35, 41) // picture file of the plans folder
    ZR8_LISTE(IconesCameras, 295, 58, 16, 291)
    ZR8_LISTE(Boutons, 1227, 74, 50, 1223)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlanMultiSite, 6033);
