#pragma once
// TRP_LstCameras: the modal camera picker of the plate editor, one line per record of
// cameras_v1.dat sorted by label; it gives back the chosen camera's id.
#include <QDialog>
#include <cstdint>
#include <filesystem>

class QListWidget;
class TQJBouton;

class TRP_LstCameras final : public QDialog {
public:
    TRP_LstCameras(QWidget* parent, const std::filesystem::path& repDonnees);

    QListWidget* Liste;
    TQJBouton* BoutonOK;
    TQJBouton* BoutonAnnuler;

    // The choice; each opening starts with none.
    int32_t CameraChoisie = 0;
    bool CameraChoisieValide = false;

    void PrendCameraSelectionnee();
    void BoutonAnnulerClick();

private:
    void FormCreate(const std::filesystem::path& repDonnees);
};
