#pragma once
// TFormListe: the generic list picker. The calling page fills its list (EffaceElements, then one
// AjouteElement per line in the picker line format), sorted by line text; after the popup ends,
// SelectionListe entries 0 to NbSelection - 1 hold (field 2, field 3) of the lines taken, in list
// order.
#include <cstdint>
#include <string>

#include "zozivezo/pages/form_liste_base.h"

class TFormListe final : public FormListeBase {
public:
    explicit TFormListe(QWidget* proprietaire);

    // 1: several lines may be taken; 0 after the creation.
    uint8_t SelectionMultiple = 0;
    // Entries written by the last selection taken.
    int32_t NbSelection = 0;

    TPanel* PanelPlans;
    QLabel* LabelListe;
    ListeLignes* ListBoxElts;

    void EffaceElements();
    void AjouteElement(const std::string& texte);

    void ButtonOkClick() override;
    // Every selected line whose numbers are not both 0, up to the 100 entries of SelectionListe.
    void PrendSelection(ListeLignes& liste) override;

protected:
    void FormShow() override;
};
