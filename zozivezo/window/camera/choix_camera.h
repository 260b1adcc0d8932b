#pragma once
// The pick file "tmp.tmp" by which the discovery dialog hands one picked camera to the camera
// page: address, HTTP port, login, password, model number and compression code, each followed by
// a TAB. It holds a camera password, so it lives in the program's private work folder, is
// created readable by its owner only, and the page deletes it once read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ChoixCamera {
    std::string adresse;
    int32_t portHttp = 0;
    std::string login;
    std::string motDePasse;
    int32_t modele = 0;
    int32_t compression = 0;
};

// <work folder>/tmp.tmp; nothing when the work folder cannot be made.
std::optional<std::filesystem::path> FichierChoixCamera();
// The writer's side: "%.20s\t%d\t%.20s\t%.20s\t%d\t%d\t", created or truncated with mode 0600.
bool EcritChoixCamera(const std::filesystem::path& fichier, const ChoixCamera& choix);
// The reader's side: the fields of at most the first 300 bytes (up to a NUL), each ending at
// the next TAB and cut to 20 characters; a field without its TAB ends the list.
std::vector<std::string> ChampsChoixCamera(std::string_view octets);
// Reads the file's fields and deletes it; nothing when it cannot be opened.
std::optional<std::vector<std::string>> LitEtSupprimeChoixCamera(const std::filesystem::path& fichier);
