#pragma once
// TFormPlanning, the recording schedule page of a camera ("CAMERA" / "PLANNING"): per day three
// rows of quarter-hours (permanent recording rate, alarms, software detection) and the recording
// and alarm options that go with them. The plain options go through the frame's binding; the
// schedule, the device link, the zoom factor, the film group and the FTP prefix are the page's
// own parts. With cbToutesCams ticked the save gives every camera the schedule and options.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <array>
#include <string>
#include <vector>

#include "controls/pastille.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/grilles_semaine.h"
#include "zozivezo/pages/planning/grille_planning.h"

class RegistreFiches;
class QScrollArea;

class TFormPlanning final : public CadreFiche, public GrillesSemaine {
public:
    explicit TFormPlanning(QWidget* proprietaire);

    // The schedule: GrillesSemaine's day grids (Tag = day + 1) with three rows each.
    QLabel* LabelVoieNom;
    QLabel* Status;
    QLabel* BulleInfoVitesse;
    TPanel* PanelSelection;
    QLabel* LabelAppliquerBis;
    QCheckBox* cbTousJours;
    TQJBouton* BtnPaint;
    TQJBouton* BtnErase;
    TQJBouton* BtnCheck;

    // Legend and options.
    TPanel* PanelAlarmes;
    zr8::Pastille* ShapePermanent;
    zr8::Pastille* ShapeAlarme;
    zr8::Pastille* ShapeMouvement;
    zr8::Pastille* ShapeObjet;
    zr8::Pastille* ShapeCirculation;
    zr8::Pastille* ShapePlaque;
    zr8::Pastille* ShapeTraitement;
    QLabel* LabelPermanent;
    QLabel* LabelAlarmesExternes;
    QLabel* LabelDetectSoft;
    QLabel* LabelDetectMvt;
    QLabel* LabelDetectObjet;
    QLabel* LabelDetectSens;
    QLabel* LabelDetectPlaque;
    QLabel* LabelVitesseEnrPerm;
    QSpinBox* SpinNbImages;
    QLabel* LabelFpsEnrPerm;
    QComboBox* LstTraitement;
    QLabel* ImageTiret;
    QLabel* ImageAccolade;
    TPanel* PanelOptionsAlarme;
    QCheckBox* cbExterne;
    QComboBox* LstPeriphs;
    QLabel* LabelAdresseIp;
    QLineEdit* EditAlExtIp;
    QLineEdit* EditAlExtIn;
    QLineEdit* EditSensIo;
    QCheckBox* cbFtp;
    QLabel* LabelPrefixeFtp;
    QLineEdit* EditPrefixeFtp;
    QCheckBox* cbTcp;
    QLabel* LabelPostAlarme;
    QSpinBox* SpinDureeAlarme;
    QLabel* LabelVitesseAlarme;
    QSpinBox* SpinVitesseAlarme;
    QLabel* LabelFpsAlarme;
    QCheckBox* cbZoomNumerique;
    QComboBox* LstZoomNumerique;
    QSpinBox* DureeZoomNumerique;
    QLabel* LabelRapportStockage;
    QComboBox* RapportStockage;
    QCheckBox* cbDoublerAvi;
    QSpinBox* DureeDoublerAvi;
    QLabel* LabelDureeAvi;
    QSpinBox* PeriodeDoublerAvi;
    QLabel* LabelPeriodeAvi;
    QCheckBox* FichierMp4;
    QCheckBox* FichierUnique;
    QCheckBox* DeplacerVers;
    QLineEdit* CheminDeplacer;

    // Picture series (compression 3): shown, neither loaded nor saved.
    TPanel* PanelIntervallometre;
    QLabel* LabelPhotosNb;
    QSpinBox* SpinPhotosNb;
    QLabel* LabelPhotosTempo;
    QSpinBox* SpinPhotosTempo;

    // Button bar and hidden controls.
    QCheckBox* cbToutesCams;
    TQJBouton* ButtonAjouter;
    TQJBouton* ButtonSuppr;
    TQJBouton* ButtonLacunes;
    QPlainTextEdit* MemoAide;

    // Page state.
    int32_t IdPeripherique = 0;
    int32_t EntreePeripherique = 1;
    uint8_t SensPeripherique = 1;
    const GrillePlanning& Edition() const { return edition_; }
    const GrillePlanning& Reference() const { return reference_; }
    int32_t CompressionCourante() const { return compression_; }

    // Operations.
    bool AfficheDonneesPlanning() { return AfficheDonnees(); }
    bool ValideDonneesPlanning(bool demande) { return ValideDonnees(demande); }
    void VerifieModificationsPlanning() { VerifieModifications(); }
    bool ControleDonneesPlanning();
    void AjusteVisibilitePlanning();
    void InitialiseListesPlanning();
    void AfficheInfoCellulePlanning(GrilleJour& grille, int x, int y);
    int ChercheEntreePeripherique(int32_t id, int32_t entree) const;
    void LstTraitementChange();
    void LstPeriphsChange();
    void ChoisitGenre(int index); // the legend shapes: item `index` of LstTraitement
    void BtnPaintClick() { appliqueSelection(false); }
    void BtnEraseClick() { appliqueSelection(true); }
    void BtnCheckMouseDown() { fixeLacunes(1); }
    void BtnCheckMouseUp() { fixeLacunes(0); }
    void FormActivate();
    void PlaceGrilles();
    void GrilleMouseDown(GrilleJour& grille) override;
    void GrilleMouseMove(GrilleJour& grille, int x, int y) override { AfficheInfoCellulePlanning(grille, x, y); }
    // The film group is shown (H.264 with the reduced stream stored).
    bool GroupeFilmsVisible() const { return groupeFilms_; }

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return ControleDonneesPlanning(); }
    void ApresEcriturePage() override;
    void resizeEvent(QResizeEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    QWidget* construitGrilles(QWidget* parent);
    void construitSelection(QWidget* parent);
    TPanel* construitLegende(QWidget* parent);
    TPanel* construitOptions(QWidget* parent);
    TPanel* construitIntervallometre(QWidget* parent);
    void construitBoutons();
    void construitLiaisons();
    void connecteGestionnaires();
    void DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& r,
                            bool selectionnee) override;
    void DessineDessusJour(GrilleJour& grille, QPainter& p) override; // the rates of the series
    void chargeFilms(const ParametresCamera& camera);
    void chargePeripherique(const ParametresCamera& camera);
    void ecritOptions(ParametresCamera& camera) const;
    void appliqueSelection(bool efface);
    void fixeLacunes(uint8_t lacunes);
    std::vector<QWidget*> groupeFilms() const;

    QWidget* zoneGrilles_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    GrillePlanning edition_;
    GrillePlanning reference_;
    int32_t compression_ = 0;
    bool groupeFilms_ = false;
    bool ecriture_ = false;
    std::vector<std::string> itemsPeripheriques_;
};

// Registers the page for the tree node "CAMERA" / "PLANNING".
void EnregistrePagePlanning(RegistreFiches& hote);
