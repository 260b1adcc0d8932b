/*
 * Turns drags on the day grids into changes of a private copy of the schedule. GrilleMouseDown and
 * GrilleMouseMove follow the selection and enable the commands; a command goes through
 * appliqueSelection, which writes the copy, clears the selection and lets the page test for
 * changes. DessineCelluleJour colours the cells from the copy, so a change to it needs the repaint
 * that RafraichitGrilles brings. FormResize uses the grids, the ruler and the selection panel, so
 * it must not run before they are built.
 */
#include "zozivezo/pages/grille_hebdo.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/boutons_selection.h"
#include "zozivezo/skin/panneau.h"

namespace {

// Design places: the day labels left of the grids, the ruler above them, the grids stacked
// 12 pixels apart (each label centred on its grid with room for two lines: the last row reads
// "Dim" over the holidays), the selection commands below them.
constexpr DispositionGrilles DispositionHebdo{.HauteurLibelle = GrilleJour::Hauteur + 12};
constexpr int HautSelection = DispositionHebdo.Haut + NbJoursPlanning * DispositionHebdo.Pas;
constexpr int HauteurSelection = 30;

} // namespace

GrilleHebdo::GrilleHebdo(QWidget* page, const OptionsGrilleHebdo& options, QWidget* parent)
    : QWidget(parent), page_(page), options_(options)
{
    setMinimumHeight(HautSelection + HauteurSelection);
    creeGrilles();
    creeSelection();
    Status = BulleGrilles(this, "Status");
    if (options_.BoutonsCaches)
        creeBoutonsCaches();
    // The hidden buttons have to exist by now if the options ask for them, as the pointers are
    // copied here; those left null are skipped when the group is switched. BtnCheck stays out of
    // the group because showing the gaps needs no selection.
    LieBoutonsSelection({BtnPaint, BtnErase, ButtonAjouter, ButtonSuppr}, false);
    if (options_.DesactiveALaCreation)
        ActiveBoutonsSelection(false);
    // A page can change width without resizing the editor, so its resizes are watched when its
    // width limits the grids.
    if (page_ && page_ != this && !options_.LargeurDuPanneau)
        page_->installEventFilter(this);
    if (!options_.ToujoursVisible)
        hide();
    FormResize();
}

void GrilleHebdo::creeGrilles()
{
    CreeGrilles(this, DispositionHebdo);
    for (GrilleJour* g : Grille) {
        // Hover: the label shows while the pointer is over a day grid.
        g->OnMouseEnter = [this](GrilleJour&) { Status->show(); };
        g->OnMouseLeave = [this](GrilleJour&) { Status->hide(); };
    }
}

void GrilleHebdo::creeSelection()
{
    const BarreSelection barre =
        CreeBarreSelection(this, "PanelSelection", nullptr, HautSelection,
                           std::array{ImageBoutonSelection(CouleurActif, CouleurActif),
                                      ImageBoutonSelection(GrilleJour::Color, GrilleJour::Color),
                                      ImageBoutonSelection(clWhite, CouleurLacune)});
    PanelSelection = barre.Panneau;
    LabelAppliquer = barre.Libelle;
    cbTousJours = barre.TousJours;
    BtnPaint = barre.Ajoute;
    BtnErase = barre.Retire;
    BtnCheck = barre.Lacunes;
    BtnPaint->OnClick = [this](QObject*) { ButtonAjouterClick(); };
    BtnErase->OnClick = [this](QObject*) { ButtonSupprClick(); };
    // Press and release are bound apart, not as a click, so that the gaps show just as long as the
    // button is held.
    BtnCheck->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseDown(); };
    BtnCheck->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseUp(); };
    if (options_.MenuGrilles)
        CreeMenuGrilles(this, [this] { ButtonAjouterClick(); }, [this] { ButtonSupprClick(); });
}

void GrilleHebdo::creeBoutonsCaches()
{
    ButtonAjouter = new TQJBouton(this);
    ButtonAjouter->SetCaption(QStringLiteral("Ajouter"));
    ButtonAjouter->OnClick = [this](QObject*) { ButtonAjouterClick(); };
    ButtonSuppr = new TQJBouton(this);
    ButtonSuppr->SetCaption(QStringLiteral("Supprimer"));
    ButtonSuppr->OnClick = [this](QObject*) { ButtonSupprClick(); };
    ButtonLacunes = new TQJBouton(this);
    ButtonLacunes->SetCaption(QStringLiteral("Non surveillé"));
    ButtonLacunes->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseDown(); };
    ButtonLacunes->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseUp(); };
    for (TQJBouton* b : {ButtonAjouter, ButtonSuppr, ButtonLacunes})
        b->hide();
}

void GrilleHebdo::ChargePlanning(const uint8_t* table)
{
    std::memcpy(copie_.data(), table, copie_.size());
    Status->hide();
    // Refreshing also drops a selection made on the record shown before.
    RafraichitGrilles();
}

bool GrilleHebdo::PlanningModifie(const uint8_t* table) const
{
    return std::memcmp(copie_.data(), table, copie_.size()) != 0;
}

void GrilleHebdo::EcritPlanning(uint8_t* table) const { std::memcpy(table, copie_.data(), copie_.size()); }

bool GrilleHebdo::PlanningVide() const { return ::PlanningVide(copie_); }

void GrilleHebdo::AffichePlanning(bool visible)
{
    if (!options_.ToujoursVisible)
        setVisible(visible);
}

void GrilleHebdo::RafraichitGrilles() { EffaceSelections(); }

void GrilleHebdo::EffaceSelectionGrille(const QString& nom)
{
    if (GrilleCourante.isEmpty())
        return;
    ActiveBoutonsSelection(false);
    for (GrilleJour* g : Grille)
        if (g->objectName() == nom)
            g->EffaceSelection();
}

std::string GrilleHebdo::TexteQuartHeure(int x) const { return ::TexteQuartHeure(x, LargeurCellule); }

void GrilleHebdo::appliqueSelection(uint8_t valeur)
{
    const GrilleJour* g = GrilleSelectionnee();
    // The pop-up menu can call this with nothing selected; the copy then stays as it is.
    if (!g)
        return;
    const GrilleJour::Selection& s = g->SelectionCourante();
    // `s` refers to the grid's live selection, so the copy is written before the refresh resets
    // the bounds to -1.
    AppliqueSelection(copie_, g->Tag(), s.Left, s.Right, cbTousJours->isChecked(), valeur);
    RafraichitGrilles();
    if (TestModifications)
        TestModifications();
}

void GrilleHebdo::BtnCheckMouseDown()
{
    AfficheLacunes = 1;
    // The refresh clears the selection as well as repainting, so looking at the gaps ends a
    // selection.
    RafraichitGrilles();
}

void GrilleHebdo::BtnCheckMouseUp()
{
    AfficheLacunes = 0;
    RafraichitGrilles();
}

void GrilleHebdo::DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int, const QRect& rectangle,
                                     bool selectionnee)
{
    // One byte per quarter-hour, one day after the other: tag 2 and column 32 (08:00) read byte 2
    // * 96 + 32 = 224.
    const bool actif = QuartActif(copie_[std::size_t(grille.Tag() * NbQuartsJour + colonne)]);
    TColor brosse;
    if (AfficheLacunes)
        brosse = actif ? clWhite : CouleurLacune;
    else if (selectionnee)
        brosse = CouleurSelection;
    else
        brosse = actif ? CouleurActif : GrilleJour::Color;
    p.fillRect(rectangle, zr8::versQColor(brosse));
}

void GrilleHebdo::GrilleMouseDown(GrilleJour& grille)
{
    // The grid has updated its own selection before this call. A left press on another day thus
    // disables the commands here and enables them again just below; a right press there selects
    // nothing and leaves them disabled.
    if (PresseGrille(grille)) // one grid at a time holds a selection
        ActiveBoutonsSelection(false);
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void GrilleHebdo::GrilleMouseMove(GrilleJour& grille, int x, int y)
{
    Status->show();
    // Past the left or right edge the label keeps its last text and place, while a drag still
    // extends the selection in the grid.
    if (x > grille.width() || x < 0)
        return;
    // x and y come without the border, which is put back to get true widget coordinates for mapTo.
    const QPoint p = grille.mapTo(this, QPoint(x + GrilleJour::Bord, y + GrilleJour::Bord));
    const GrilleJour::Selection& s = grille.SelectionCourante();
    int k;
    if (SourisEnfoncee && s.Top != -1) {
        Status->setText(zr8::versQString(TexteSelectionQuarts(s.Left, s.Right, LargeurCellule)));
        k = p.x() / LargeurCellule;
    } else {
        Status->setText(zr8::versQString(TexteQuartHeure(x)));
        k = x / (LargeurCellule + 1);
    }
    PlaceBulle(Status, p.x(), k, grille, 8);
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void GrilleHebdo::FormResize()
{
    // The page's width, as far as the editor reaches into it: a layout's margins or a scroll
    // area's frame around the editor keep the grids and their commands off the page's edge.
    int disponible = width();
    // The page's right edge in the editor's coordinates: an editor 600 wide at x = 20 in a page
    // 500 wide gets min(600, 480) = 480. mapFrom needs the page to be an ancestor, hence the test.
    if (!options_.LargeurDuPanneau && page_ && page_ != this && page_->isAncestorOf(this))
        disponible = std::min(disponible, mapFrom(page_, QPoint(page_->width(), 0)).x());
    // AjusteLargeurs keeps the present width when none fits, so resetting it first makes the
    // minimum the fallback.
    if (options_.LargeurDuPanneau)
        LargeurCellule = LargeurCelluleMin;
    AjusteLargeurs(Grille[0]->x(), disponible);
    PanelSelection->move(DroiteGrilles() - PanelSelection->width(), PanelSelection->y());
    // sizeHint depends on the cell width just chosen, so a layout must be told to ask again.
    updateGeometry();
}

QSize GrilleHebdo::sizeHint() const
{
    return QSize(DispositionHebdo.Gauche + LargeurGrilleJour(LargeurCellule) + 4, HautSelection + HauteurSelection);
}

bool GrilleHebdo::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == page_ && evenement->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(objet, evenement);
}

void GrilleHebdo::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    FormResize();
}
