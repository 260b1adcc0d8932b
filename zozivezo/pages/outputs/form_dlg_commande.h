#pragma once
// TFormDlgCommande ("Commande"): picks one output of the input/output devices and, unless the
// caller hides PanelType, the kind of command: stable, or an impulse of 2 to 255 seconds. It
// reads its preselection from Etat().ResultatDlgCommande when it is created and leaves its choice
// there (device id 0 when cancelled).
#include <QRadioButton>
#include <QSpinBox>

#include "zozivezo/pages/outputs/dlg_choix_es.h"

class TFormDlgCommande final : public DlgChoixES {
public:
    explicit TFormDlgCommande(QWidget* proprietaire);

    static constexpr int HauteurSansType = 175;

    TPanel* PanelType;
    QLabel* LabelType;
    QRadioButton* RbStable;
    QRadioButton* RbImpulsion;
    QSpinBox* SpinDuree;
    QLabel* LabelSecondes;

    void RemplitSorties();
    void AfficheChoix();
    int IndexListeSortie(int32_t id, int32_t numero) const { return IndexListe(id, numero); }
    bool VerifieSaisie();
    void MetAJourDuree();
    void FormShow();
    void ButtonOkClick() override;
    void ButtonAnnulerClick() override;

protected:
    void ToucheEntree() override { ButtonOkClick(); }
    void showEvent(QShowEvent* evenement) override;
};
