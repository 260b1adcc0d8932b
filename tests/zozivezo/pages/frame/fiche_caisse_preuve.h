#pragma once
// A small cash-register page on the frame: label, register code (the text that orders the
// table), model and automatic opening bound to their controls, and switches that make its check
// refuse or its write fail.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "zozivezo/pages/frame/cadre_fiche.h"

class FicheCaissePreuve final : public CadreFiche {
public:
    explicit FicheCaissePreuve(QWidget* proprietaire, ClasseFiche classe = ClasseFiche::TFormCaisse);

    QLineEdit* EditLibelle;
    QSpinBox* SpinCode;
    QComboBox* ComboModele;
    QCheckBox* CheckOuverture;

    bool refuseSaisie = false;
    bool echoueEcriture = false;
    int changements = 0; // change events seen by the modification test

protected:
    bool VerifieSaisie() override { return !refuseSaisie; }
    void EcritPage(uint8_t*) override;
};
