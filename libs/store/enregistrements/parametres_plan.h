#pragma once
// Plan record of "plans_v1.dat"; its id is at the very start of the record.
#include "libs/store/enregistrements/liste.h"

struct ParametresPlan : zr8::Enregistrement<5871> {
    // Fields of an icon: the camera or device id, then the camera icon's recorder id or the
    // device icon's output or input number.
    static constexpr std::size_t IconeId = 8, IconeEnregistreur = 12, IconeNumero = 12;
    // Icon positions in percent of the picture, the camera icon's label, an output's
    // pulse-or-toggle byte and pulse seconds, a button's kind, preset and text.
    static constexpr std::size_t IconeX = 0, IconeY = 4, IconeLibelle = 16;
    static constexpr std::size_t CommandeBascule = 16, CommandeDureeImpulsion = 17;
    static constexpr std::size_t BoutonCible = 8, BoutonGenre = 12, BoutonPreset = 13, BoutonTexte = 14;
    // The camera icon's int32 at +12 is its in-use flag as the plans page writes it (1); the
    // camera icon's and the button's texts are the file names of their own pictures.
    static constexpr std::size_t LargeurIconeLibelle = 20, LargeurBoutonTexte = 21;

    ZR8_ENTIER(Id, 0)
    ZR8_TEXTE(Libelle, 4, 21)
    ZR8_TEXTE(ImagePlan, 35, 256) // picture file of the plans folder
    // 16 icons of each kind, each kind with its count.
    ZR8_LISTE(IconesCameras, 295, 36, 16, 291)
    ZR8_LISTE(IconesCommandes, 875, 41, 16, 871) // outputs of devices
    ZR8_LISTE(IconesEtats, 1535, 36, 16, 1531)   // inputs of devices
    ZR8_LISTE(Boutons, 2115, 53, 50, 2111)       // buttons: another plan or a camera preset
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlan, 5871);
