#pragma once
// The selection of a pane by click, the double-click that shows one pane alone and gives the
// mosaic back (in place, or through the one-pane mosaic when the recorder asks for the recorded
// stream), full screen with its button, popup item, timer and Escape, and the delayed re-layout
// after a resize of the main window.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "viewer/panes/etat_souris_voies.h"

class TLecteurPrincipale;
struct FicheCamera;
struct FicheVoie;

// What the one-pane mosaic keeps of the camera it shows alone.
struct SourceParEcran {
    char NomCamera[21] = {}, NomSite[21] = {};
    int32_t NumeroCamera = -1, CleCamera = -1, CleGlobale = -1;
};
SourceParEcran SourceParEcranVoie(const FicheVoie& v);
SourceParEcran SourceParEcranCamera(const FicheCamera& c);
class TGroupeVoie;
class QAction;
class QWidget;

struct OptionsVueVoies {
    zr8::Clock* Horloge = nullptr; // steady clock and sleeper; the process clock when none
};

class VueVoies : public QObject {
public:
    VueVoies(TLecteurPrincipale& form, EtatSourisVoies& etat, OptionsVueVoies options = {});
    ~VueVoies() override;

    void ClicVoie(int voie);
    // The double-click's toggle; `enPlace` enlarges in place whatever the double-click's variant.
    void BasculeVueUnique(int voie, bool enPlace = false);
    // Pane `voie` enlarged in place, never toggled back, its stream going on (a one-pane mosaic
    // already on stays); the screen cycle stops.
    void MontreVoieAgrandie(int voie);
    // The camera alone in the one-pane mosaic over a layout of plans, which the next
    // double-click gives back.
    void MontreCameraSeule(const FicheCamera& camera);
    void DoubleClicPanneau(int voie);
    void OuvrePleinEcran();
    void QuittePleinEcran();
    // The zoom of pane `voie` off, its zoom icon hidden, its contents sized again.
    void RetourVueComplete(int voie);

    void FormKeyPress(int touche);
    void BoutonMasquerClick() { OuvrePleinEcran(); }
    void MenuPleinEcranClick();
    void TimerPleinEcranTimer();
    void FormResize();
    void TimerResizeTimer();
    void CaseAjusterClick();
    void TimerIniTLMDPanelFillTimer();

    // The steady clock and sleeper of the waits and the double-click rules.
    zr8::Clock& Horloge() const;

    QTimer* TimerPtz;    // 10 ms: the click-to-centre
    QTimer* TimerResize; // 250 ms
    QAction* MenuPleinEcran;
    OptionsVueVoies Options;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void DemarreSon();
    void VueEnPlace(int voie);
    void QuitteTailleReelle();
    void ArreteCycle(); // "Permuter tt" unticked and the screen cycle stopped
    void AgranditEnPlace(int voie);
    void RendMosaique(int voie);
    void AligneAucun();
    void AgranditParEcran(int voie);
    void SeuleParEcran(const SourceParEcran& source);
    void RendEcran();
    void PlaceAgrandie();
    TGroupeVoie* Boite(int s) const;
    QWidget* GroupeArbre() const;

    TLecteurPrincipale& form_;
    EtatSourisVoies& etat_;
};

// The pane index 0..NombreVoiesMosaique-1 is on screen.
bool VoieAffichee(int voie);
// Pane `voie` is under digital zoom, read under its pane lock (the decode and playback threads
// change the zoom fields under it).
bool ZoomActifVoie(int voie);
