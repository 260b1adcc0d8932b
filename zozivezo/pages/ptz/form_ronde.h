#pragma once
// TFormRonde, the page of one PTZ round of a camera ("CAMERA" / "RONDE" for round 1, "CAMERA" /
// "PRESET" for the round the host gives as second value): for each of the 16 presets, the pause
// in seconds the camera makes there during the round. The labels and spin edits are found by
// their names, "LabelPreset" or "EditPreset" and the preset's number.
#include <QLabel>
#include <QSpinBox>

#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormRonde final : public CadreFiche {
public:
    explicit TFormRonde(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    QLabel* LabelRonde;
    QLabel* LabelAide;

    bool AfficheDonneesRonde() { return AfficheDonnees(); }
    bool ValideDonneesRonde(bool demande) { return ValideDonnees(demande); }
    bool ValideDonnees(bool demande) override;
    void VerifieModificationsRonde() { VerifieModifications(); }
    bool ControleDonneesRonde();
    void InitialiseSaisiesRonde();
    void ButtonOkClick();

    QLabel* LabelPreset(int n) const;
    QSpinBox* EditPreset(int n) const;

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return ControleDonneesRonde(); }
    void ApresEcriturePage() override { VerifieModifications(); }

private:
    void construitControles();
    void signaleManquant(const QString& nom) const;
    int erreursEcriture_ = 0;
};

// Registers the page for the tree nodes "CAMERA" / "RONDE" and "CAMERA" / "PRESET".
void EnregistrePageRonde(RegistreFiches& hote);
