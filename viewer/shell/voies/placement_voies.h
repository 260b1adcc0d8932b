#pragma once
// Placing on a pane what the operator armed: a release on the pane puts the plan, the tree
// camera or the plan's camera icon there; a release after the pointer left the pane to the
// left empties it; a plan icon dragged onto a pane, or the tree thumbnail released over one,
// puts the camera there. Also the plan controls of a plan pane, the clean-up of idle panes
// (TimerNettoie), the real-size box and the pane picture size. Main thread; every write of a
// pane record under its lock, the waits outside it.
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "viewer/shell/voies/controles_plan.h"

class TLecteurPrincipale;
class TImageVoie;
class QWidget;

struct OptionsPlacement {
    // The data folder (plan button pictures); the viewer's DONNEES unless set.
    std::filesystem::path Donnees;
    // The tree's plans root selected after a plan placement; empty: nothing.
    std::function<void()> SelectionneRacinePlans;
};

class PlacementVoies : public QObject {
public:
    PlacementVoies(TLecteurPrincipale& form, OptionsPlacement options = {});
    ~PlacementVoies() override;

    // The rest of a release on pane `voie` at (x, y) after the mouse's own work.
    void SuiteRelachement(int voie, int x, int y);
    // Empties pane `voie` (the release left of the pane).
    void VideVoie(int voie);
    void LibereBoutonsPlan(int voie);
    void RepositionneBoutonsPlan();
    void TimerNettoieTimer();
    // Shows plan `plan` in pane `voie`: its picture, PlanAffiche and its controls. False when
    // the pane has no panel or picture.
    bool AfficherPlan(int plan, int voie);
    // Pane `voie` becomes a plan pane showing plan `plan`: its name, its reset, its plan fields
    // (the picture to reload, the pane idle) and AfficherPlan. False when nothing was shown.
    bool MontrePlanVoie(int voie, int plan);
    // The controls of the plan the pane record `voie` shows (the pane restart).
    void CreeControlesPlan(int voie);
    // A plan icon dropped on pane `voie`; TimerDeposeCamera finishes it.
    void DeposeCamera(int voie);
    void TimerDeposeCameraTimer();
    // The tree thumbnail released at screen point (x, y).
    void DeposeSurVoie(int x, int y);
    void CaseTailleReelleClick();
    // The size of pane `voie`'s picture control: 0, or -1 outside the mosaic or without one.
    int TailleImageVoie(int voie, int& hauteur, int& largeur) const;

    QTimer* TimerDeposeCamera; // 10 ms, one shot
    int32_t VoieDepot = -1;
    ControlesPlan& Controles() { return *controles_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* Controle(const char* racine, int s) const;
    TImageVoie* Image(int s) const;
    void RelieDepots();
    void PrepareVoie(int voie);
    void PlacePlan(int voie, int plan);
    void PlaceIcone(int voie, int icone);
    void FinPlacement();
    void MasqueIconesVoie(int s);
    void MasqueSons(int s);
    bool CommandesPermises() const;

    TLecteurPrincipale& form_;
    OptionsPlacement options_;
    std::unique_ptr<ControlesPlan> controles_;
};
