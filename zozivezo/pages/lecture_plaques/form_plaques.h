#pragma once
// TFormPlaques, the plate reading page of a camera ("LEC_PLAQUE" node): what is done with the
// plates read on the camera, the car-detection input, the motion detection before the reading
// and the two zones of the picture drawn with the zone pickers (red: the part given to the
// plate engine; lime: the part watched for motion). While it is open the preview draws the
// camera's live picture into Image and writes its size into the page; "Lire une plaque" sends
// that picture to the plate engine.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QTimer>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/lecture_plaques/listes_peripheriques.h"
#include "zozivezo/pages/lecture_plaques/selecteur_zone.h"
#include "zozivezo/pages/frame/donnees_pages.h"

class RegistreFiches;
class QFrame;

class TFormPlaques final : public CadreFiche, public DonneesPlaques, public CibleSelecteurZone {
public:
    explicit TFormPlaques(QWidget* proprietaire);
    // FormDestroy: both pickers hidden, or they would stay on top of the desktop.
    ~TFormPlaques() override;

    QLabel* LabelLibelle;
    QComboBox* LstPeriphsE;
    QComboBox* LstPeriphsS;
    QCheckBox* cbEnregPlaques;
    QCheckBox* cbLimiter;
    QLineEdit* EditLimiter;
    QLabel* LabelLimiter;
    QCheckBox* cbSortiePlaques;
    QCheckBox* cbLimiterSortie;
    QLineEdit* EditLimiterSortie;
    QLabel* LabelLimiterSortie;
    QCheckBox* cbEntreePlaques;
    QCheckBox* cbDetectmvt;
    QLineEdit* EditNbImages;
    QCheckBox* cbReduction;
    QGroupBox* GroupeReduction;
    QComboBox* ComboTailleReductionX;
    QComboBox* ComboTailleReductionY;
    QCheckBox* FlagDepPlq;
    QCheckBox* cbReductionMvt;
    QGroupBox* GroupeReductionMvt;
    QComboBox* ComboTailleReductionXMvt;
    QComboBox* ComboTailleReductionYMvt;
    QCheckBox* FlagDepMvt;
    QCheckBox* FlagInfoUDP;
    QLineEdit* AdresseInfoUDP;
    QCheckBox* FlagWiegand;
    QLineEdit* AdresseWiegand;
    QLabel* LabelPort;
    QLineEdit* PortWiegand;
    QLineEdit* EditTemporisation;
    QFrame* PanelImage;
    QLabel* Image;
    TQJBouton* BoutonLirePlaque;
    TQJBouton* BoutonAssocier;
    QTimer* TimerInit;

    // The zones' top-left corners in pixels of PanelImage, and as they were at the last load
    // or save.
    QPoint ZoneRouge, ZoneVerte, ZoneRougeChargee, ZoneVerteChargee;

    bool VerifieLecturePlaque();
    void RemplitListesPeripheriques();
    void PlaceZonePlaque();
    void PlaceZoneMouvement();
    void BoutonAssocierClick();
    void BoutonLirePlaqueClick();
    void TimerInitTimer();
    void FormActivate() {}

    void cbEnregPlaquesClick();
    void cbSortiePlaquesClick();
    void cbReductionClick();
    void cbReductionMvtClick();
    void ComboTailleReductionXChange();
    void ComboTailleReductionMvtChange();
    void FlagDepPlqClick();
    void FlagDepMvtClick();

    QWidget* PanneauImage() const override;
    void ZoneDeposee(CouleurZone couleur, QPoint position) override;

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieLecturePlaque(); }
    void ApresEcriturePage() override { VerifieModifications(); }
    // The pickers are windows of their own: they go and come back with the page, so that none
    // stays on the desktop (and keeps the program running) once the settings window closes.
    void hideEvent(QHideEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void construitControles();
    void construitReglages(QWidget* contenu);
    void construitZones(QWidget* contenu);
    void construitLiaisons();
    void connecteGestionnaires();
    void afficheLimites();
    void afficheAssocier();
    void placeZone(CouleurZone couleur);
    ChoixPeripherique choix(const QComboBox* liste) const;
    // The item the load selects for a stored device and number: the first that has them, else
    // the first item.
    int indexAffiche(const QComboBox* liste, ChoixPeripherique voulu) const;

    ListesPeripheriques items_;
    bool chargement_ = false; // the page sets its own lists: their change handlers stay quiet
};

void EnregistrePagePlaques(RegistreFiches& hote);
