#pragma once
// The main window's mosaics: the 18 mosaic buttons of the roll-up panel, the placing of the 16
// pane groups for the mosaic code (LayoutPanes), the sizing of each pane's contents
// (AjusteTailleVoie), the size timer, "Masquer les bandeaux" and the pane menu's
// "Qualité Optimale". The mosaic choice itself reaches the window through this surface.
#include <QObject>
#include <array>

#include "viewer/panes/mosaiques.h"

class QMainWindow;
class QAction;
struct ControlesLecteur;

// The buttons of mosaic codes 0 to 17, by code.
inline constexpr std::array<const char*, 18> BoutonsMosaiques{
    "BoutonMosaique16", "BoutonMosaique9",  "BoutonMosaique4",   "BoutonMosaique7",  "BoutonMosaique6",
    "BoutonMosaique1",  "BoutonMosaique13", "BoutonMosaique8",   "BoutonMosaiqueP2", "BoutonMosaiqueP3",
    "BoutonMosaiqueP8", "BoutonMosaiqueP1", "Image17",           "Image19",          "BoutonMosaique2",
    "BoutonMosaique12", "BoutonMosaique12I", "BoutonMosaique6_2"};

class MosaiquesLecteur : public QObject, public SurfaceMosaique {
public:
    // Builds the buttons into the window's mosaic panel and becomes the mosaic surface.
    MosaiquesLecteur(QMainWindow& fenetre, ControlesLecteur& c);
    ~MosaiquesLecteur() override;

    void Maximise() override;
    void Normalise() override;
    void PlaceSurEcrans(int top, int left, int largeur, int hauteur) override;
    void LayoutPanes() override;
    void AjusteTailleVoie(int voie) override;
    bool AutoRemplissage() const override;
    void FixeAutoRemplissage(bool coche) override;
    int DebutAutoRemplissage() const override;
    void MontreTailleReelle() override;
    void ArmeTimerInitTaille() override;
    void ArmeTimerNettoie() override;
    bool PoseTitre(int emplacement, const char* nom) override;
    void MasqueTitre(int emplacement) override;
    void ChargeImagePlan(int emplacement, const char* chemin) override;

    void TimerInitTailleTimer();
    void FlagMasquerBandeauxClick();

protected:
    // The picture area follows the window: the panes are placed again at each of its resizes.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreeBoutons();
    void CreeMenuVoies();
    template <class T> T* Controle(const char* racine, int emplacement) const;

    QMainWindow& fenetre_;
    ControlesLecteur& c_;
    QAction* menuQualiteOptimale_ = nullptr;
};
