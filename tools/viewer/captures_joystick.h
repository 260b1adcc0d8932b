#pragma once
// Screenshots of talk-back and the joystick: the pane popup with "Parler à CAM1" checked, and the
// panes with the joystick's marked "P" label.
#include <filesystem>

class TLecteurPrincipale;

bool CapturesParlerJoystick(TLecteurPrincipale& fenetre, const std::filesystem::path& racine,
                            const std::filesystem::path& dossier);
