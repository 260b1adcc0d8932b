#pragma once
// The blobs of one analysed picture and what the door and counting analysis makes of them:
// the points shown by the preview and sent with the crossing datagrams, the track numbers and
// colours, and the crossing times. The caller keeps one record per camera from picture to
// picture (track numbers and crossing times carry over) and publishes it.
#include <array>
#include <cstdint>

#include "zozivezo/acquisition/etat_lignes.h"

constexpr int NombreTaches = 10;
constexpr int32_t CouleurPisteDefaut = 0xC0C0C0; // grey, 0x00BBGGRR
constexpr int32_t CouleurPistePassage = 0xFF;     // red: the blob crossed the counting line
constexpr int32_t AucunePiste = -1;

// Up to NombreTaches blobs of a picture: centres, and for the advanced detection each blob's
// direction (degrees), box width and height.
struct TachesImage {
    int n = 0;
    std::array<int32_t, NombreTaches> X{};
    std::array<int32_t, NombreTaches> Y{};
    std::array<double, NombreTaches> Angles{};
    std::array<int32_t, NombreTaches> Largeurs{};
    std::array<int32_t, NombreTaches> Hauteurs{};
};

struct ResultatsPassage {
    int32_t NbPoints = 0;
    int32_t HauteurAnalyse = 0;
    int32_t LargeurAnalyse = 0;
    std::array<int32_t, NombreTaches> PointsX{};
    std::array<int32_t, NombreTaches> PointsY{};
    std::array<int32_t, NombreTaches> PointsHauteur{};
    std::array<int32_t, NombreTaches> PointsLargeur{};
    std::array<double, NombreTaches> PointsAngle{};
    std::array<int32_t, NombreTaches> IdPiste{};
    std::array<int32_t, NombreTaches> IdPistePrecedent{};
    std::array<int32_t, NombreTaches> CouleurPiste{};
    std::array<int64_t, NombreTaches> HeurePassage{}; // steady ms
    std::array<uint8_t, NombreTaches> MarquePassage{};
    bool PassageXNonNul = false;
    bool PassageYNonNul = false;
    int32_t NbAppelsComptage = 0;

    ResultatsPassage()
    {
        IdPiste.fill(AucunePiste);
        IdPistePrecedent.fill(AucunePiste);
        CouleurPiste.fill(CouleurPisteDefaut);
    }
    // Starts the point list of a picture of h × w pixels.
    void Commence(int32_t h, int32_t w)
    {
        NbPoints = 0;
        HauteurAnalyse = h;
        LargeurAnalyse = w;
    }
};
