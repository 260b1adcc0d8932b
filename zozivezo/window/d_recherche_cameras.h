#pragma once
// TDRechercheCameras: the camera discovery dialog, modal. Its bytes live as long as the
// program: RechercheEnCours while it is open (the focus message then leaves the window where
// it is), RechercheComplete (1 full mode, 0 pick mode), ReglageAutomatique (ask for the bulk
// configuration after opening) and CameraChoisie (a camera was picked; cleared at creation).
#include <QDialog>
#include <cstdint>

class QPushButton;

class TDRechercheCameras final : public QDialog {
public:
    explicit TDRechercheCameras(QWidget* owner);

    static inline uint8_t RechercheEnCours = 0;
    static inline uint8_t RechercheComplete = 1;
    static inline uint8_t ReglageAutomatique = 0;
    static inline uint8_t CameraChoisie = 0;

    QPushButton* ButtonFermer = nullptr;
};
