#pragma once
// What the recorder stand-in reads of the parameter files in a data folder: its port and the
// active cameras with their live codec.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/recorder/media_camera.h"

inline constexpr int32_t PortRedistributionDefaut = 6000;

struct CameraEnregistreur {
    std::string libelle;
    CodecFlux codec = CodecFlux::H264; // an MJPEG double stream is served as JPEG pictures
    std::string stockage;              // DossierStockage: the root of its recordings
    int32_t id = 0;                    // the record's id, which a rename keeps
};

inline constexpr int32_t PortDispatcheurDefaut = 6666;

struct ConfigurationEnregistreur {
    int32_t port = PortRedistributionDefaut; // the first recorder record's video redistribution port
    int32_t portDispatcheur = PortDispatcheurDefaut; // its event port (the viewers' dispatcher)
    std::vector<CameraEnregistreur> cameras;
};

// nullopt (reason in `erreur`) when "cameras_v1.dat" cannot be read; a missing recorder file
// leaves the default port.
std::optional<ConfigurationEnregistreur> LitConfigurationEnregistreur(const std::filesystem::path& donnees,
                                                                     std::string& erreur);
