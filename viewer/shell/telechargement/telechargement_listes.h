#pragma once
// The file names a download reads from the parameter files it has just fetched: device tables,
// instruction files, camera and plan pictures. A name that would leave its folder is left out.
#include <filesystem>
#include <string>
#include <vector>

// "<label>.csv" of each device of "peripheriques_v2.dat".
std::vector<std::string> FichiersPeripheriques(const std::filesystem::path& fichier);
// The instruction file of each alarm of "alarmes_v1.dat" that has one (plain names only).
std::vector<std::string> FichiersConsignes(const std::filesystem::path& fichier);
// "<label>.bmp" of each camera of "cameras_v1.dat".
std::vector<std::string> ImagesCameras(const std::filesystem::path& fichier);

// A plan's picture and the pictures of its buttons and camera icons, in the order fetched.
struct ImagesPlan {
    std::string image;
    std::vector<std::string> boutons;
};
// The plans of a single recorder's "plans_v1.dat".
std::vector<ImagesPlan> ImagesPlans(const std::filesystem::path& fichier);
// The plans of a general server's "plans_v1.dat" (multi-site layout).
std::vector<ImagesPlan> ImagesPlansGeneral(const std::filesystem::path& fichier);
