#pragma once
// TFormDestinataire, the page of one alarm recipient ("DESTINATAIRE" node): label, e-mail,
// telephone, a network notification, an action on a device output, an action on a camera
// (a preset for a time, with a colour) and a predefined monitoring screen. Texts, port,
// protocol, output state and duration, preset and its duration go through the frame's binding;
// the device, camera and screen lists keep the stored ids in members, so that an id that no
// line carries survives a save until the user changes that list.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <string>
#include <vector>

#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormDestinataire final : public CadreFiche {
public:
    explicit TFormDestinataire(QWidget* proprietaire);

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* LabelEmail;
    QLineEdit* EditEmail;
    QLabel* LabelTel;
    QLineEdit* EditTel;
    TPanel* PanelReseau;
    QLabel* LabelNetAlarm;
    QLabel* LabelIpNotif;
    QLineEdit* EditIpNotif;
    QLabel* LabelPort;
    QSpinBox* SpinPortNotif;
    QLabel* LabelProtocole;
    QComboBox* LstProtocoleNotif;
    QLabel* LabelMsgNotif;
    QLineEdit* EditMsgNotif;
    TPanel* PanelPeriph;
    QLabel* LabelPeriphAction;
    QLabel* LabelPeriphOutput;
    QComboBox* LstPeriphs;
    QLabel* LabelStatus;
    QComboBox* LstEtatIo;
    QLabel* LabelSortieDuree;
    QSpinBox* SpinDureeIo;
    QLabel* LabelSortieSecondes;
    QRadioButton* RbStable;
    QRadioButton* RbImpulsion;
    TPanel* PanelCam;
    QLabel* LabelCameraAction;
    QLabel* LabelCamera;
    QComboBox* LstCameras;
    QLabel* LabelPresetNo;
    QComboBox* LstPresets;
    QLabel* LabelPresetDuree;
    QSpinBox* SpinDureePreset;
    QLabel* LabelPresetSecondes;
    QLabel* LabelCouleur;
    TPanel* Couleur;
    TPanel* PanelMonitoring;
    QLabel* LabelActionMonitoring;
    QLabel* LabelEcran;
    QComboBox* LstEcrans;

    // The ids chosen in the lists (or loaded), and the output state read at load.
    int32_t IdPeripherique = 0;
    int32_t NumeroSortie = 0;
    int32_t IdCamera = 0;
    int32_t IdEcran = 0;

    void InitialiseControles();
    int IndexPeripherique(int32_t idPeripherique, int32_t sortie) const;
    int IndexCamera(int32_t idCamera) const;
    int IndexEcran(int32_t idEcran) const;
    void MetAJourDureeSortie();
    bool VerifieDonnees();

    void LstPeriphsChange();
    void LstCamerasChange();
    void LstEcransChange();
    void RbStableClick();
    void RbImpulsionClick();
    void CouleurClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void construitPanneaux(QWidget* contenu);
    void construitLiaisons();
    void remplitListe(QComboBox* liste, std::vector<std::string>& lignes, std::vector<std::string> nouvelles);

    std::vector<std::string> lignesPeriphs_, lignesEtatIo_, lignesCameras_, lignesEcrans_;
    TColor couleurDialogue_ = clBlack; // the colour dialog starts from the colour it returned last
};

void EnregistrePageDestinataire(RegistreFiches& hote);
