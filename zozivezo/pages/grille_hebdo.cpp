#include "zozivezo/pages/grille_hebdo.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <cstring>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/boutons_selection.h"
#include "zozivezo/pages/grille_jour.h"
#include "zozivezo/skin/panneau.h"

namespace {

// Design places: the day labels left of the grids, the ruler above them, the grids stacked
// 12 pixels apart, the selection commands below them.
constexpr int GaucheGrilles = 64;
constexpr int HautGrilles = EnteteHeures::Hauteur + 4;
constexpr int PasGrilles = GrilleJour::Hauteur + 12;
constexpr int HautSelection = HautGrilles + 7 * PasGrilles;
constexpr int HauteurSelection = 30;

const char* const JoursSemaine[NbJoursPlanning] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim Férié"};

} // namespace

GrilleHebdo::GrilleHebdo(QWidget* page, const OptionsGrilleHebdo& options, QWidget* parent)
    : QWidget(parent), page_(page), options_(options)
{
    setMinimumHeight(HautSelection + HauteurSelection);
    creeGrilles();
    creeSelection();
    Status = new QLabel(QStringLiteral("Status"), this);
    Status->setObjectName("Status");
    Status->setAutoFillBackground(true);
    QPalette palette = Status->palette();
    palette.setColor(QPalette::Window, zr8::versQColor(CouleurStatus));
    palette.setColor(QPalette::WindowText, Qt::black);
    Status->setPalette(palette);
    Status->adjustSize();
    Status->hide();
    if (options_.BoutonsCaches)
        creeBoutonsCaches();
    if (options_.DesactiveALaCreation)
        ActiveBoutonsSelection(false);
    if (page_ && page_ != this && !options_.LargeurDuPanneau)
        page_->installEventFilter(this);
    if (!options_.ToujoursVisible)
        hide();
    FormResize();
}

void GrilleHebdo::creeGrilles()
{
    Entete = new EnteteHeures(this);
    Entete->setObjectName("Entete");
    Entete->move(GaucheGrilles, 0);
    for (int d = 0; d < NbJoursPlanning; ++d) {
        const int haut = HautGrilles + d * PasGrilles;
        LabelJour[d] = new QLabel(QString::fromUtf8(JoursSemaine[d]), this);
        LabelJour[d]->setObjectName(QStringLiteral("LabelJour%1").arg(d + 1));
        // Centred on its grid with room for two lines: the last row reads "Dim" over the holidays.
        const int marge = (PasGrilles - GrilleJour::Hauteur) / 2;
        LabelJour[d]->setGeometry(0, haut - marge, GaucheGrilles - 4, PasGrilles);
        LabelJour[d]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        GrilleJour* g = new GrilleJour(d, this);
        g->setObjectName(QStringLiteral("Grille%1").arg(d + 1));
        g->move(GaucheGrilles, haut);
        g->OnDrawCell = [this](GrilleJour& grille, QPainter& p, int c, int, const QRect& r, bool s) {
            dessineCellule(grille, p, c, r, s);
        };
        g->OnMouseDown = [this](GrilleJour& grille, Qt::MouseButton) { GrilleMouseDown(grille); };
        g->OnMouseMove = [this](GrilleJour& grille, int x, int y) { GrilleMouseMove(grille, x, y); };
        g->OnMouseUp = [this](GrilleJour& grille) { GrilleMouseUp(grille); };
        // Hover: the label shows while the pointer is over a day grid.
        g->OnMouseEnter = [this](GrilleJour&) { Status->show(); };
        g->OnMouseLeave = [this](GrilleJour&) { Status->hide(); };
        Grille[d] = g;
    }
}

void GrilleHebdo::creeSelection()
{
    PanelSelection = new TPanel(this);
    PanelSelection->setObjectName("PanelSelection");
    PanelSelection->SetBevelOuter(bvNone);
    PanelSelection->SetParentColor(true);
    LabelAppliquer = new QLabel(QStringLiteral("Appliquer à la sélection:"), PanelSelection);
    cbTousJours = new QCheckBox(QStringLiteral("Tous les jours"), PanelSelection);
    cbTousJours->setObjectName("cbTousJours");
    BtnPaint = BoutonSelection(PanelSelection, "BtnPaint", QStringLiteral("Ajouter la sélection"),
                               ImageBoutonSelection(CouleurActif, CouleurActif));
    BtnErase = BoutonSelection(PanelSelection, "BtnErase", QStringLiteral("Supprimer la sélection"),
                               ImageBoutonSelection(GrilleJour::Color, GrilleJour::Color));
    BtnCheck = BoutonSelection(PanelSelection, "BtnCheck", QString(), ImageBoutonSelection(clWhite, CouleurLacune));
    auto* ligne = new QHBoxLayout(PanelSelection);
    ligne->setContentsMargins(2, 2, 2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelAppliquer, cbTousJours, BtnPaint, BtnErase, BtnCheck})
        ligne->addWidget(w);
    PanelSelection->setGeometry(0, HautSelection, PanelSelection->sizeHint().width(), HauteurSelection);
    BtnPaint->OnClick = [this](QObject*) { ButtonAjouterClick(); };
    BtnErase->OnClick = [this](QObject*) { ButtonSupprClick(); };
    BtnCheck->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseDown(); };
    BtnCheck->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseUp(); };
    if (options_.MenuGrilles) {
        PopupMenuGrid = new QMenu(this);
        MenuGridAjouter = PopupMenuGrid->addAction(QStringLiteral("Ajouter"), [this] { ButtonAjouterClick(); });
        MenuGridSupprimer = PopupMenuGrid->addAction(QStringLiteral("Supprimer"), [this] { ButtonSupprClick(); });
        for (GrilleJour* g : Grille) {
            g->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(g, &QWidget::customContextMenuRequested, this,
                    [this, g](const QPoint& point) { PopupMenuGrid->popup(g->mapToGlobal(point)); });
        }
    }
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

GrilleJour* GrilleHebdo::grilleNommee(const QString& nom) const
{
    return dynamic_cast<GrilleJour*>(findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly));
}

void GrilleHebdo::RafraichitGrilles()
{
    ActiveBoutonsSelection(false);
    for (int n = 1; n <= NbJoursPlanning; ++n)
        if (GrilleJour* g = grilleNommee(QStringLiteral("Grille%1").arg(n)))
            g->EffaceSelection();
}

void GrilleHebdo::EffaceSelectionGrille(const QString& nom)
{
    if (GrilleCourante.isEmpty())
        return;
    ActiveBoutonsSelection(false);
    for (GrilleJour* g : Grille)
        if (g->objectName() == nom)
            g->EffaceSelection();
}

void GrilleHebdo::ActiveBoutonsSelection(bool actifs)
{
    if (actifs && boutonsActifs_)
        return;
    for (TQJBouton* b : {BtnPaint, BtnErase, ButtonAjouter, ButtonSuppr})
        if (b)
            b->SetEnabled(actifs);
    boutonsActifs_ = actifs;
}

std::string GrilleHebdo::TexteQuartHeure(int x) const { return ::TexteQuartHeure(x, LargeurCellule); }

void GrilleHebdo::appliqueSelection(uint8_t valeur)
{
    if (GrilleCourante.isEmpty())
        return;
    const GrilleJour* g = grilleNommee(GrilleCourante);
    if (!g || g->SelectionCourante().Top == -1)
        return;
    const GrilleJour::Selection& s = g->SelectionCourante();
    AppliqueSelection(copie_, g->Tag(), s.Left, s.Right, cbTousJours->isChecked(), valeur);
    RafraichitGrilles();
    if (TestModifications)
        TestModifications();
}

void GrilleHebdo::BtnCheckMouseDown()
{
    AfficheLacunes = 1;
    RafraichitGrilles();
}

void GrilleHebdo::BtnCheckMouseUp()
{
    AfficheLacunes = 0;
    RafraichitGrilles();
}

void GrilleHebdo::dessineCellule(GrilleJour& grille, QPainter& p, int colonne, const QRect& rectangle,
                                 bool selectionnee)
{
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
    if (GrilleCourante != grille.objectName())
        EffaceSelectionGrille(GrilleCourante); // one grid at a time holds a selection
    GrilleCourante = grille.objectName();
    SourisEnfoncee = 1;
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void GrilleHebdo::GrilleMouseUp(GrilleJour& grille)
{
    SourisEnfoncee = 0;
    grille.update();
}

void GrilleHebdo::GrilleMouseMove(GrilleJour& grille, int x, int y)
{
    Status->show();
    if (x > grille.width() || x < 0)
        return;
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
    Status->adjustSize();
    Status->move(GaucheStatus(p.x(), k, Status->width()), grille.y() + 8);
    Status->raise();
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void GrilleHebdo::FormResize()
{
    const int disponible = options_.LargeurDuPanneau || !page_ ? width() : page_->width();
    if (options_.LargeurDuPanneau)
        LargeurCellule = LargeurCelluleMin;
    if (const auto w = LargeurCelluleQuiTient(Grille[0]->x(), disponible))
        LargeurCellule = *w;
    Entete->FixeDefaultColWidth(LargeurHeure(LargeurCellule));
    Entete->resize(LargeurGrilleJour(LargeurCellule), EnteteHeures::Hauteur);
    for (int n = 1; n <= NbJoursPlanning; ++n)
        if (GrilleJour* g = grilleNommee(QStringLiteral("Grille%1").arg(n))) {
            g->resize(Entete->width(), g->height());
            g->FixeDefaultColWidth(LargeurCellule);
        }
    PanelSelection->move(Grille[0]->x() + Grille[0]->width() - PanelSelection->width(), PanelSelection->y());
    updateGeometry();
}

QSize GrilleHebdo::sizeHint() const
{
    return QSize(GaucheGrilles + LargeurGrilleJour(LargeurCellule) + 4, HautSelection + HauteurSelection);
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
    if (options_.LargeurDuPanneau || !page_)
        FormResize();
}
