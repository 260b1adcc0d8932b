#pragma once
// TFormPeriphIO, the input/output device page ("SETUP" node of a device): label, model, address,
// HTTP port, input and output counts, the camera the device belongs to, login, password,
// thresholds and, for each of up to 136 inputs, its normal state, a text message and a sound
// message. The plain fields go through the frame's binding; the model, the camera, the
// thresholds and the input rows are the page's own.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <array>
#include <functional>
#include <string>

#include "controls/saisie_port.h"
#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

// The controls of one input row, named after the row's number ("DynEtatIn001" ...).
struct LigneEntreePeripherique {
    QLabel* DynLabelEntree;
    QLabel* DynLabelEtatIn;
    QComboBox* DynEtatIn;
    QLabel* DynLabelTxtEntree;
    QLineEdit* DynEditTxtEntree;
    QLabel* DynLabelMsgEntree;
    QLineEdit* DynEditMsgEntree;
    TQJBouton* DynBtnMsgEntree;
};

inline constexpr int NbLignesEntrees = 136;

class TFormPeriphIO final : public CadreFiche {
public:
    explicit TFormPeriphIO(QWidget* proprietaire);

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* LabelAdresseIp;
    QLineEdit* EditIp;
    TQJBouton* BtnShortcut;
    QCheckBox* cbDistant;
    QLabel* LabelAdresseIpBis;
    QLineEdit* EditIpBis;
    QLabel* LabelModele;
    QComboBox* LstModeles;
    QLabel* LabelInputs;
    QSpinBox* SpinInputs;
    QLabel* LabelOutputs;
    QSpinBox* SpinOutputs;
    QLabel* LabelUser;
    QLineEdit* EditUser;
    QLabel* LabelMdp;
    QLineEdit* EditMdp;
    QLabel* LabelPort;
    SaisiePort* SpinPort;
    QCheckBox* cbFenetreAlarme;
    QLabel* LabelLibelleCam;
    QLineEdit* EditLibelleCam;
    TQJBouton* BtnSelCam;
    QGroupBox* GroupeTemp;
    QLabel* Label1;
    QLineEdit* SeuilTemp1;
    QLabel* Label2;
    QLineEdit* SeuilTemp2;
    TQJBouton* BoutonLibES;
    TQJBouton* BoutonHelp;
    QScrollArea* ScrollBoxEntrees;
    std::array<LigneEntreePeripherique, NbLignesEntrees> Lignes{};

    int32_t IdCameraChoisie = 0;

    bool AfficheDonnees() override;
    bool VerifiePeripherique();
    void MetAJourModele();
    void AjusteNombresES();
    void MetAJourDistant();
    // The model of the chosen item: the number after its TAB; 0 when none is chosen or negative.
    int32_t ModeleSelectionne() const;
    // The list position of the item of `modele`; -1 when absent.
    int IndexListeModele(int32_t modele) const;
    void RemplitModeles();

    void LstModelesChange();
    void cbDistantClick();
    void BtnShortcutClick();
    void BtnSelCamClick();
    void BtnMsgEntreeClick(int ligne);
    void BoutonLibESClick();
    void BoutonHelpClick();
    // The state value of a row's chosen item; 1 when none is chosen.
    int32_t EtatLigne(int ligne) const;

    // The input/output labels dialog, opened with the label its file is named after.
    static std::function<void(QWidget* page, const std::string& libelle)>& OuvreLibellesES();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifiePeripherique(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // FormShow: the page fills its host panel.
    void showEvent(QShowEvent* evenement) override;

private:
    void construitControles();
    void construitLignes();
    void construitLiaisons();
    void chargeCamera(int32_t idCamera);
    void montreCamera(bool montre);
    void appliqueBornes(QSpinBox* spin, int32_t min, int32_t max, int32_t pas);
    void rendLignesVisibles();
    // The label the labels file is named after: the saved one until the save renames the file
    // with its device, the typed one for a device never saved.
    std::string libelleFichierES() const;

    QWidget* contenuEntrees_ = nullptr;
    int32_t idCharge_ = 0; // the device the page shows
};

void EnregistrePagePeripherique(RegistreFiches& hote);
