/*
 * Edits a camera's weekly PTZ schedule on a private copy. ChargePage fills edition_ from the
 * record, the add and remove buttons change that copy, PageModifiee compares it with the record,
 * and EcritPage puts it back. The grids are painted from edition_ and AfficheLacunes, so a change
 * to either is followed by RepeintGrilles. The constructor builds the controls first, since the
 * styles, handlers and list set after them use their pointers.
 */
#include "zozivezo/pages/ptz/form_planning_ptz.h"

#include <QEvent>
#include <QMenu>
#include <QShowEvent>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/ptz/regles_ptz.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

// Views the caller's record bytes in place, without a copy, so the buffer must hold a whole
// ParametresCamera and outlive the reference.
const ParametresCamera& cameraFormPlanningPtz(const uint8_t* e) { return *reinterpret_cast<const ParametresCamera*>(e); }
ParametresCamera& cameraFormPlanningPtz(uint8_t* e) { return *reinterpret_cast<ParametresCamera*>(e); }

} // namespace

TFormPlanningPtz::TFormPlanningPtz(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormPlanningPtz, proprietaire)
{
    setObjectName("FormPlanningPtz");
    setWindowTitle("Planning de rondes");
    LabelForm->setText("Planning de ronde");
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    FormCreate();
    PanelSelection->SetColor(PanelFenetreSaisie->Color());
    for (TQJBouton* b : {BtnPaint, BtnErase, BtnCheck})
        CopieStyleBouton(ButtonOk, b);
    connecteGestionnaires();
    InitialiseListePresets();
}

void TFormPlanningPtz::connecteGestionnaires()
{
    BtnPaint->OnClick = [this](QObject*) { BtnPaintClick(); };
    ButtonAjouter->OnClick = [this](QObject*) { BtnPaintClick(); };
    BtnErase->OnClick = [this](QObject*) { BtnEraseClick(); };
    ButtonSuppr->OnClick = [this](QObject*) { BtnEraseClick(); };
    // The gap view lasts as long as the button is held: pressing sets AfficheLacunes to 1,
    // releasing sets it back to 0.
    BtnCheck->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseDown(); };
    BtnCheck->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseUp(); };
    CreeMenuGrilles(this, [this] { BtnPaintClick(); }, [this] { BtnEraseClick(); });
    // Without tracking, Qt reports moves only while a button is down, and the hover bubbles would
    // stay up after the mouse leaves a grid for the bare panel.
    PanelFenetreSaisie->setMouseTracking(true);
    PanelFenetreSaisie->installEventFilter(this);
}

void TFormPlanningPtz::InitialiseListePresets()
{
    NbImage->clear();
    for (const std::string& item : ItemsChoixPtz(Libelle(241, "Preset"), Libelle(232, "Ronde")))
        NbImage->addItem(versQString(item));
    NbImage->setCurrentIndex(0);
    cacheBulles();
    ActiveBoutonsSelection(false);
}

void TFormPlanningPtz::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCamera& c = cameraFormPlanningPtz(enregistrement);
    LabelVoieNom->setText(versQString(c.Libelle()));
    edition_ = ChargePlanningPtz(c);
    cacheBulles();
    EffaceSelections();
    RepeintGrilles();
}

bool TFormPlanningPtz::PageModifiee(const uint8_t* enregistrement) const
{
    // Compares contents, not a changed flag: painting a quarter and then erasing it again leaves
    // the page unmodified.
    return edition_ != ChargePlanningPtz(cameraFormPlanningPtz(enregistrement));
}

void TFormPlanningPtz::EcritPage(uint8_t* enregistrement) { EcritPlanningPtz(edition_, cameraFormPlanningPtz(enregistrement)); }

void TFormPlanningPtz::cacheBulles()
{
    Status->hide();
    Preset->hide();
}

void TFormPlanningPtz::GrilleMouseDown(GrilleJour& grille)
{
    // The buttons go off here and come back on when DessineCelluleJour paints a selected cell.
    if (PresseGrille(grille))
        ActiveBoutonsSelection(false);
}

void TFormPlanningPtz::appliqueSelection(bool efface)
{
    GrilleJour* g = GrilleSelectionnee();
    if (!g)
        return;
    const GrilleJour::Selection& s = g->SelectionCourante();
    // Item 0 is stored as 1 (preset 1) and item 16 as 17 (round 1), so the order of the list must
    // follow the stored values.
    const uint8_t valeur = efface ? 0 : uint8_t(NbImage->currentIndex() + 1);
    AppliqueSelection(edition_, g->Tag(), s.Left, s.Right, cbTousJours->isChecked(), valeur);
    EffaceSelections();
    RepeintGrilles();
    VerifieModifications();
}

void TFormPlanningPtz::fixeLacunes(uint8_t lacunes)
{
    // The selection is dropped both on press and on release, so it does not survive a look at the
    // gaps.
    AfficheLacunes = lacunes;
    EffaceSelections();
    RepeintGrilles();
}

void TFormPlanningPtz::PanelFenetreSaisieMouseMove() { cacheBulles(); }

void TFormPlanningPtz::FormActivate()
{
    cacheBulles();
    EffaceSelections();
    RepeintGrilles();
}

void TFormPlanningPtz::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored; the selection is then kept.
    if (!evenement->spontaneous())
        FormActivate();
}

void TFormPlanningPtz::resizeEvent(QResizeEvent* evenement)
{
    CadreFiche::resizeEvent(evenement);
    PlaceGrilles();
}

bool TFormPlanningPtz::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelFenetreSaisie && evenement->type() == QEvent::MouseMove)
        PanelFenetreSaisieMouseMove();
    // The cell width depends on where the grids start within the page, so a move of their area
    // calls for a new placement even when the page keeps its size.
    if (objet == zoneGrilles_ && evenement->type() == QEvent::Move)
        PlaceGrilles();
    return CadreFiche::eventFilter(objet, evenement);
}

void EnregistrePagePlanningPtz(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormPlanningPtz,
                         [](QWidget* proprietaire) { return new TFormPlanningPtz(proprietaire); });
}
