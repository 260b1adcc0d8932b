#pragma once
// The thumbnails ("<label>.bmp" in the data folder) follow their cameras, and the devices' labels
// files ("<label>.csv") their devices, when the file that names them is replaced: by a send, which commits the labels edited since, and by a
// restore, which brings back the labels of the backup. Until then a thumbnail keeps the name of
// the label the saved file holds, so that a restore or a quit without saving finds it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// The label of each camera id, as a camera file holds them.
using LibellesCameras = std::map<int32_t, std::string>;

// The labels of the camera file of the data folder; none when it cannot be read.
LibellesCameras LibellesCamerasEnregistres(const std::filesystem::path& repDonnees);
// The same for the devices of the devices file.
LibellesCameras LibellesPeripheriquesEnregistres(const std::filesystem::path& repDonnees);

// What replaced the camera file: a send commits the labels edited since the last one, under
// which the camera page may have taken a thumbnail; a restore brings back older labels.
enum class SuiviVignettes { Envoi, Restauration };

// Gives each camera of both lists whose label changed the thumbnail of its former label; a
// thumbnail is only ever moved for its own camera. After a send, a thumbnail already taken
// under the new label stays and the former one goes. A camera that takes the label of a camera
// that is gone never gets that camera's picture: its own replaces it, or, without one, the
// picture goes. Cameras that swap labels swap thumbnails. A file that cannot be moved stays
// where it is.
void SuitVignettes(const std::filesystem::path& repDonnees, const LibellesCameras& avant, const LibellesCameras& apres,
                   SuiviVignettes suivi);

// The devices' input/output labels files ("<label>.csv") follow their devices in the same way,
// as at a restore: a device's own file always wins over one left under its new label.
void SuitLibellesES(const std::filesystem::path& repDonnees, const LibellesCameras& avant, const LibellesCameras& apres);

// Both, around a save or a restore that replaces the files of the data folder: the labels before
// are taken at construction, the files follow the labels the folder holds at Suit().
class SuiviFichiersNommes {
public:
    explicit SuiviFichiersNommes(const std::filesystem::path& repDonnees);
    void Suit(SuiviVignettes suivi) const;

private:
    std::filesystem::path rep_;
    LibellesCameras cameras_, peripheriques_;
};
