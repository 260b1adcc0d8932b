#pragma once
// TFormCaisse, the cash register page ("SETUP" node of a register): register code, label, IP
// address, model, automatic opening and up to 10 cameras. Code, label, address and the opening
// tick go through the frame's binding; the model list and the camera list are the page's own.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "zozivezo/pages/cameras/fiche_cameras.h"

class RegistreFiches;

class TFormCaisse final : public FicheCameras {
public:
    explicit TFormCaisse(QWidget* proprietaire);

    QLabel* LabelNumero;
    QSpinBox* SpinNumero;
    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* LabelAdresseIp;
    QLineEdit* EditAdresseIp;
    QLabel* LabelModele;
    QComboBox* LstModeles;
    QCheckBox* cbFlagOuverture;
    QLabel* LabelNotaBene;

    void PrepareSaisie();
    bool VerifieCaisse();
    // The model index of the selected item; 0 when none is selected or its number does not read.
    int32_t ModeleSelectionne() const;
    // The position of the item that carries `modele`; -1 when none does.
    int PositionModele(int32_t modele) const;
    void LstModelesChange();
    void AjouteCameras();
    bool RetireCamera() { return cameras_->RetireCamera(); }

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieCaisse(); }
    void AvantVerifieModifications() override;

private:
    void construitControles();
    void construitBoutons();
    void construitLiaisons();
    void appliqueRegleModele();
    int limiteCameras() const;
};

void EnregistrePageCaisse(RegistreFiches& hote);
