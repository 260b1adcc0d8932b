#pragma once
// TFormTracking, the PTZ auto-tracking page ("TRACKING" node of a PTZ camera): tracking on or
// off, the zoom factor and the tracking duration, with the motion sensitivity and threshold it
// shares with the motion page. While it is shown the preview runs the tracking with the values
// it shows.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

#include "controls/qj_slide.h"
#include "zozivezo/pages/analyse/curseurs_analyse.h"
#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormTracking final : public CadreFiche {
public:
    explicit TFormTracking(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    QCheckBox* cbTracking;
    TPanel* PanelPotars;
    QLabel* LabelZoom;
    TQJSlide* PotarZoom;
    QLineEdit* EditZoom;
    QLabel* LabelDuree;
    TQJSlide* PotarDuree;
    QLineEdit* EditDuree;
    QLabel* Label3;
    QLabel* LabelSensibilite;
    TQJSlide* PotarSensibilite;
    QLineEdit* EditSensibilite;
    QLabel* LabelSeuil;
    TQJSlide* PotarSeuil;
    QLineEdit* EditSeuil;
    TPanel* PanelAsterisque;
    QLabel* LabelAsterisque;
    QLabel* Image;
    QLabel* ImageFeedback;

    bool AfficheDonnees() override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    void ApresEcriturePage() override { VerifieModifications(); }

private:
    void construitControles();
    void construitLiaisons();

    std::vector<CurseurAnalyse> curseurs_; // zoom, duration, sensitivity, threshold
};

void EnregistrePageTracking(RegistreFiches& hote);
