#pragma once
// TFormListeCams: the camera picker. It lists every camera in table order and, sorted by label,
// every camera that sits on a recorder channel; the caller chooses which lists show. After the
// popup ends, SelectionCameras entries 0 to NbSelection - 1 hold (recorder id, camera id, 0):
// the recorder id is 0 for a camera taken from the camera list.
#include <cstdint>

#include "zozivezo/pages/form_liste_base.h"

class TFormListeCams final : public FormListeBase {
public:
    explicit TFormListeCams(QWidget* proprietaire);

    // Width of each of the two list panels.
    static constexpr int LargeurPanneau = 230;

    // 1: several cameras may be taken from the camera list; 0 after the creation.
    uint8_t SelectionMultiple = 0;
    uint8_t AfficheVoies = 0;   // show the channel list
    uint8_t AfficheCameras = 0; // show the camera list
    int32_t NbSelection = 0;

    TPanel* PanelEnregs;
    QLabel* LabelEnregistreurs;
    ListeLignes* ListBoxVoies;
    TPanel* PanelCams;
    QLabel* LabelCameras;
    ListeLignes* ListBoxCams;

    void RemplitListes();
    void ButtonOkClick() override;
    // Every selected line, up to the 16 entries of SelectionCameras; a line whose numbers do
    // not read is skipped.
    void PrendSelection(ListeLignes& liste) override;

protected:
    void FormShow() override;
};
