#pragma once
// TFormMonitoring: the page of one monitoring screen (tree node MONITORING / ECRAN, given the
// record id and the screen id). It edits the screen's label, its mosaic, whether the viewer's
// cycles leave it out, and what each of its 16 panes shows: panes are filled through the
// camera-channel and plan pickers, emptied from their popup menu or with the Delete key, and
// swapped by dragging one pane onto another, over a live preview of the mosaic.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <array>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/monitoring/cases_ecran.h"

class CaseMosaique;
class RegistreFiches;

class TFormMonitoring final : public CadreFiche {
public:
    explicit TFormMonitoring(QWidget* proprietaire);
    ~TFormMonitoring() override;

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    TPanel* PanelMosaique;
    std::array<CaseMosaique*, NbCasesEcran> Panels{};
    QMenu* PopupMenuCases;
    QAction* MenuAjtCam;
    QAction* MenuAjtPlan;
    QAction* MenuSupprimer;
    QLabel* LabelPanelDisposition;
    TPanel* PanelDisposition;
    QButtonGroup* GroupeDispositions;
    QCheckBox* cbNoCycle;

    int32_t DispositionCourante = 0;
    CasesEcran Cases{};
    int32_t CaseSelectionnee = -1;
    uint8_t GlisserArme = 0;
    uint8_t DoubleClic = 0;

    void DessineMosaique();
    void ChoisitCameraCase();
    void ChoisitPlanCase();
    void SupprimeCase();
    bool VerifieDonnees();

    // The pane handlers, shared by the 16 panels (tag: the panel's Tag, 1 to 16).
    void Panel1MouseDown(int tag);
    void Panel1MouseUp();
    void Panel1DblClick();
    void Panel1Click();
    // The end of a drag from the selected pane; tagCible 0: it ended on no pane.
    void Panel1EndDrag(int tagCible);
    // The Delete key outside EditLibelle empties the selected pane; true when it did.
    bool FormKeyDown(int touche);
    // A layout picture's click switches on the radio button of its code.
    void ImageDispositionClick(int32_t code);

protected:
    void ChargePage(const uint8_t* ecran) override;
    bool PageModifiee(const uint8_t* ecran) const override;
    void EcritPage(uint8_t* ecran) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    QWidget* construitLigneLibelle();
    QWidget* construitDispositions();
    void construitCases();
    void construitLiaisons();
    void afficheDisposition(int32_t code);
    void selectionne(int32_t index);
    void apresChangementCases();
    void placeSelecteur(class FormListeBase& selecteur);
};

// Registers the page with the settings window's host.
void EnregistrePageMonitoring(RegistreFiches& hote);
