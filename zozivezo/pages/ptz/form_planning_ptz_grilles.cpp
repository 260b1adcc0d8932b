// The patrol schedule page's controls and day grids: building them, the cell drawing with the
// run-start numbers, the hover texts and the cell width on resize.
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/places.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/boutons_selection.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/regles_ptz.h"

using namespace zr8;

namespace {

// Design places: day names left of the grids, the ruler above them, one 15-pixel row a day.
// Sunday has no holiday name here, and its row is too low for the two-line one the language
// tables give the other editors' LabelJour7.
constexpr int HauteurGrille = 15 + 2 * GrilleJour::Bord;
// The step from one day to the next is the grid's height plus 6, which leaves six free pixels
// between two grids.
constexpr DispositionGrilles DispositionPtz{
    .Gauche = 40, .Pas = HauteurGrille + 6, .HauteurGrille = HauteurGrille, .Dimanche = "Dim", .NommeLibelles = false};
// Derived from the same layout as the grids, so that a change of row height also moves the two
// selection panels down and they never cover the last day.
constexpr int HautSelection = DispositionPtz.Haut + NbJoursPlanning * DispositionPtz.Pas + 6;
constexpr int HauteurPanneau = 30;

using zr8::Nomme;

TQJBouton* bouton(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(150, 24);
    return b;
}

TPanel* panneau(QWidget* parent, const char* nom)
{
    auto* p = Nomme(new TPanel(parent), nom);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    return p;
}

} // namespace

void TFormPlanningPtz::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* colonne = new QVBoxLayout(contenu);
    LabelVoieNom = Nomme(new QLabel(contenu), "LabelVoieNom");
    QFont gras = LabelVoieNom->font();
    gras.setBold(true);
    LabelVoieNom->setFont(gras);
    colonne->addWidget(LabelVoieNom);
    colonne->addWidget(construitGrilles(contenu));
    colonne->addStretch(1);
    PlaceContenu(contenu);
    ButtonAjouter = bouton(PanelBoutons, "ButtonAjouter", "Ajouter");
    ButtonSuppr = bouton(PanelBoutons, "ButtonSuppr", "Supprimer");
    // Both buttons stay hidden on this page, yet they are still wired to the same handlers as
    // BtnPaint and BtnErase and still placed by PlaceGrilles.
    ButtonAjouter->hide();
    ButtonSuppr->hide();
    // Must come after construitGrilles, which through construitSelection creates BtnPaint and
    // BtnErase; before that the two pointers are not set.
    LieBoutonsSelection({ButtonAjouter, ButtonSuppr, BtnPaint, BtnErase}, true);
}

QWidget* TFormPlanningPtz::construitGrilles(QWidget* parent)
{
    zoneGrilles_ = new QWidget(parent);
    // The panels are placed by hand, so the outer layout learns of their room only from this
    // height: two panels of 30 and 4 between them, 64 pixels below HautSelection.
    zoneGrilles_->setMinimumHeight(HautSelection + 2 * HauteurPanneau + 4);
    zoneGrilles_->installEventFilter(this);
    CreeGrilles(zoneGrilles_, DispositionPtz);
    Status = BulleGrilles(zoneGrilles_, "Status");
    Preset = BulleGrilles(zoneGrilles_, "Preset");
    construitSelection(zoneGrilles_);
    return zoneGrilles_;
}

void TFormPlanningPtz::construitSelection(QWidget* parent)
{
    PanelSelection = panneau(parent, "PanelSelection");
    LabelNbImage = Nomme(new QLabel(QString::fromUtf8("Preset ou ronde"), PanelSelection), "LabelNbImage");
    NbImage = Nomme(new QComboBox(PanelSelection), "NbImage");
    // The list is still empty when the panel's width is taken from its size hint below; room for
    // ten characters is reserved in its place.
    NbImage->setMinimumContentsLength(10);
    auto* ligne = new QHBoxLayout(PanelSelection);
    ligne->setContentsMargins(2, 2, 2, 2);
    ligne->addWidget(LabelNbImage);
    ligne->addWidget(NbImage);
    // The x of 0 is provisional: PlaceGrilles moves the panel to the right edge of the grids and
    // keeps its y.
    PanelSelection->setGeometry(0, HautSelection, PanelSelection->sizeHint().width(), HauteurPanneau);

    const BarreSelection barre = CreeBarreSelection(parent, "PanelSelection2", "LabelAppliquer",
                                                    HautSelection + HauteurPanneau + 4, std::nullopt);
    PanelSelection2 = barre.Panneau;
    LabelAppliquer = barre.Libelle;
    cbTousJours = barre.TousJours;
    BtnPaint = barre.Ajoute;
    BtnErase = barre.Retire;
    BtnCheck = barre.Lacunes;
}

void TFormPlanningPtz::DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int, const QRect& r,
                                          bool selectionnee)
{
    p.fillRect(r, versQColor(CouleurCellulePtz(edition_, grille.Tag(), colonne, selectionnee, AfficheLacunes != 0)));
    // Painting is what turns the buttons on, so they follow the selection without a handler of
    // their own. The gap view does not show the selection and leaves them alone.
    if (selectionnee && !AfficheLacunes)
        ActiveBoutonsSelection(true);
}

// The run-start numbers, written after the cells so that a number may pass its cell's width.
void TFormPlanningPtz::DessineDessusJour(GrilleJour& grille, QPainter& p)
{
    if (AfficheLacunes)
        return;
    const int jour = grille.Tag();
    QFont police("Arial");
    police.setPixelSize(9);
    p.setFont(police);
    p.setPen(Qt::black);
    for (int q = 0; q < NbQuartsJour; ++q) {
        // The week is one flat array, day after day: quarter 0 of day 1 sits at index
        // NbQuartsJour.
        const uint8_t v = edition_[std::size_t(jour * NbQuartsJour + q)];
        // Only the first cell of a run gets a number: the values 3, 3, 3, 20 give "3" on the first
        // cell and "4", for round 4, on the fourth.
        if (v == 0 || !DebutSeriePtz(edition_, jour, q))
            continue;
        const QRect r = grille.RectangleCellule(q);
        // The text may run over four cells, since a narrow cell cannot hold two digits.
        p.drawText(QRect(r.left(), r.top(), 4 * r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop,
                   versQString(TexteDebutSerie(v)));
    }
}

void TFormPlanningPtz::AfficheInfoCellulePlanningPtz(GrilleJour& grille, int x, int y)
{
    Status->show();
    // While a button is held, Qt keeps sending moves to the grid where it was pressed, so x can
    // lie outside it.
    if (x < 0 || x > grille.width())
        return;
    const GrilleJour::Selection& s = grille.SelectionCourante();
    // Cells follow each other at their width plus one pixel: with a width of 8, x = 20 gives 20 /
    // 9, column 2.
    const int colonne = x / (LargeurCellule + 1);
    // During a drag the bubble tells the selected range; a Top of -1 means that there is no
    // selection, and the hour under the mouse is shown instead.
    if (SourisEnfoncee && s.Top != -1) {
        Status->setText(versQString(TexteSelectionQuarts(s.Left, s.Right, LargeurCellule)));
    } else {
        Status->setText(versQString(TexteHeureColonnePtz(x)));
        if (y >= 0 && y <= 16) {
            // At the right edge the division can give a column past the last one; without the
            // limit the read would fall into the next day, or beyond the array on the last day.
            const uint8_t v = edition_[std::size_t(grille.Tag() * NbQuartsJour + std::min(colonne, NbQuartsJour - 1))];
            if (v != 0 && v <= NbImage->count())
                Preset->setText(NbImage->itemText(v - 1));
            Preset->setVisible(v != 0);
        }
    }
    // Turns the mouse position in the grid into one in the area that holds the bubbles.
    const int px = grille.x() + GrilleJour::Bord + x;
    PlaceBulle(Status, px, colonne, grille, 8);
    Preset->adjustSize();
    Preset->move(Status->x(), grille.y() + 30);
    Preset->raise();
}

void TFormPlanningPtz::PlaceGrilles()
{
    // A resize or move event may arrive before the grids exist.
    if (!Grille[0] || !zoneGrilles_)
        return; // still being built
    ButtonAjouter->move(ButtonAjouter->x(), ButtonOk->y());
    ButtonSuppr->move(ButtonSuppr->x(), ButtonOk->y());
    // Measured in page coordinates, because it is used together with the page's own width.
    const int gauche = Grille[0]->mapTo(this, QPoint(0, 0)).x();
    if (AjusteLargeurs(gauche, width()))
        setWindowTitle(QStringLiteral("Largeur cellule %1, Largeur Form %2").arg(LargeurCellule).arg(width()));
    const int droite = DroiteGrilles();
    for (TPanel* p : {PanelSelection, PanelSelection2})
        p->move(droite - p->width(), p->y());
    zoneGrilles_->setMinimumWidth(droite + 4);
}
