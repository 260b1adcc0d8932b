#pragma once
// The picture of a plate or face reading, beside the minute's files: for a plate
// "root\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MMHH_MM_SS.jpg", for a face "root\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MM-SS.jpg".
// A face picture is read from this machine only; a plate picture is fetched from the recorder
// when its files are not read in place.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "viewer/base/enregistreur/transfert_magneto.h"

std::string CheminVignettePlaque(const std::string& racine, const std::string& date, int heure, int minute,
                                 int seconde);
std::string CheminVignetteVisage(const std::string& racine, const std::string& date, int heure, int minute,
                                 int seconde);

// Where a plate picture comes from.
struct SourceVignette {
    bool local = true;               // read in place, through `disques`
    std::filesystem::path disques;   // empty: the usual drives root
    std::string adresse;             // else fetched from this recorder, for pane 0
    int32_t port = 0;
    ReglagesTransfert transfert;
};

// At most 500,000 bytes of the picture; nothing when it cannot be read or fetched.
std::optional<std::string> LitVignettePlaque(const std::string& chemin, const SourceVignette& source);
