#pragma once
// What a discovered camera's brand family gives a new camera record: the factory login and
// password, the model number and the stream options. The import and the pick for the camera
// page both start from these.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ValeursFamille {
    std::string login;
    std::string motDePasse;
    // Nothing: the model is not listed and the family keeps the new camera's model number.
    std::optional<int32_t> modele;
    bool fluxReduits = false;   // reduced live stream and reduced stream stored
    int32_t compressionImport = 1; // the import may still raise it from the model file
    int32_t compressionChoix = 1;  // what the pick writes
};

// family: FamilleMarque of the line; modele: the model column without trailing blanks;
// lstModeles: the lines of the model list.
ValeursFamille ValeursSelonFamille(int famille, const std::string& modele, const std::vector<std::string>& lstModeles);
