#pragma once
// The analysis results one preview paint draws, copied from the preview slot under the camera
// lock together with the pictures, so that a paint never mixes the results of two analysed
// pictures. The paint holds counting boxes after a crossing; what it changed goes back to the
// analysis object under the same lock.
#include <array>
#include <cstdint>

#include "zozivezo/analysis/resultats_passage.h"

class TH_analyse;
class TH_RecupVideo;

// A box of the analysed picture: centre, size and pen colour (0x00BBGGRR).
struct BoiteApercu {
    int32_t x = 0;
    int32_t y = 0;
    int32_t hauteur = 0;
    int32_t largeur = 0;
    int32_t couleur = 0;
    bool operator==(const BoiteApercu&) const = default;
};

struct ResultatsApercu {
    // Blobs, door and counting points of the last pass (NbPoints within 0..NombreTaches).
    int32_t NbPoints = 0;
    int32_t HauteurAnalyse = 0;
    int32_t LargeurAnalyse = 0;
    std::array<int32_t, NombreTaches> PointsX{};
    std::array<int32_t, NombreTaches> PointsY{};
    std::array<double, NombreTaches> PointsAngle{}; // degrees
    std::array<int32_t, NombreTaches> PointsHauteur{};
    std::array<int32_t, NombreTaches> PointsLargeur{};
    std::array<int32_t, NombreTaches> IdPiste{};
    std::array<int32_t, NombreTaches> CouleurPiste{};
    std::array<int64_t, NombreTaches> HeurePassage{}; // steady ms of the last crossing
    std::array<uint8_t, NombreTaches> MarquePassage{};
    std::array<BoiteApercu, NombreTaches> BoitesFigees{};
    // Entries whose mark or held box the paint changed, to be given back.
    std::array<bool, NombreTaches> Tenues{};
    uint8_t PassageDetecte = 0;
    int32_t NbPassages = 0;
    int32_t NbAppelsComptage = 0;
    // Abandoned objects (NbObjetsAffiches within 0..NombreTaches).
    int32_t NbObjetsAffiches = 0;
    int32_t HauteurObjets = 0;
    int32_t LargeurObjets = 0;
    std::array<int32_t, NombreTaches> ObjetsX{};
    std::array<int32_t, NombreTaches> ObjetsY{};
    // The acquisition object's wrong-way setting.
    uint8_t SensInterditActif = 0;
};

// Copies the results (the caller holds the camera lock). acquisition may be null.
ResultatsApercu CopieResultats(const TH_analyse& analyse, const TH_RecupVideo* acquisition);

// Gives back the marks and held boxes the paint changed (the caller holds the camera lock).
// An entry whose crossing time changed since the copy was crossed again meanwhile: the analysis
// cleared its mark for a new hold, which is kept.
void RendTenues(TH_analyse& analyse, const ResultatsApercu& resultats);
