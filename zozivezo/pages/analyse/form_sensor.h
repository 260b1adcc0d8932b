#pragma once
// TFormSensor, the motion detection page ("SENSOR" node of a camera): detection on or off, the
// sensitivity and threshold sliders, the simplified detection of H.264 cameras, and detection
// over the whole picture or inside or outside up to four regions traced with the mouse on the
// live picture. While it is shown the preview analyses motion with the values it shows; the
// preview drawing reads its regions (DonneesRegions) and its controls by their names.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <array>

#include "controls/pastille.h"
#include "controls/qj_slide.h"
#include "zozivezo/pages/analyse/grille_cellules.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/frame/donnees_pages.h"
#include "zozivezo/pages/frame/trace_zones.h"

class RegistreFiches;
struct ParametresCamera;

class TFormSensor final : public CadreFiche, public DonneesRegions, public TraceZones {
public:
    explicit TFormSensor(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    QCheckBox* cbDetection;
    QCheckBox* cbDetectionSimplifiee;
    TPanel* PanelPotars;
    QLabel* LabelSensibilite;
    TQJSlide* PotarSensibilite;
    QLineEdit* EditSensibilite;
    QLabel* LabelSeuil;
    TQJSlide* PotarSeuil;
    QLineEdit* EditSeuil;
    TPanel* PanelGlobalOuRegion;
    QRadioButton* rbGlobale;
    QRadioButton* rbParRegions;
    TPanel* PanelRegions;
    std::array<zr8::Pastille*, 4> ShapeTrace{};
    std::array<QCheckBox*, 4> cbRegion{};
    QRadioButton* rbInclusion;
    QRadioButton* rbExclusion;
    QLabel* LabelAsterisqueRegions;
    TPanel* PanelImage;
    QLabel* Image;
    TPanel* PanelImageReference;
    QLabel* ImageFeedback;
    GrilleCellules* Cellules;
    QLabel* LabelTraceZones;
    QLabel* ImageModeTrace;
    QLabel* LabelAsterisquePtz;
    QLabel* LabelDetection;
    QTimer* TimerInit;
    QTimer* TimerDetectionSimplifiee;
    QTimer* TimerDetection;

    bool DoubleClic = false;

    bool AfficheDonnees() override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();

    // Region tracing on the picture (x, y in the picture's pixels).
    void ImageClick();
    void ImageDblClick() { DoubleClic = true; }
    void ImageMouseUp(Qt::MouseButton bouton, int x, int y);
    void cbRegionClick(int region);
    void ShapeTraceMouseUp(int region);
    void AfficheSelectionRegion();
    void EffaceRegions();
    void AfficheModeTrace();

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

    bool EnTraceZones() const override { return TraceEnCours != 0; }
    void FinTraceZones() override;

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    void ApresEcriturePage() override { VerifieModifications(); }
    bool event(QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void construitRegions(QWidget* contenu);
    void construitImages(QWidget* contenu);
    void construitTimers();
    void relieControles();
    void chargeControles(const ParametresCamera& camera);
    bool evenementImage(QEvent* evenement);
    const ParametresCamera* camera() const;

    bool appuiSimple_ = false; // a left press on the picture that may end as a click
};

void EnregistrePageSensor(RegistreFiches& hote);
