#pragma once
// TFormCirculation, the direction-of-travel and people-counting page ("CIRCULATION" node of a
// camera): up to four doors, virtual barriers drawn on the live picture with two clicks and a
// third one giving the direction, in wrong-way mode, or door 1 counting passages in counting
// mode; the sensitivity and threshold, with witness squares of the threshold's size. While it is
// shown the preview runs the door analysis with the values it shows; the preview drawing reads
// the doors (DonneesRegions) and the controls by their names.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "controls/pastille.h"
#include "controls/qj_slide.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/frame/donnees_pages.h"
#include "zozivezo/pages/frame/trace_zones.h"

class RegistreFiches;

class TFormCirculation final : public CadreFiche, public DonneesRegions, public TraceZones {
public:
    explicit TFormCirculation(QWidget* proprietaire);

    QLabel* LabelLibelle;
    QCheckBox* cbAlSensInterdit;
    TPanel* PanelMode;
    QRadioButton* rbSens;
    QRadioButton* rbComptage;
    QCheckBox* cbUnilateral;
    TPanel* PanelPotars;
    QLabel* LabelSensibilite;
    TQJSlide* PotarSensibilite;
    QLineEdit* EditSensibilite;
    QLabel* LabelSeuil;
    TQJSlide* PotarSeuil;
    QLineEdit* EditSeuil;
    TPanel* PanelRegions;
    std::array<zr8::Pastille*, 4> ShapeTrace{};
    std::array<QCheckBox*, 4> cbRegion{};
    QLabel* LabelTraceZones;
    TPanel* PanelImage;
    QLabel* Image;
    TPanel* Panel1;
    QLabel* ImageFeedback;
    std::array<QWidget*, 4> TemoinSeuil{};
    QCheckBox* cbTemoin;
    QComboBox* ComboNbTemoins;
    QLabel* LabelAide;
    QLabel* Label1;
    QLabel* LabelDetection;

    bool DoubleClic = false;
    int32_t PorteCourante = 0;

    bool AfficheDonnees() override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();
    void ChoisitModeCirculation();
    void rbModeClick(bool sens);

    // Door tracing on the picture (x, y in the picture's pixels).
    void ImageClick();
    void ImageDblClick() { DoubleClic = true; }
    void ImageMouseUp(Qt::MouseButton bouton, int x, int y);
    void ImageMouseDown(Qt::MouseButton bouton);
    void cbRegionClick(int porte);
    void ShapeTraceMouseUp(int porte);
    void AfficheSelectionRegion();
    void EffaceRegions();
    void AfficheModeTrace();

    void cbTemoinClick();
    void AjusteTemoins();
    void LabelDetectionDblClick();

    bool EnTraceZones() const override { return TraceEnCours != 0; }
    void FinTraceZones() override;

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    void ApresEcriturePage() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void construitPortes(QWidget* contenu);
    void construitImages(QWidget* contenu);
    void relieControles();
    bool evenementImage(QObject* image, QEvent* evenement);
    void aligneTemoins();
    void copiePortesApercu();

    bool appuiSimple_ = false; // a left press on the picture that may end as a click
    bool portesEcrites_ = false; // the last save wrote the doors
    int32_t seuilPousse_ = 0;
    QPoint souris_;
};

void EnregistrePageCirculation(RegistreFiches& hote);
