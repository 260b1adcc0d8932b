/*
 * Builds the day grids under their ruler and holds what the schedule editors share about them: the
 * name of the grid pressed last, whether the mouse is down, and whether the selection buttons are
 * enabled. CreeGrilles must run first, since the menu, the sizing and the selection methods use
 * the grids it stores. Grid events are passed to virtual methods, through which an editor draws
 * and reacts. The free functions at the end make and place the label that follows the pointer.
 */
#include "zozivezo/pages/grilles_semaine.h"

#include <QLabel>
#include <QMenu>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"

namespace {

constexpr TColor CouleurBulleGrilles = 8454143; // RGB (255, 255, 128)
const char* const JoursGrilles[NbJoursPlanning - 1] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};

} // namespace

void GrillesSemaine::CreeGrilles(QWidget* parent, const DispositionGrilles& d)
{
    Entete = zr8::Nomme(new EnteteHeures(parent), "Entete");
    Entete->move(d.Gauche, 0);
    for (int j = 0; j < NbJoursPlanning; ++j) {
        const int haut = d.Haut + j * d.Pas;
        auto* g = new GrilleJour(d.PremierTag + j, parent, d.NbLignes, d.HauteurLigne);
        // These names, Grille1 to Grille7, are the keys that GrilleCourante and GrilleNommee work
        // with.
        g->setObjectName(QStringLiteral("Grille%1").arg(j + 1));
        g->setGeometry(d.Gauche, haut, g->width(), d.HauteurGrille ? d.HauteurGrille : g->height());
        const char* nom = j + 1 < NbJoursPlanning ? JoursGrilles[j] : d.Dimanche;
        auto* libelle = new QLabel(QString::fromUtf8(nom), parent);
        if (d.NommeLibelles)
            libelle->setObjectName(QStringLiteral("LabelJour%1").arg(j + 1));
        const int hauteur = d.HauteurLibelle ? d.HauteurLibelle : g->height();
        // The label is centred on its grid: 26 pixels high beside a 14-pixel grid, it starts (26 -
        // 14) / 2 = 6 above it.
        libelle->setGeometry(0, haut - (hauteur - g->height()) / 2, d.Gauche - 4, hauteur);
        libelle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The handlers hold `this`, so this object must exist as long as the grids can send
        // events.
        g->OnDrawCell = [this](GrilleJour& grille, QPainter& p, int c, int l, const QRect& r, bool s) {
            DessineCelluleJour(grille, p, c, l, r, s);
        };
        g->OnDrawOver = [this](GrilleJour& grille, QPainter& p) { DessineDessusJour(grille, p); };
        g->OnMouseDown = [this](GrilleJour& grille, Qt::MouseButton) { GrilleMouseDown(grille); };
        g->OnMouseMove = [this](GrilleJour& grille, int x, int y) { GrilleMouseMove(grille, x, y); };
        g->OnMouseUp = [this](GrilleJour& grille) { GrilleMouseUp(grille); };
        LabelJour[std::size_t(j)] = libelle;
        Grille[std::size_t(j)] = g;
    }
}

void GrillesSemaine::CreeMenuGrilles(QWidget* proprietaire, std::function<void()> ajoute,
                                     std::function<void()> supprime)
{
    PopupMenuGrid = zr8::Nomme(new QMenu(proprietaire), "PopupMenuGrid");
    MenuGridAjouter = zr8::Nomme(PopupMenuGrid->addAction(QStringLiteral("Ajouter")), "MenuGridAjouter");
    MenuGridSupprimer = zr8::Nomme(PopupMenuGrid->addAction(QStringLiteral("Supprimer")), "MenuGridSupprimer");
    // `proprietaire` is the context object: once it is destroyed, Qt drops the connection and the
    // command is no longer called.
    QObject::connect(MenuGridAjouter, &QAction::triggered, proprietaire, std::move(ajoute));
    QObject::connect(MenuGridSupprimer, &QAction::triggered, proprietaire, std::move(supprime));
    for (GrilleJour* g : Grille) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(g, &QWidget::customContextMenuRequested, proprietaire,
                         [menu = PopupMenuGrid, g](const QPoint& point) { menu->popup(g->mapToGlobal(point)); });
    }
}

void GrillesSemaine::LieBoutonsSelection(std::vector<TQJBouton*> boutons, bool actifs)
{
    // Records the state without touching the buttons: `actifs` must match how they stand, or a
    // later request to enable them may be skipped.
    boutonsSelection_ = std::move(boutons);
    boutonsActifs_ = actifs;
}

void GrillesSemaine::ActiveBoutonsSelection(bool actifs)
{
    // Mouse moves repeat this request during a drag, so a second enable returns at once; a disable
    // is carried out each time.
    if (actifs && boutonsActifs_)
        return;
    for (TQJBouton* b : boutonsSelection_)
        if (b)
            b->SetEnabled(actifs);
    boutonsActifs_ = actifs;
}

GrilleJour* GrillesSemaine::GrilleNommee(const QString& nom) const
{
    for (GrilleJour* g : Grille)
        if (g && g->objectName() == nom)
            return g;
    return nullptr;
}

GrilleJour* GrillesSemaine::GrilleSelectionnee() const
{
    if (GrilleCourante.isEmpty())
        return nullptr;
    GrilleJour* g = GrilleNommee(GrilleCourante);
    // GrilleCourante keeps its name after the selection is cleared, so the range has to be checked
    // too.
    return g && g->SelectionCourante().Top != -1 ? g : nullptr;
}

bool GrillesSemaine::PresseGrille(GrilleJour& grille)
{
    bool effacee = false;
    // Pressing Grille3 after Grille2 clears Grille2 and returns true; pressing the same grid again
    // clears nothing here and returns false.
    if (!GrilleCourante.isEmpty() && GrilleCourante != grille.objectName())
        if (GrilleJour* avant = GrilleNommee(GrilleCourante)) {
            avant->EffaceSelection();
            effacee = true;
        }
    GrilleCourante = grille.objectName();
    SourisEnfoncee = 1;
    return effacee;
}

void GrillesSemaine::GrilleMouseUp(GrilleJour& grille)
{
    SourisEnfoncee = 0;
    grille.update();
}

void GrillesSemaine::RepeintGrilles()
{
    for (GrilleJour* g : Grille)
        g->update();
}

void GrillesSemaine::EffaceSelections()
{
    for (GrilleJour* g : Grille)
        g->EffaceSelection();
    ActiveBoutonsSelection(false);
}

bool GrillesSemaine::AjusteLargeurs(int gauche, int droite)
{
    const auto largeur = LargeurCelluleQuiTient(gauche, droite);
    // With no fitting width the current one stays, and is still applied below.
    if (largeur)
        LargeurCellule = *largeur;
    Entete->FixeDefaultColWidth(LargeurHeure(LargeurCellule));
    Entete->resize(LargeurGrilleJour(LargeurCellule), EnteteHeures::Hauteur);
    for (GrilleJour* g : Grille) {
        // Same width as the ruler, so that both end at the same right edge.
        g->resize(Entete->width(), g->height());
        g->FixeDefaultColWidth(LargeurCellule);
    }
    return largeur.has_value();
}

int GrillesSemaine::DroiteGrilles() const { return Grille[0]->x() + Grille[0]->width(); }

QLabel* BulleGrilles(QWidget* parent, const char* nom)
{
    auto* l = zr8::Nomme(new QLabel(parent), nom);
    // Otherwise the label, once under the pointer, would take the mouse from the grid, whose leave
    // handler may hide it, and it would flicker.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, zr8::versQColor(CouleurBulleGrilles));
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    l->hide();
    return l;
}

void PlaceBulle(QLabel* bulle, int x, int k, const GrilleJour& grille, int decalage)
{
    // The size for the new text is needed first, as the label's width goes into its position.
    bulle->adjustSize();
    bulle->move(GaucheStatus(x, k, bulle->width()), grille.y() + decalage);
    bulle->raise();
}
