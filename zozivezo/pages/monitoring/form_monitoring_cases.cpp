// The monitoring page's mosaic: its layout and captions, pane selection, dragging, the popup
// commands, the Delete key and the two pickers.
#include <QApplication>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_plans.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/monitoring/case_mosaique.h"
#include "zozivezo/pages/monitoring/form_monitoring.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr TColor CouleurSelection = 12632256; // light grey
constexpr int DecalageGaucheSelecteur = 400;
constexpr int DecalageHautSelecteur = 140;

// What a pane shows: its camera's label, or its plan's, which wins; empty when neither is found.
QString legende(const CaseEcran& c)
{
    std::string texte;
    if (const int32_t i = ChercheCamera(c.camera); i >= 0)
        texte = Tables().ParametresCameras[std::size_t(i)].Libelle();
    if (const int32_t i = CherchePlan(c.plan); i >= 0)
        texte = Tables().ParametresPlans[std::size_t(i)].Libelle();
    return zr8::versQString(texte);
}

} // namespace

// Places the panes the current layout has and hides the rest: with 4 rectangles, panes 0 to 3 are
// shown and 4 to 15 hidden, their contents staying in Cases. Colours and captions of the shown
// panes are set again each time, so a call after a change of Cases, layout or size brings the
// preview up to date.
void TFormMonitoring::DessineMosaique()
{
    const std::vector<RectangleCase> rectangles =
        LitDisposition(TexteDisposition(DispositionCourante), PanelMosaique->width(), PanelMosaique->height());
    for (std::size_t p = 0; p < Panels.size(); ++p) {
        CaseMosaique* panel = Panels[p];
        if (p >= rectangles.size()) {
            panel->hide(); // kept, and saved, while the layout does not show it
            continue;
        }
        const RectangleCase& r = rectangles[p];
        panel->setGeometry(r.gauche, r.haut, r.largeur, r.hauteur);
        panel->SetColor(int32_t(p) == CaseSelectionnee ? CouleurSelection : clWhite);
        panel->SetCaption(legende(Cases[p]));
        panel->show();
    }
}

// Recolours two panes instead of redrawing the mosaic. The old one is whitened first: pressing the
// pane already selected thus still ends with it grey.
void TFormMonitoring::selectionne(int32_t index)
{
    if (CaseValide(CaseSelectionnee))
        Panels[std::size_t(CaseSelectionnee)]->SetColor(clWhite);
    CaseSelectionnee = index;
    if (CaseValide(index))
        Panels[std::size_t(index)]->SetColor(CouleurSelection);
}

void TFormMonitoring::Panel1MouseDown(int tag)
{
    if (DoubleClic) { // the press that ends a double click neither selects nor drags
        DoubleClic = 0;
        GlisserArme = 0;
        return;
    }
    // Arms the drag, whose source will be the pane selected here: Panel1EndDrag reads it from
    // CaseSelectionnee. Tag 1 is index 0.
    GlisserArme = 1;
    selectionne(tag - 1);
}

void TFormMonitoring::Panel1MouseUp()
{
    GlisserArme = 0;
    DoubleClic = 0;
}

void TFormMonitoring::Panel1DblClick()
{
    DoubleClic = 1;
    // Returns only once the modal picker is closed. GlisserArme is cleared after it because a
    // picker closed without a choice leaves the flag as it was.
    ChoisitCameraCase();
    GlisserArme = 0;
}

void TFormMonitoring::Panel1Click()
{
    // Focus leaves the other controls for a panel without text; in the label field it stays, and
    // Delete goes on editing the label.
    if (QApplication::focusWidget() != EditLibelle)
        PanelDisposition->setFocus();
}

void TFormMonitoring::Panel1EndDrag(int tagCible)
{
    // Contents are exchanged, not panes: dropping the pane of tag 1 on tag 3 swaps entries 0 and 2
    // of Cases, and the highlight stays on the first pane.
    EchangeCases(Cases, CaseSelectionnee, tagCible - 1);
    DessineMosaique();
    VerifieModifications();
    GlisserArme = 0;
}

bool TFormMonitoring::FormKeyDown(int touche)
{
    const QWidget* focus = QApplication::focusWidget();
    if (touche != Qt::Key_Delete || (focus && focus->objectName() == QLatin1String("EditLibelle"))
        || !CaseValide(CaseSelectionnee))
        return false;
    VideCase(Cases, CaseSelectionnee);
    apresChangementCases();
    return true;
}

void TFormMonitoring::apresChangementCases()
{
    DessineMosaique();
    VerifieModifications();
}

void TFormMonitoring::placeSelecteur(FormListeBase& selecteur)
{
    // The picker gets a fixed offset from the window holding the page: with that window at 100,
    // 50, it is placed at 500, 190.
    const QWidget* fenetre = window();
    selecteur.FicheAppelante = this;
    selecteur.PositionGauche = fenetre->x() + DecalageGaucheSelecteur;
    selecteur.PositionHaut = fenetre->y() + DecalageHautSelecteur;
}

void TFormMonitoring::ChoisitCameraCase()
{
    if (!CaseValide(CaseSelectionnee))
        return;
    // The picker answers through the shared selection, zeroed here so that an earlier choice is
    // not taken for a new one when it is closed without choosing.
    EcritSelectionCameras(0, 0, 0, 0);
    {
        TFormListeCams selecteur(this);
        selecteur.AfficheVoies = 1;
        selecteur.AfficheCameras = 0;
        placeSelecteur(selecteur);
        ExecuteModal(ClasseFiche::TFormListeCams, selecteur);
    }
    const auto choix = SelectionCameras().Panneaux();
    const int32_t enregistreur = choix.entier(0, TamponSelectionCameras::Enregistreur);
    const int32_t camera = choix.entier(0, TamponSelectionCameras::Camera);
    if (camera == 0 && enregistreur == 0)
        return; // nothing chosen
    PlaceCamera(Cases, CaseSelectionnee, enregistreur, camera);
    GlisserArme = 0;
    apresChangementCases();
}

void TFormMonitoring::ChoisitPlanCase()
{
    if (!CaseValide(CaseSelectionnee))
        return;
    // Only the plan field is reset and read: 0 afterwards means no plan was picked, and the pane
    // stays as it is.
    SelectionCameras().Panneaux().fixeEntier(0, TamponSelectionCameras::Plan, 0);
    {
        TFormListePlans selecteur(this);
        placeSelecteur(selecteur);
        ExecuteModal(ClasseFiche::TFormListePlans, selecteur);
    }
    const int32_t plan = SelectionCameras().Panneaux().entier(0, TamponSelectionCameras::Plan);
    if (plan == 0)
        return;
    PlacePlan(Cases, CaseSelectionnee, plan);
    GlisserArme = 0;
    apresChangementCases();
}

void TFormMonitoring::SupprimeCase()
{
    VideCase(Cases, CaseSelectionnee);
    apresChangementCases();
}
