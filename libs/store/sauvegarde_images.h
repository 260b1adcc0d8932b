#pragma once
// Backup of the cameras' pictures and the devices' labels. The thumbnail ("<label>.bmp") and the
// reference picture of the object detection ("<label>.ref") of each camera, and the input/output
// labels file ("<label>.csv") of each device, live in the data folder and are changed by the
// camera pages and the labels dialog at once; so that quitting without saving also undoes those changes, they are
// copied into the backup folder "DONNEES.TMP" at the load and after each successful send, and
// copied back when the user quits without saving. "index.lst" in the backup folder lists the
// copied names (one a line, CR LF), in the order of the copies.
#include <filesystem>
#include <string>
#include <vector>

// Deletes the files of the backup folder whose extension is ".bmp", ".ref", ".csv" or ".lst"
// (any case).
void VideSauvegardeImages();
// Takes a fresh backup of every camera and device of the table. True when the list was written completely.
bool SauveImagesCameras();
// Copies the listed pictures back into the data folder. True when the whole list was read.
bool RestaureImagesCameras();

// The same operations on given folders and camera labels.
namespace sauvegarde_images {
std::filesystem::path FichierIndex(const std::filesystem::path& repSauvegarde);
void Vide(const std::filesystem::path& repSauvegarde);
bool Sauve(const std::filesystem::path& repDonnees, const std::filesystem::path& repSauvegarde,
           const std::vector<std::string>& libellesCameras, const std::vector<std::string>& libellesPeripheriques = {});
bool Restaure(const std::filesystem::path& repDonnees, const std::filesystem::path& repSauvegarde);
} // namespace sauvegarde_images
