#pragma once
// TFormPlanningPtz, the weekly PTZ patrol schedule of a camera ("CAMERA" / "PLANNING_PTZ"): for
// each quarter-hour of the week nothing, one of the 16 presets or one of the 4 rounds. One day
// grid per day, the value chosen in NbImage put into the selected quarters or removed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <array>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/grilles_semaine.h"

class RegistreFiches;

class TFormPlanningPtz final : public CadreFiche, public GrillesSemaine {
public:
    explicit TFormPlanningPtz(QWidget* proprietaire);

    // GrillesSemaine's day grids (Tag = day) hold the schedule.
    QLabel* LabelVoieNom;
    QLabel* Status;
    QLabel* Preset;
    TPanel* PanelSelection;
    QLabel* LabelNbImage;
    QComboBox* NbImage;
    TPanel* PanelSelection2;
    QLabel* LabelAppliquer;
    TQJBouton* BtnPaint;
    TQJBouton* BtnErase;
    TQJBouton* BtnCheck;
    QCheckBox* cbTousJours;
    TQJBouton* ButtonAjouter;
    TQJBouton* ButtonSuppr;

    const PlanningHebdo& Edition() const { return edition_; }

    bool AfficheDonneesPlanningPtz() { return AfficheDonnees(); }
    bool ValideDonneesPlanningPtz(bool demande) { return ValideDonnees(demande); }
    void VerifieModificationsPlanningPtz() { VerifieModifications(); }
    bool ControleDonneesPlanningPtz() { return true; } // no rule on this page
    void InitialiseListePresets();
    void AfficheInfoCellulePlanningPtz(GrilleJour& grille, int x, int y);
    std::string TexteHeureColonnePtz(int x) const { return TexteQuartHeure(x, LargeurCellule); }
    void BtnPaintClick() { appliqueSelection(false); }
    void BtnEraseClick() { appliqueSelection(true); }
    void BtnCheckMouseDown() { fixeLacunes(1); }
    void BtnCheckMouseUp() { fixeLacunes(0); }
    void GrilleMouseDown(GrilleJour& grille) override;
    void GrilleMouseMove(GrilleJour& grille, int x, int y) override { AfficheInfoCellulePlanningPtz(grille, x, y); }
    void PanelFenetreSaisieMouseMove();
    void FormActivate();
    void PlaceGrilles();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return ControleDonneesPlanningPtz(); }
    void ApresEcriturePage() override { VerifieModifications(); }
    void resizeEvent(QResizeEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    QWidget* construitGrilles(QWidget* parent);
    void construitSelection(QWidget* parent);
    void connecteGestionnaires();
    void DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& r,
                            bool selectionnee) override;
    void DessineDessusJour(GrilleJour& grille, QPainter& p) override; // the run-start numbers
    void appliqueSelection(bool efface);
    void fixeLacunes(uint8_t lacunes);
    void cacheBulles();

    QWidget* zoneGrilles_ = nullptr;
    PlanningHebdo edition_{};
};

// Registers the page for the tree node "CAMERA" / "PLANNING_PTZ".
void EnregistrePagePlanningPtz(RegistreFiches& hote);
