#pragma once
// The block through which the camera IP dialog shows a discovered camera's network identity and
// hands back the address the user typed: the caller fills it before the dialog and reads it
// after. Texts are Windows-1252, at most 20 characters.
#include <cstdint>
#include <string>

struct ParametresIpCameraBloc {
    std::string Mac;
    std::string Libelle;
    std::string AdresseIp;
    std::string Masque;
    std::string Passerelle;
    int32_t PortHttp = 0;
    uint8_t Valide = 0; // 1: "Valider" was pressed and the texts are the user's
};
