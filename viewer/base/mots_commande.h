#pragma once
// The command words of the viewer: each is looked for as a case-sensitive substring anywhere
// in the command line (the parameters joined by blanks).
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t LargeurUtilisateurAuto = 50;

struct MotsCommande {
    uint8_t ModeMultiSites = 0;
    uint8_t MonitoringLocal = 0;
    uint8_t EnregistreurLocal = 0;
    uint8_t DemarrageMagneto = 0;
    uint8_t ModeDirect = 0;
    uint8_t ModeDebug = 0;
    uint8_t SansMagneto = 0;
    uint8_t SansStockage = 0;
    uint8_t SansAffichage = 0;
    uint8_t ModeHeberge = 0;
    uint8_t ModeDirectX = 0;
    uint8_t MotDXOUI = 0;        // the word DXOUI itself was given
    uint8_t ConnexionAuto = 0;
    std::string UtilisateurAuto; // at most 50 characters
    int32_t EcranDemarrage = 0;  // 1 to 4, 0 when no digit was given
    bool Unique = false;         // UNIQUE: the other viewers are asked to stop
};

// The words of `ligne`. fichierDirectX: the first character of zr8_directx.ini when that file
// exists and is not empty (DirectX rendering unless it reads as 0), nothing otherwise.
MotsCommande LitMotsCommande(std::string_view ligne, std::string_view fichierDirectX);
