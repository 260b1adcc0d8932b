#pragma once
// I/O device record of "peripheriques_v2.dat".
#include "zozivezo/store/enregistrements/liste.h"

struct ParametresPeripherique : zr8::Enregistrement<27803> {
    // First int32 of an input row: the input raises its alarm on a closed contact.
    static constexpr std::size_t LigneContactFerme = 0;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_ENTIER(TypePeripherique, 39)
    ZR8_TEXTE(AdresseIp, 43, 40)
    // Rows of inputs 1 to 136, 24 bytes each: input r at 59 + 24 r (entry r - 1); no count.
    ZR8_LISTE(LignesEntrees, 83, 24, 136, 0)
    ZR8_ENTIER(NbEntrees, 22795)
    ZR8_ENTIER(NbSorties, 22799)
    ZR8_ENTIER(IdCamera, 22803) // the camera the device is attached to, 0 = none
    ZR8_ENTIER(PortHttp, 22807)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPeripherique, 27803);
