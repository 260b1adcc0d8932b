#pragma once
// The bulk configuration of the maker's cameras found on the network: plain HTTP/1.0 requests
// that set each camera's video streams (codec, rate, resolution, quality), with a log of what
// was asked. The camera's answer to a setting request is never read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The dialog's choices: item indexes of its rate, resolution and quality lists (an index outside
// a table keeps the value in force) and the rate list's text.
struct ChoixReglage {
    int indexFps = 4;
    int indexResolution = 3;
    int indexQualite = 4;
    std::string texteFps;
};

struct ContexteReglage {
    std::filesystem::path journal; // config_cameras.log, appended; not opened: no log
    int nbProcesseurs = 4;         // below 4 the cameras are asked for 1280x720 at most
    int64_t delaiConnexionMs = 2000;
    bool acquisitionPresente = true; // without the preview's acquisition object nothing is sent
};

// A line the bulk configuration acts on: its address, port and kind of model.
struct CibleReglage {
    std::string marque;
    std::string modele;
    std::string ip;
    int32_t port = 0;
    bool serv = false;    // recorder box: four channels, no reading
    bool modeleQ = false; // "ZEL-Q": one request with the other factory account
};

// The target of a discovery line whose brand is "Kelvaro" or "Brenvik"; nothing otherwise. A
// model that is not listed, or a hybrid one, is configured as the common dome.
std::optional<CibleReglage> CibleDepuisLigne(const std::string& ligne, const std::vector<std::string>& lstModeles);

// The confirmation text of a run: the question, then "ip:port\n" for each target line (until
// the text passes 5,000 characters); *nombre the lines counted.
std::string TexteConfirmationReglage(const std::vector<std::string>& lignes, bool marqueBrenvik, int* nombre);

// The values a camera's GetMultimedia answer gives: resolution and maximum rate (at most 30).
struct LectureMultimedia {
    std::optional<std::string> resolution;
    std::optional<std::string> fps;
};
LectureMultimedia LitReponseMultimedia(std::string_view reponse);

// Configures one camera; true when at least one request was written.
bool ConfigureCamera(const CibleReglage& cible, const ChoixReglage& choix, const ContexteReglage& contexte);
