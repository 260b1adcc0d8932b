#pragma once
// The detection switch of analysis_probe and what it prints of the detection passes each second.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TH_analyse;
class TH_RecupVideo;

enum class DetectionSonde { Mouvement, Objets, Comptage, SensInterdit };

// Takes "--detection motion|objects|counting|wrong-way" out of the arguments; motion when absent,
// nullopt for another value.
std::optional<DetectionSonde> ExtraitDetection(std::vector<std::string>& arguments);

// Switches the detection on with the settings pages' middle values: counting and doors on a
// vertical line at half the picture's width; objects with a reference taken from the first
// picture analysed.
void ActiveDetection(TH_RecupVideo& objet, DetectionSonde detection);

// Looks at the held results (call often: each counting pass adds its passages once) and
// prints one line a second: blobs, passages counted during the second, objects.
class ReleveSonde {
public:
    explicit ReleveSonde(int64_t debutMs) : debutMs_(debutMs), secondeMs_(debutMs) {}
    void Releve(TH_analyse& analyse, int64_t maintenantMs);

private:
    int64_t debutMs_;
    int64_t secondeMs_;
    int32_t appels_ = -1;
    int64_t passages_ = 0;
};
