#pragma once
// The fixture writer's description of a camera's hour: options on the command line, or one
// line of options for each camera in a description file.
#include "services/recorder/fixtures_minutes.h"

#include <filesystem>
#include <string>
#include <vector>

bool LitOptionsFixture(const std::vector<std::string>& arguments, DescriptionFixture& d,
                       std::vector<std::string>& restants, std::string& erreur);
// The lines of a description file split into words; empty lines and lines starting with "#" skipped.
std::vector<std::vector<std::string>> LitFichierDescriptions(const std::filesystem::path& fichier);
std::string AideOptionsFixture();
