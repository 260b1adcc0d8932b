#pragma once
// TFormPlanningPtz, the weekly PTZ patrol schedule of a camera ("CAMERA" / "PLANNING_PTZ"): for
// each quarter-hour of the week nothing, one of the 16 presets or one of the 4 rounds. One day
// grid per day, the value chosen in NbImage put into the selected quarters or removed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <array>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/grille_jour.h"
#include "zozivezo/pages/planning_hebdo.h"

class HoteFiches;
class QAction;
class QMenu;

class TFormPlanningPtz final : public CadreFiche {
public:
    explicit TFormPlanningPtz(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    std::array<GrilleJour*, NbJoursPlanning> Grille{}; // Grille1 .. Grille7, Tag = day
    EnteteHeures* Entete;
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
    QMenu* PopupMenuGrid;
    QAction* MenuGridAjouter;
    QAction* MenuGridSupprimer;

    QString GrilleCourante; // name of the day grid pressed last, empty before any
    uint8_t SourisEnfoncee = 0;
    uint8_t AfficheLacunes = 0;
    int LargeurCellule = 7;
    const PlanningHebdo& Edition() const { return edition_; }

    bool AfficheDonneesPlanningPtz() { return AfficheDonnees(); }
    bool ValideDonneesPlanningPtz(bool demande) { return ValideDonnees(demande); }
    void VerifieModificationsPlanningPtz() { VerifieModifications(); }
    bool ControleDonneesPlanningPtz() { return true; } // no rule on this page
    void InitialiseListePresets();
    void AfficheInfoCellulePlanningPtz(GrilleJour& grille, int x, int y);
    std::string TexteHeureColonnePtz(int x) const { return TexteQuartHeure(x, LargeurCellule); }
    void ActiveBoutonsSelectionPtz(bool actifs);
    void BtnPaintClick() { appliqueSelection(false); }
    void BtnEraseClick() { appliqueSelection(true); }
    void BtnCheckMouseDown() { fixeLacunes(1); }
    void BtnCheckMouseUp() { fixeLacunes(0); }
    void GrilleMouseDown(GrilleJour& grille);
    void GrilleMouseUp(GrilleJour& grille);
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
    void DessineCellulePlanningPtz(GrilleJour& grille, QPainter& p, int colonne, const QRect& r, bool selectionnee);
    void dessineDebuts(GrilleJour& grille, QPainter& p);
    void appliqueSelection(bool efface);
    void fixeLacunes(uint8_t lacunes);
    void effaceSelections();
    void rafraichitGrilles();
    void cacheBulles();
    GrilleJour* grilleNommee(const QString& nom) const;

    QWidget* zoneGrilles_ = nullptr;
    PlanningHebdo edition_{};
    bool boutonsActifs_ = true;
};

// Registers the page for the tree node "CAMERA" / "PLANNING_PTZ".
void EnregistrePagePlanningPtz(HoteFiches& hote);
