#pragma once
// The mouse on the pane pictures: both controls of every pane (its picture and its video panel)
// and its box are routed to the pane routines; a press starts a zone frame or a zoom drag, a
// click on a PTZ camera asks it to centre on the point, the wheel zooms it in steps, the zone
// dialog is placed over a finished frame, and in playback pane 1 takes line marks.
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "viewer/panes/etat_souris_voies.h"

class TLecteurPrincipale;
class TDRectangle;
class TDRepere;
class VueVoies;
class PopupVoies;
class QWidget;

struct OptionsSourisVoies {
    // The 10 playback mark windows; none: no marks.
    std::function<std::vector<TDRepere*>()> Reperes;
    // The wall clock in seconds (zoom times); the system's unless set.
    std::function<int64_t()> Maintenant;
    // The rest of a release (placement of an armed tree item); empty: nothing.
    std::function<void(int voie, int x, int y)> SuiteRelachement;
    // The handlers of popup items owned elsewhere; empty: nothing.
    std::function<void()> AccesMagneto;
};

class SourisVoies : public QObject {
public:
    SourisVoies(TLecteurPrincipale& form, EtatSourisVoies& etat, VueVoies& vue, OptionsSourisVoies options = {});
    ~SourisVoies() override;

    void EnfoncementSourisVoie(int bouton, int voie, int x, int y);
    void DeplacementSourisVoie(int numero, int x, int y);
    void RelachementSourisVoie(int voie, int x, int y);
    void AfficheCadreZone();
    void MasqueRectangleZone();
    void TimerPtzTimer();
    void FormMouseWheelDown() { Molette(0); }
    void FormMouseWheelUp() { Molette(1); }
    void TimerZoomTimer();
    void TimerMoveZoomTimer();
    bool PoseRepere(int x, int y);
    // "Dessiner Noir" and "Dessiner Blanc": at most one ticked.
    void FlagDessinerClick(bool noir);
    void BoutonToutEffacerClick();

    QTimer* TimerZoom;     // 400 ms
    QTimer* TimerMoveZoom; // 20 ms
    PopupVoies* PopupMenu2;
    QWidget* RectangleZone; // the hidden red frame on Panel1
    TDRectangle& Rectangle() { return *rectangle_; }
    // The program's zone dialog in place of this object's own (none: its own again).
    void UtiliseRectangle(TDRectangle* rectangle);
    OptionsSourisVoies Options;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Molette(uint8_t sens);
    void PasZoom();
    void Relie(QWidget* controle, int voie, bool panneau);
    bool DessinActif() const;
    QWidget* Boite(int s) const;
    QPoint Coin(int s) const;
    int64_t Maintenant() const;

    TLecteurPrincipale& form_;
    EtatSourisVoies& etat_;
    VueVoies& vue_;
    std::unique_ptr<TDRectangle> rectanglePropre_;
    TDRectangle* rectangle_;
    std::array<int, 2> appui_{-1, -1}; // control family and pane of the last press, for the click
};
