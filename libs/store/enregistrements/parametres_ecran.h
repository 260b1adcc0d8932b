#pragma once
// Screen entry of a monitoring record (1,059 bytes, 100 of them inside the record).
// ParametresEcran is an owned copy; VueEcran and VueEcranConst work on a screen in place.
#include "libs/store/enregistrements/liste.h"

template <class S> struct ChampsEcran : zr8::Champs<S> {
    // Fields of a pane: the recorder id, the camera id and the plan id it shows.
    static constexpr std::size_t VoletEnregistreur = 0, VoletCamera = 4, VoletPlan = 8;

    using zr8::Champs<S>::Champs;
    ZR8_TEXTE(Libelle, 0, 21)
    ZR8_ENTIER(Mosaique, 31) // mosaic code 0..17
    ZR8_LISTE(Volets, 35, 32, 16, 0) // 16 panes of 32 bytes; no count
    ZR8_ENTIER(Id, 547) // unique among the screens of the record
    ZR8_OCTET(HorsCycle, 551) // the camera cycle skips this screen
};

struct ParametresEcran : ChampsEcran<zr8::Octets<1059>> {};
ZR8_TAILLE_ENREGISTREMENT(ParametresEcran, 1059);
using VueEcran = ChampsEcran<zr8::VueOctets<1059>>;
using VueEcranConst = ChampsEcran<zr8::VueOctetsConst<1059>>;
