#pragma once
// Known plate record of "plaques_v1.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresPlaque : zr8::Enregistrement<573> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Plaque, 8, 21) // compared exactly
    ZR8_LISTE(ListeCameras, 33, 4, 10, 29) // camera ids, count at 29
    // The plate's Wiegand number, an unsigned 32-bit number; 0: none given yet.
    static constexpr ::zr8::ChampEntier<73> ChampNumeroWiegand{};
    uint32_t NumeroWiegand() const { return uint32_t(lit(ChampNumeroWiegand)); }
    void FixeNumeroWiegand(uint32_t v) { ecrit(ChampNumeroWiegand, int32_t(v)); }
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlaque, 573);
