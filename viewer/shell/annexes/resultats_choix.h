#pragma once
// What the choosers leave for their callers: the screen-file chooser (its mode is set by the
// caller before showing it) and the camera chooser across sites. Main thread only.
#include <string>

struct ResultatsChoix {
    bool ChoixFichierSauvegarde = false; // the screen-file chooser is in save mode
    bool ChoixFichierValide = false;     // OK pressed
    std::string ChoixFichierNom;         // the chosen name without extension, 200 characters
    bool CameraChoisieValide = false;
    std::string CameraChoisie; // camera name, 20 characters
    std::string SiteChoisi;    // site name, 20 characters
};

ResultatsChoix& Choix();
