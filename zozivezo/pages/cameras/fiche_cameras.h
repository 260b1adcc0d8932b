#pragma once
// The frame of the pages with a camera list (cash register, known plate, access-control,
// measurement and face points): the caption "LabelCameras", the panel "PanelCams" holding the
// list GridCams, and the list's commands "Ajout Cam" and "Suppr. Cam" in the button panel.
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "zozivezo/pages/cameras/grille_cameras.h"
#include "zozivezo/pages/frame/cadre_fiche.h"

class FicheCameras : public CadreFiche {
public:
    QLabel* LabelCameras = nullptr;
    TPanel* PanelCams = nullptr;
    QTableWidget* GridCams = nullptr;
    TQJBouton* ButtonSelect = nullptr;
    TQJBouton* ButtonSuppr = nullptr;

    GrilleCameras& Cameras() { return *cameras_; }

protected:
    using CadreFiche::CadreFiche;

    // The caption (UTF-8) and the list's panel in `contenu`, for the page to lay out; every
    // command on the list ends with the page's modification test.
    void PlaceCameras(QWidget* contenu, const char* legende);
    // The page's column in `contenu`, placed: its fields, the caption and the list taking the
    // height, then `note` when the page has one.
    void DisposeCameras(QWidget* contenu, QLayout* champs, QWidget* note = nullptr);
    // "Ajout Cam" runs `ajoute`, "Suppr. Cam" runs `retire`.
    void PlaceBoutonsCameras(std::function<void()> ajoute, std::function<void()> retire);

    std::unique_ptr<GrilleCameras> cameras_;
};
