#pragma once
// TFormDlgEtat ("Etat"): picks one input of the input/output devices. It reads its preselection
// from Etat().ResultatDlgEtat when it is created and leaves its choice there (device id 0 when
// cancelled). Escape cancels; Enter does nothing.
#include "zozivezo/pages/outputs/dlg_choix_es.h"

class TFormDlgEtat final : public DlgChoixES {
public:
    explicit TFormDlgEtat(QWidget* proprietaire);

    void RemplitEntrees();
    void AfficheChoix();
    int IndexListeEntree(int32_t id, int32_t numero) const { return IndexListe(id, numero); }
    bool VerifieSaisie();
    void ButtonOkClick() override;
    void ButtonAnnulerClick() override;

protected:
    void ToucheEntree() override {}
};
