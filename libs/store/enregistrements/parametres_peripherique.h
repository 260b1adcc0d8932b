#pragma once
// I/O device record of "peripheriques_v2.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresPeripherique : zr8::Enregistrement<27803> {
    // First int32 of an input row: the input raises its alarm on a closed contact.
    static constexpr std::size_t LigneContactFerme = 0;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_ENTIER(TypePeripherique, 39) // the model: index into the device model table
    ZR8_TEXTE(AdresseIp, 43, 40)
    // Rows of inputs 1 to 136, 24 bytes each: input r at 59 + 24 r (entry r - 1); no count.
    ZR8_LISTE(LignesEntrees, 83, 24, 136, 0)
    ZR8_ENTIER(NbEntrees, 22795)
    ZR8_ENTIER(NbSorties, 22799)
    ZR8_ENTIER(IdCamera, 22803) // the camera the device is attached to, 0 = none
    ZR8_ENTIER(PortHttp, 22807)
    ZR8_OCTET(Distant, 22811)         // the device sits behind a router: AdresseIp is the router's
    ZR8_TEXTE(AdresseIpLan, 22812, 40) // the device's address on its own network when distant
    ZR8_ENTIER(Seuil1, 22852)
    ZR8_ENTIER(Seuil2, 22856)
    ZR8_TEXTE(Login, 22860, 21)
    ZR8_TEXTE(MotDePasse, 22881, 21)  // as typed: the recorder reads it
    ZR8_OCTET(FenetreAlarme, 22902)   // the inputs are handled in the viewer's alarm window

    // Per input (0 to 135): the sound message file (30 characters) and the text message (80).
    static constexpr std::size_t NbEntreesMax = 136;
    static constexpr std::size_t OffsetMessagesAudio = 3347, LargeurMessageAudio = 31;
    static constexpr std::size_t OffsetMessagesTexte = 7563, LargeurMessageTexte = 81;
    std::string MessageAudio(std::size_t i) const { return std::string(texteA(offsetAudio(i), LargeurMessageAudio)); }
    void FixeMessageAudio(std::size_t i, std::string_view v) { fixeTexteA(offsetAudio(i), LargeurMessageAudio, v); }
    std::string MessageTexte(std::size_t i) const { return std::string(texteA(offsetTexte(i), LargeurMessageTexte)); }
    void FixeMessageTexte(std::size_t i, std::string_view v) { fixeTexteA(offsetTexte(i), LargeurMessageTexte, v); }

private:
    static std::size_t index(std::size_t i)
    {
        if (i >= NbEntreesMax)
            zr8::horsLimitesEnregistrement(i, 1, NbEntreesMax);
        return i;
    }
    static std::size_t offsetAudio(std::size_t i) { return OffsetMessagesAudio + LargeurMessageAudio * index(i); }
    static std::size_t offsetTexte(std::size_t i) { return OffsetMessagesTexte + LargeurMessageTexte * index(i); }
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPeripherique, 27803);
