#pragma once
// TFormDlgCams, the camera icon dialog: the camera and the icon's picture. It reads
// Etat().ChoixCameraPlan while it is created and writes it when it closes.
#include <QComboBox>

#include "zozivezo/pages/plans/dlg_icone_plan.h"

class TFormDlgCams final : public DlgIconePlan {
public:
    explicit TFormDlgCams(QWidget* proprietaire);

    QLabel* LabelCameras;
    QComboBox* LstCameras;

    void AfficheCamera();

protected:
    std::string Manquants() const override;
    void EcritResultats() override;
    void Annule() override;
};
