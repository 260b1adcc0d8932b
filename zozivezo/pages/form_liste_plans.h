#pragma once
// TFormListePlans: the plan picker, one plan at a time from the plans in table order. After the
// popup ends, SelectionCameras entry 0 holds (0, 0, plan id) when a plan was taken.
#include "zozivezo/pages/form_liste_base.h"

class TFormListePlans final : public FormListeBase {
public:
    explicit TFormListePlans(QWidget* proprietaire);

    TPanel* PanelPlans;
    QLabel* LabelListe;
    ListeLignes* ListBoxPlans;

    void RemplitListe();
    void ButtonOkClick() override;
    void PrendSelection(ListeLignes& liste) override;

protected:
    void FormShow() override;
};
