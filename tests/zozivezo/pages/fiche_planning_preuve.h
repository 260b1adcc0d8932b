#pragma once
// A small alarm-rule page on the frame holding the weekly schedule editor over the rule's table
// (offset 39): load, modification test, check and save of the page run through the editor.
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/grille_hebdo.h"

class FichePlanningPreuve final : public CadreFiche {
public:
    FichePlanningPreuve(QWidget* proprietaire, const OptionsGrilleHebdo& options);

    GrilleHebdo* Grille;
    int tests = 0; // modification tests run by the editor's commands

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return Grille->SaisieAcceptee(); }
};
