#pragma once
// Screen entry of a monitoring record (1,059 bytes, 100 of them inside the record).
// ParametresEcran is an owned copy; VueEcran and VueEcranConst work on a screen in place.
#include "zozivezo/store/enregistrements/champs.h"

template <class S> struct ChampsEcran : zr8::Champs<S> {
    using zr8::Champs<S>::Champs;
    ZR8_TEXTE(Libelle, 0, 21)
    ZR8_ENTIER(Id, 547) // unique among the screens of the record
};

struct ParametresEcran : ChampsEcran<zr8::Octets<1059>> {};
ZR8_TAILLE_ENREGISTREMENT(ParametresEcran, 1059);
using VueEcran = ChampsEcran<zr8::VueOctets<1059>>;
using VueEcranConst = ChampsEcran<zr8::VueOctetsConst<1059>>;
