#pragma once
// TFormDlgBouton, the plan button dialog: the action type (navigation to a plan or call of a
// camera preset), the object (a plan or a PTZ camera), the preset and the button's picture.
// It reads Etat().ChoixBoutonPlan while it is created and writes it when it closes.
#include <QComboBox>

#include "zozivezo/pages/plans/dlg_icone_plan.h"

class TFormDlgBouton final : public DlgIconePlan {
public:
    explicit TFormDlgBouton(QWidget* proprietaire);

    QLabel* LabelTypes;
    QComboBox* LstTypes;
    QLabel* LabelObjets;
    QComboBox* LstObjets;
    QLabel* LabelPreset;
    QComboBox* LstPresets;

    void RemplitObjets();
    void LstObjetsChange();
    void AfficheBouton();

protected:
    std::string Manquants() const override;
    void EcritResultats() override;
    void Annule() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    int32_t idObjet_ = 0;
    uint8_t genreObjet_ = 0;
};
