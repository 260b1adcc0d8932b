// The patrol schedule page's controls and day grids: building them, the cell drawing with the
// run-start numbers, the hover texts and the cell width on resize.
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/places.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/regles_ptz.h"

using namespace zr8;

namespace {

// Design places: day names left of the grids, the ruler above them, one 15-pixel row a day.
constexpr int GaucheGrilles = 40;
constexpr int HautGrilles = EnteteHeures::Hauteur + 4;
constexpr int HauteurGrille = 15 + 2 * GrilleJour::Bord;
constexpr int PasGrilles = HauteurGrille + 6;
constexpr int HautSelection = HautGrilles + NbJoursPlanning * PasGrilles + 6;
constexpr int HauteurPanneau = 30;
constexpr TColor CouleurBulle = 8454143; // RGB (255, 255, 128)

const char* const JoursSemaine[NbJoursPlanning] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};

using zr8::Nomme;

QLabel* bulle(QWidget* parent, const char* nom)
{
    auto* l = Nomme(new QLabel(parent), nom);
    l->setAttribute(Qt::WA_TransparentForMouseEvents); // the grid under it keeps the mouse
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, versQColor(CouleurBulle));
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    l->hide();
    return l;
}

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
    ButtonAjouter->hide();
    ButtonSuppr->hide();
}

QWidget* TFormPlanningPtz::construitGrilles(QWidget* parent)
{
    zoneGrilles_ = new QWidget(parent);
    zoneGrilles_->setMinimumHeight(HautSelection + 2 * HauteurPanneau + 4);
    zoneGrilles_->installEventFilter(this);
    Entete = Nomme(new EnteteHeures(zoneGrilles_), "Entete");
    Entete->move(GaucheGrilles, 0);
    for (int d = 0; d < NbJoursPlanning; ++d) {
        const int haut = HautGrilles + d * PasGrilles;
        auto* jour = new QLabel(QString::fromUtf8(JoursSemaine[d]), zoneGrilles_);
        jour->setGeometry(0, haut, GaucheGrilles - 4, HauteurGrille);
        auto* g = new GrilleJour(d, zoneGrilles_);
        g->setObjectName(QStringLiteral("Grille%1").arg(d + 1));
        g->setGeometry(GaucheGrilles, haut, g->width(), HauteurGrille);
        g->OnDrawCell = [this](GrilleJour& grille, QPainter& p, int c, int, const QRect& r, bool s) {
            DessineCellulePlanningPtz(grille, p, c, r, s);
        };
        g->OnDrawOver = [this](GrilleJour& grille, QPainter& p) { dessineDebuts(grille, p); };
        g->OnMouseDown = [this](GrilleJour& grille, Qt::MouseButton) { GrilleMouseDown(grille); };
        g->OnMouseMove = [this](GrilleJour& grille, int x, int y) { AfficheInfoCellulePlanningPtz(grille, x, y); };
        g->OnMouseUp = [this](GrilleJour& grille) { GrilleMouseUp(grille); };
        Grille[std::size_t(d)] = g;
    }
    Status = bulle(zoneGrilles_, "Status");
    Preset = bulle(zoneGrilles_, "Preset");
    construitSelection(zoneGrilles_);
    return zoneGrilles_;
}

void TFormPlanningPtz::construitSelection(QWidget* parent)
{
    PanelSelection = panneau(parent, "PanelSelection");
    LabelNbImage = Nomme(new QLabel(QString::fromUtf8("Preset ou ronde"), PanelSelection), "LabelNbImage");
    NbImage = Nomme(new QComboBox(PanelSelection), "NbImage");
    NbImage->setMinimumContentsLength(10);
    auto* ligne = new QHBoxLayout(PanelSelection);
    ligne->setContentsMargins(2, 2, 2, 2);
    ligne->addWidget(LabelNbImage);
    ligne->addWidget(NbImage);
    PanelSelection->setGeometry(0, HautSelection, PanelSelection->sizeHint().width(), HauteurPanneau);

    PanelSelection2 = panneau(parent, "PanelSelection2");
    PanelSelection2->SetParentColor(true);
    LabelAppliquer = Nomme(new QLabel(QString::fromUtf8("Appliquer à la sélection:"), PanelSelection2), "LabelAppliquer");
    cbTousJours = Nomme(new QCheckBox(QString::fromUtf8("Tous les jours"), PanelSelection2), "cbTousJours");
    BtnPaint = bouton(PanelSelection2, "BtnPaint", "Ajouter la sélection");
    BtnErase = bouton(PanelSelection2, "BtnErase", "Supprimer la sélection");
    BtnCheck = bouton(PanelSelection2, "BtnCheck", "Non surveillé");
    auto* ligne2 = new QHBoxLayout(PanelSelection2);
    ligne2->setContentsMargins(2, 2, 2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelAppliquer, cbTousJours, BtnPaint, BtnErase, BtnCheck})
        ligne2->addWidget(w);
    PanelSelection2->setGeometry(0, HautSelection + HauteurPanneau + 4, PanelSelection2->sizeHint().width(),
                                 HauteurPanneau);
    PopupMenuGrid = Nomme(new QMenu(this), "PopupMenuGrid");
    MenuGridAjouter = Nomme(PopupMenuGrid->addAction("Ajouter"), "MenuGridAjouter");
    MenuGridSupprimer = Nomme(PopupMenuGrid->addAction("Supprimer"), "MenuGridSupprimer");
}

void TFormPlanningPtz::DessineCellulePlanningPtz(GrilleJour& grille, QPainter& p, int colonne, const QRect& r,
                                                 bool selectionnee)
{
    p.fillRect(r, versQColor(CouleurCellulePtz(edition_, grille.Tag(), colonne, selectionnee, AfficheLacunes != 0)));
    if (selectionnee && !AfficheLacunes)
        ActiveBoutonsSelectionPtz(true);
}

// The run-start numbers, written after the cells so that a number may pass its cell's width.
void TFormPlanningPtz::dessineDebuts(GrilleJour& grille, QPainter& p)
{
    if (AfficheLacunes)
        return;
    const int jour = grille.Tag();
    QFont police("Arial");
    police.setPixelSize(9);
    p.setFont(police);
    p.setPen(Qt::black);
    for (int q = 0; q < NbQuartsJour; ++q) {
        const uint8_t v = edition_[std::size_t(jour * NbQuartsJour + q)];
        if (v == 0 || !DebutSeriePtz(edition_, jour, q))
            continue;
        const QRect r = grille.RectangleCellule(q);
        p.drawText(QRect(r.left(), r.top(), 4 * r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop,
                   versQString(TexteDebutSerie(v)));
    }
}

void TFormPlanningPtz::AfficheInfoCellulePlanningPtz(GrilleJour& grille, int x, int y)
{
    Status->show();
    if (x < 0 || x > grille.width())
        return;
    const GrilleJour::Selection& s = grille.SelectionCourante();
    const int colonne = x / (LargeurCellule + 1);
    if (SourisEnfoncee && s.Top != -1) {
        Status->setText(versQString(TexteSelectionQuarts(s.Left, s.Right, LargeurCellule)));
    } else {
        Status->setText(versQString(TexteHeureColonnePtz(x)));
        if (y >= 0 && y <= 16) {
            const uint8_t v = edition_[std::size_t(grille.Tag() * NbQuartsJour + std::min(colonne, NbQuartsJour - 1))];
            if (v != 0 && v <= NbImage->count())
                Preset->setText(NbImage->itemText(v - 1));
            Preset->setVisible(v != 0);
        }
    }
    const int px = grille.x() + GrilleJour::Bord + x;
    Status->adjustSize();
    Status->move(GaucheStatus(px, colonne, Status->width()), grille.y() + 8);
    Status->raise();
    Preset->adjustSize();
    Preset->move(Status->x(), grille.y() + 30);
    Preset->raise();
}

void TFormPlanningPtz::PlaceGrilles()
{
    if (!Grille[0] || !zoneGrilles_)
        return; // still being built
    ButtonAjouter->move(ButtonAjouter->x(), ButtonOk->y());
    ButtonSuppr->move(ButtonSuppr->x(), ButtonOk->y());
    const int gauche = Grille[0]->mapTo(this, QPoint(0, 0)).x();
    if (const auto w = LargeurCelluleQuiTient(gauche, width())) {
        LargeurCellule = *w;
        setWindowTitle(QStringLiteral("Largeur cellule %1, Largeur Form %2").arg(*w).arg(width()));
    }
    Entete->FixeDefaultColWidth(LargeurHeure(LargeurCellule));
    Entete->resize(LargeurGrilleJour(LargeurCellule), EnteteHeures::Hauteur);
    for (GrilleJour* g : Grille) {
        g->resize(Entete->width(), g->height());
        g->FixeDefaultColWidth(LargeurCellule);
    }
    const int droite = Grille[0]->x() + Grille[0]->width();
    for (TPanel* p : {PanelSelection, PanelSelection2})
        p->move(droite - p->width(), p->y());
    zoneGrilles_->setMinimumWidth(droite + 4);
}
