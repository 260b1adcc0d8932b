#pragma once
// The demo configuration that the settings program and the viewer open: 16 cameras CAM1 to
// CAM16 (CAM1 and CAM2 on the demo MJPEG model at 127.0.0.1 and 127.0.0.2, CAM3 on the demo
// H.264 model), one recorder at 127.0.0.1 and one record of every other table. Without users
// no users file is written, so both programs log on at once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct OptionsDemo {
    bool Utilisateurs = false; // an administrator and a user without the settings right
    int32_t PortPlaques = 0;   // the recorder's plate-engine port (0: none)
};

// Reads "--name" and "--name=value" options; false with a message in `erreur` on a word that
// is no option or a bad value. Other words are left in `restants` (the root folder).
bool LitOptionsDemo(const std::vector<std::string>& arguments, OptionsDemo& options, std::vector<std::string>& restants,
                    std::string& erreur);
// The usage lines of the options.
std::string AideOptionsDemo();

// Writes the parameter files into <racine>/DONNEES (created); false when one could not be written.
bool EcritConfigurationDemo(const std::filesystem::path& racine, const OptionsDemo& options);
