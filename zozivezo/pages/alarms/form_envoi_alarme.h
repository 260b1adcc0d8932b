#pragma once
// TFormEnvoiAlarme, the page of one alarm rule ("ACTION" node): when it is armed (a weekly
// schedule), what triggers it (six camera events from every camera or from a list, input
// alarms from every input or from a list, the system alarm), what follows (fifteen actions and
// an instruction file) and to whom (every recipient or a list). The label, the switches and the
// file name go through the frame's binding; the schedule, the three lists with their modes are
// working copies of the page, compared and written by its own code.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <functional>

#include "zozivezo/pages/alarms/liste_travail.h"
#include "zozivezo/pages/frame/cadre_fiche.h"

class GrilleHebdo;
class RegistreFiches;

class TFormEnvoiAlarme final : public CadreFiche {
public:
    explicit TFormEnvoiAlarme(QWidget* proprietaire);

    GrilleHebdo* PanelPlanning;
    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    TPanel* PanelAlarmesCams;
    QLabel* LabelAlarmesCameras;
    QCheckBox* cbSurAlarmeMvt;
    QCheckBox* cbSurAlarmeObjet;
    QCheckBox* cbSurAlarmeSens;
    QCheckBox* cbSurDefautVideo;
    QCheckBox* cbSurInactivite;
    QCheckBox* cbSurAlarmeFtp;
    TPanel* PanelCam;
    QRadioButton* rbCamGeneralOn;
    QRadioButton* rbCamGeneralOff;
    QTableWidget* GridCameras;
    TQJBouton* BtnCamAjt;
    TQJBouton* BtnCamSuppr;
    TPanel* PanelAlarmesPeriphs;
    QCheckBox* cbSurAlarmeIo;
    TPanel* PanelPeriph;
    QRadioButton* rbIoGeneralOn;
    QRadioButton* rbIoGeneralOff;
    QTableWidget* GridPeriphs;
    TQJBouton* BtnPeriphAjt;
    TQJBouton* BtnPeriphSuppr;
    TPanel* PanelAlarmesSysteme;
    QCheckBox* cbSurAlarmeSysteme;
    QLabel* LabelConsignes;
    QLineEdit* EditFichierConsignes;
    TQJBouton* BtnMsgAudioAlarmeSys;
    TPanel* PanelMedia;
    QLabel* LabelActions;
    QCheckBox* cbEnvoiMail;
    QCheckBox* cbEnvoiSms;
    QCheckBox* cbBipSonore;
    QCheckBox* cbMonitoringPlan;
    QCheckBox* cbMonitoringPleinEcran;
    QCheckBox* cbPresetCamera;
    QCheckBox* cbAlCamera;
    QCheckBox* cbSortieIo;
    QCheckBox* cbMsgVocalTel;
    QCheckBox* cbPrendreInstantane;
    QCheckBox* cbEnvoiFtp;
    QCheckBox* cbMsgHpPc;
    QCheckBox* cbConsigne;
    QCheckBox* cbTaIp;
    QCheckBox* cbNVG;
    TPanel* PanelDest;
    QRadioButton* rbDestGeneralOn;
    QRadioButton* rbDestGeneralOff;
    QTableWidget* GridDestinataires;
    TQJBouton* BtnDestAjt;
    TQJBouton* BtnDestSuppr;

    // The working copies of the three lists, and the rows each grid shows.
    ListeTravail Cameras{100, 99, false};
    ListeTravail Entrees{100, 99, true};
    ListeTravail Destinataires{20, 19, false};
    int NbCameras = 0, NbEntrees = 0, NbDestinataires = 0;

    bool AfficheDonnees() override;
    void InitialiseControles();
    bool VerifieDonnees();
    void RemplitGrilleCameras();
    void RemplitGrillePeripheriques();
    void RemplitGrilleDestinataires();
    void AfficheLigneCamera(int ligne, int32_t idCamera);
    void AfficheLignePeripherique(int ligne, int32_t idPeripherique, int32_t entree);
    void AfficheLigneDestinataire(int ligne, int32_t idDestinataire);

    void BtnCamAjtClick();
    void BtnPeriphAjtClick();
    void BtnDestAjtClick();
    void BtnCamSupprClick();
    void BtnPeriphSupprClick();
    void BtnDestSupprClick();
    void BtnMsgAudioAlarmeSysClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }
    void AvantVerifieModifications() override;

private:
    // One of the three lists: its grid, its working copy, its count, its mode buttons.
    struct ListeGrille {
        QTableWidget* grille;
        ListeTravail* travail;
        int* compte;
        QRadioButton* toutes;
        QRadioButton* deLaListe;
        TQJBouton* ajout;
        TQJBouton* retrait;
        int messageVidage;
    };

    void construitControles();
    void construitDeclencheurs(QWidget* contenu);
    void construitActions(QWidget* contenu);
    TPanel* construitListe(QWidget* parent, const char* nom, const char* nomGrille, const char* nomOn,
                           const char* textOn, const char* nomOff, const char* textOff, const char* nomAjout,
                           const char* nomRetrait, QRadioButton*& on, QRadioButton*& off, QTableWidget*& grille,
                           TQJBouton*& ajout, TQJBouton*& retrait, Qt::Orientation choix = Qt::Vertical);
    void construitLiaisons();
    std::array<ListeGrille, 3> listes();
    void prepareGrille(QTableWidget* grille, int nbColonnes, const QString& titre1, const QString& titre2);
    void verifieMode(const ListeGrille& l);
    void retire(ListeGrille l, void (TFormEnvoiAlarme::*remplit)());
    // The picker on `lignes`; each taken entry goes through `prend`, which returns false to stop.
    void choisit(const std::vector<std::string>& lignes, const std::function<bool(int32_t, int32_t)>& prend);
    // False when the list is full (the box was shown) and taking must stop.
    bool ajoute(const ListeGrille& l, const EntreeListe& e, const std::function<void(int ligne)>& afficheLigne);
    std::vector<QCheckBox*> declencheursCameras() const;
    std::vector<QCheckBox*> actions() const;
};

void EnregistrePageEnvoiAlarme(RegistreFiches& hote);
