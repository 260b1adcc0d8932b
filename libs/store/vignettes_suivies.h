#pragma once
// The thumbnails ("<label>.bmp" in the data folder) follow their cameras when the camera file
// that names them is replaced: by a send, which commits the labels edited since, and by a
// restore, which brings back the labels of the backup. Until then a thumbnail keeps the name of
// the label the camera file holds, so that a restore or a quit without saving finds it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// The label of each camera id, as a camera file holds them.
using LibellesCameras = std::map<int32_t, std::string>;

// The labels of the camera file of the data folder; none when it cannot be read.
LibellesCameras LibellesCamerasEnregistres(const std::filesystem::path& repDonnees);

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
