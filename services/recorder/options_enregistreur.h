#pragma once
// The recorder stand-in's command line: the root folder (its DONNEES folder holds the camera and
// recorder records) and options.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/recorder/reponses_hostiles.h"

struct OptionsEnregistreur {
    std::filesystem::path racine;
    std::filesystem::path media;   // default <root>/media
    std::filesystem::path journal; // default <root>/zr8_recorder.log
    std::string adresse = "127.0.0.1";
    std::optional<int32_t> port;   // default: the recorder record's port; 0 lets the system pick
    int32_t imagesParSeconde = 25;
    int32_t gardeMs = 2000;
    bool enregistre = false;             // records the cameras' minutes
    bool horlogeDirecte = false;         // live pictures made by ffmpeg with the time of day
    int32_t alarmesApresS = 0;           // the demo's alarms that many seconds after start; 0 none
    std::filesystem::path disques;       // the recorder's drives; default the path helper's
    int32_t minutesGardees = 60;         // per camera
    std::vector<std::string> muettes, gardesSeules, marqueurs; // fault options, by camera: CAM<id> (NomCamera)
    int32_t coupureSon = 0; // fault option: a sound connection is closed after that many bytes; 0 never
    Hostilite hostile = Hostilite::Aucune; // fault option: the answers it spoils are garbage
    std::optional<int32_t> portParler; // the cameras' talk-back port; none: no talk-back
};

// nullopt with a message (usage included) in `erreur` on a bad command line.
std::optional<OptionsEnregistreur> LitOptionsEnregistreur(const std::vector<std::string>& arguments,
                                                           std::string& erreur);
