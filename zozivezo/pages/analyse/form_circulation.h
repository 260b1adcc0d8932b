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
#include <QRadioButton>
#include <array>

#include "zozivezo/pages/analyse/fiche_trace_regions.h"

class RegistreFiches;

class TFormCirculation final : public FicheTraceRegions {
public:
    explicit TFormCirculation(QWidget* proprietaire);

    QLabel* LabelLibelle;
    QCheckBox* cbAlSensInterdit;
    TPanel* PanelMode;
    QRadioButton* rbSens;
    QRadioButton* rbComptage;
    QCheckBox* cbUnilateral;
    TPanel* Panel1;
    std::array<QWidget*, 4> TemoinSeuil{};
    QCheckBox* cbTemoin;
    QComboBox* ComboNbTemoins;
    QLabel* LabelAide;
    QLabel* Label1;

    bool AfficheDonnees() override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();
    void ChoisitModeCirculation();
    void rbModeClick(bool sens);

    // A right press on a picture moves the first threshold witness to the mouse's last place on
    // the live picture.
    void ImageMouseDown(Qt::MouseButton bouton);
    // The sliders and the door choice stay put while a door is traced.
    void AfficheModeTrace() override;

    void cbTemoinClick();
    void AjusteTemoins();
    void LabelDetectionDblClick();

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
    void suitSouris(QObject* image, QEvent* evenement);
    void aligneTemoins();
    void copiePortesApercu();

    bool portesEcrites_ = false; // the last save wrote the doors
    int32_t seuilPousse_ = 0;
    QPoint souris_;
};

void EnregistrePageCirculation(RegistreFiches& hote);
