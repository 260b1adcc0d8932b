#pragma once
// TFormSensor, the motion detection page ("SENSOR" node of a camera): detection on or off, the
// sensitivity and threshold sliders, the simplified detection of H.264 cameras, and detection
// over the whole picture or inside or outside up to four regions traced with the mouse on the
// live picture. While it is shown the preview analyses motion with the values it shows; the
// preview drawing reads its regions (DonneesRegions) and its controls by their names.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "zozivezo/pages/analyse/fiche_trace_regions.h"
#include "zozivezo/pages/analyse/grille_cellules.h"

class RegistreFiches;
struct ParametresCamera;

class TFormSensor final : public FicheTraceRegions {
public:
    explicit TFormSensor(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    QCheckBox* cbDetection;
    QCheckBox* cbDetectionSimplifiee;
    TPanel* PanelGlobalOuRegion;
    QRadioButton* rbGlobale;
    QRadioButton* rbParRegions;
    QRadioButton* rbInclusion;
    QRadioButton* rbExclusion;
    QLabel* LabelAsterisqueRegions;
    TPanel* PanelImageReference;
    GrilleCellules* Cellules;
    QLabel* ImageModeTrace;
    QLabel* LabelAsterisquePtz;
    QTimer* TimerInit;
    QTimer* TimerDetectionSimplifiee;
    QTimer* TimerDetection;

    bool AfficheDonnees() override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();

    void AfficheModeTrace() override;

    void rbGlobaleClick();
    void rbParRegionsClick();
    void rbInclusionExclusionClick(QRadioButton* coche);
    void AfficheRenvois();
    void PotarChange();
    void cbDetectionClick();
    void cbDetectionSimplifieeClick();

    void FormActivate() { TimerInit->start(); }
    void TimerInitTimer();
    void TimerDetectionSimplifieeTimer();
    void TimerDetectionTimer();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    void ApresEcriturePage() override { VerifieModifications(); }
    bool event(QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void construitControles();
    void construitRegions(QWidget* contenu);
    void construitImages(QWidget* contenu);
    void construitTimers();
    void relieControles();
    const ParametresCamera* camera() const;
};

void EnregistrePageSensor(RegistreFiches& hote);
