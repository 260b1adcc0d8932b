#pragma once
// The pane popup's "Parler": the camera's address, HTTP port, credentials and talk-back path
// looked up in "cameras_v1.dat", "modeles.lst" and the camera's model file, then handed to the
// talk-back thread; the item's check mark mirrors the request.
#include <cstdint>
#include <string>

class QAction;

struct CameraParler {
    std::string Adresse;
    int32_t PortHttp = 0;
    std::string Identifiants; // "login:password"
    std::string Chemin;       // the text after "#CGI_PARLER:", at most 100 characters
};

// The talk-back settings of camera `nomCamera`; false when the camera, the model list, its line,
// the model file or a directive ending its line is missing.
bool ChercheCameraParler(const std::string& nomCamera, CameraParler& camera);

// The item's caption for camera `nomCamera`: text 162 and the name, else "Parler à <name>".
std::string LegendeParler(const std::string& nomCamera);

// Handler of "MenuParler" for the pane `voie` (the selected pane); `coche` is the item's mark
// before the click. Sets the mark and the caption.
void MenuParlerClick(QAction& menu, int voie, bool coche);
