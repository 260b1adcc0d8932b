#pragma once
// The camera chooser across sites: one "camera@site" line per camera of every site. It leaves
// the chosen camera and site in Choix().
#include <QComboBox>
#include <QDialog>

#include "controls/qjv_bouton.h"

class TDChoixCameraMultiSite : public QDialog {
public:
    explicit TDChoixCameraMultiSite(QWidget* parent = nullptr);
    QComboBox* ListeCameras;
    TQJBouton *BoutonOK, *BoutonAnnuler;
    void BoutonOKClick();
    void BoutonAnnulerClick();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
};
