/*
 * Shapes the main window for the current mosaic and serves as the surface through which code such
 * as ChoisitMosaique reaches its widgets. LayoutPanes turns the mosaic code and the size of the
 * pane area into panel rectangles, then AjusteTailleVoie fits the picture, video panel, title and
 * sound icons inside each pane. The same sizing runs again after a resize, a change of the size
 * boxes or a tick of the size timer. Widgets are found by name and slot number, counted from 1,
 * while pane indexes count from 0. Pane records are read under the pane's critical section.
 */
#include "viewer/shell/arbre/mosaiques_lecteur.h"

#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QAction>
#include <QPainter>
#include <QToolButton>
#include <climits>
#include <cstdlib>

#include "platform/qt/texte_qt.h"
#include "viewer/panes/disposition_mosaique.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/taille_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/arbre/qualite_optimale.h"

namespace {

constexpr int ColonnesBoutons = 6;
constexpr QSize TailleIcone(30, 22);

// The picture of a mosaic button: the mosaic's own panes drawn small.
QIcon IconeMosaique(int code)
{
    QPixmap dessin(TailleIcone);
    dessin.fill(Qt::black);
    ZoneMosaique zone{TailleIcone.width(), TailleIcone.height(), 0, {}};
    // Some layouts depend on the monitors, so the 30 by 22 icon is described as two monitors of 15
    // by 22.
    zone.Ecrans.NbEcrans = 2;
    zone.Ecrans.Ecrans[0] = zone.Ecrans.Ecrans[1] = {0, 0, TailleIcone.width() / 2, TailleIcone.height()};
    QPainter peintre(&dessin);
    peintre.setPen(Qt::white);
    peintre.setBrush(QColor(0x40, 0x60, 0x90));
    for (const PlacePanneau& p : GeometrieMosaique(code, zone)) {
        const RectanglePanneau& r = p.Rectangle;
        // A one-pixel pen draws one pixel beyond the given width and height; taking 1 off keeps
        // the outline inside the pane, so a width of 10 covers pixels 0 to 9.
        peintre.drawRect(r.Left, r.Top, r.Width - 1, r.Height - 1);
    }
    return QIcon(dessin);
}

// A number typed in a box, as the original's conversion reads it: digits after an optional
// sign, saturated to 32 bits; 0 when there are none.
int LitNombre(const QString& texte)
{
    // The Latin-1 copy lives until the end of this statement, long enough for strtol. "12ab" gives
    // 12 and "ab" gives 0. The clamp matters where long is wider than int.
    const long n = std::strtol(texte.trimmed().toLatin1().constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

void BarresDefilement(QScrollArea& boite, bool montrer)
{
    const Qt::ScrollBarPolicy politique = montrer ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    boite.setHorizontalScrollBarPolicy(politique);
    boite.setVerticalScrollBarPolicy(politique);
}

// The video panel of a pane shown on it, sized as the pane's state asks.
void AjustePanneauVideo(TQJDirectX2& panneau, QScrollArea& boite, const TaillePanneauVideo& t)
{
    switch (t.Genre) {
    // Returns before the scroll bars or the geometry are touched.
    case TaillePanneauVideo::Inchange: return;
    case TaillePanneauVideo::TailleVideo: {
        // The video keeps its own size here, which may exceed the pane, so scrolling is allowed.
        BarresDefilement(boite, true);
        int32_t largeur = 0, hauteur = 0;
        panneau.GetSize(&largeur, &hauteur);
        panneau.setGeometry(t.Left, t.Top, largeur, hauteur);
        return;
    }
    case TaillePanneauVideo::Ajuste:
        BarresDefilement(boite, false);
        panneau.setGeometry(t.Left, t.Top, t.Width, t.Height);
        panneau.AspectRatio(t.AspectRatio);
        return;
    }
}

void AjusteImage(TImageVoie& image, const TailleImage& t)
{
    // Sets the two flags first, then the geometry; a position or size that the computation left
    // empty keeps the widget's present value.
    image.Stretch = t.Stretch;
    image.AutoSize = t.AutoSize;
    const QRect g = image.geometry();
    QSize taille(t.Width.value_or(g.width()), t.Height.value_or(g.height()));
    // With AutoSize the picture's own size wins over the computed one. Without a picture there is
    // no such size, so the computed or present one stays.
    if (t.AutoSize && !image.Picture().isNull())
        taille = image.TaillePropre();
    image.setGeometry(t.Left.value_or(g.x()), t.Top.value_or(g.y()), taille.width(), taille.height());
}

// The pane's video panel is its visible surface and holds a running H.264 graph.
bool SurPanneauVideo(const FicheVoie& v, int voie, const TQJDirectX2& panneau)
{
    // Reads the pane's record, so it is called with the pane's critical section held. A JPEG
    // stream rules the video panel out in live mode only; in playback FluxJpeg is ignored.
    return Visu().Mots.ModeDirectX && v.CodecDirect == 2 && !(v.FluxJpeg && Lecteur().ModeLive) &&
           Graphes().GrapheCree[static_cast<std::size_t>(voie)] && panneau.Tag == 1;
}

} // namespace

// The window is the QObject parent and so deletes this object with itself. FixeSurface comes last,
// so that other code gets the surface only when its buttons and connections exist.
MosaiquesLecteur::MosaiquesLecteur(QMainWindow& fenetre, ControlesLecteur& c)
    : QObject(&fenetre), fenetre_(fenetre), c_(c)
{
    CreeBoutons();
    CreeMenuVoies();
    // The pane area's resizes arrive through eventFilter, which lays the panes out again.
    c_.ZoneVoies->installEventFilter(this);
    connect(c_.TimerInitTaille, &QTimer::timeout, this, [this] { TimerInitTailleTimer(); });
    connect(c_.FlagMasquerBandeaux, &QCheckBox::toggled, this, [this] { FlagMasquerBandeauxClick(); });
    connect(c_.CaseAjuster, &QCheckBox::toggled, this, [this] {
        for (int voie = 0; voie < NombreVoiesEcran; ++voie)
            AjusteTailleVoie(voie);
    });
    connect(c_.CaseTailleReelle, &QCheckBox::toggled, this, [this](bool coche) {
        // The state is written before the panes are sized, and is kept in Live() as well as in the
        // check box.
        Live().TailleReelle = coche ? 1 : 0;
        for (int voie = 0; voie < NombreVoiesEcran; ++voie)
            AjusteTailleVoie(voie);
    });
    FixeSurface(this);
}

MosaiquesLecteur::~MosaiquesLecteur()
{
    // Only withdraws itself: a surface registered later by another object stays in place.
    if (Surface() == this)
        FixeSurface(nullptr);
}

void MosaiquesLecteur::CreeBoutons()
{
    auto* grille = new QWidget(c_.PanelMosaiques);
    grille->setObjectName("GrilleMosaiques");
    auto* disposition = new QGridLayout(grille);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(2);
    // The index is the mosaic code and also fixes the place in the grid: code 14 goes to row 2,
    // column 2, both counted from 0. Reordering BoutonsMosaiques would therefore give the buttons
    // other codes.
    for (int code = 0; code < static_cast<int>(BoutonsMosaiques.size()); ++code) {
        auto* bouton = new QToolButton(grille);
        bouton->setObjectName(BoutonsMosaiques[static_cast<std::size_t>(code)]);
        bouton->setIcon(IconeMosaique(code));
        bouton->setIconSize(TailleIcone);
        bouton->setAutoRaise(true);
        bouton->setToolTip(QString::number(NombreVoiesCodeMosaique(code)));
        // The code is captured by value because the loop variable is gone when the click comes.
        connect(bouton, &QToolButton::clicked, this, [code] { BoutonMosaiqueClick(code); });
        disposition->addWidget(bouton, code / ColonnesBoutons, code % ColonnesBoutons);
    }
    c_.PanelMosaiques->layout()->addWidget(grille);
}

// The "Qualité Optimale" command, an item of the pane popup menu.
void MosaiquesLecteur::CreeMenuVoies()
{
    menuQualiteOptimale_ = new QAction("Qualité Optimale", &fenetre_);
    menuQualiteOptimale_->setObjectName("MenuQualitOptimale");
    connect(menuQualiteOptimale_, &QAction::triggered, this, [] { MenuQualitOptimaleClick(); });
}

// Joins the root and the slot into an object name, so "Panel" and 3 look for "Panel3" at any depth
// below the pane area. The result is null when no child of that name and type exists, and callers
// test for it.
template <class T> T* MosaiquesLecteur::Controle(const char* racine, int emplacement) const
{
    return c_.ZoneVoies->findChild<T*>(QString("%1%2").arg(racine).arg(emplacement));
}

void MosaiquesLecteur::Maximise()
{
    // Changes only the minimized and maximized bits; the other window states are kept.
    fenetre_.setWindowState((fenetre_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void MosaiquesLecteur::Normalise()
{
    fenetre_.setWindowState(fenetre_.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

void MosaiquesLecteur::PlaceSurEcrans(int top, int left, int largeur, int hauteur)
{
    // The maximized state has to go first, or the window would not keep the geometry given next.
    Normalise();
    fenetre_.setGeometry(left, top, largeur, hauteur);
}

void MosaiquesLecteur::LayoutPanes()
{
    const ZoneMosaique zone{c_.ZoneVoies->width(), c_.ZoneVoies->height(), c_.ZoneVoies->x(), Ecrans()};
    // Reports the rectangle the panel really took, which its size limits may make different from
    // the one asked for. A missing panel reports the requested rectangle, so the layout can go on.
    DisposeMosaique(Live().MosaiqueCourante, zone, [this](int s, const RectanglePanneau& r) {
        auto* panneau = Controle<TGroupeVoie>("Panel", s);
        if (!panneau)
            return r;
        panneau->setGeometry(r.Left, r.Top, r.Width, r.Height);
        return RectanglePanneau{panneau->x(), panneau->y(), panneau->width(), panneau->height()};
    });
    const int nombre = NombreVoiesMosaique.load();
    for (int s = 1; s <= NombreVoiesEcran; ++s)
        if (auto* panneau = Controle<TGroupeVoie>("Panel", s))
            panneau->setVisible(s <= nombre);
    // Comes after the panels have their geometry, since the sizing reads their width and height.
    for (int voie = 0; voie < NombreVoiesEcran; ++voie)
        AjusteTailleVoie(voie);
    PlaceAlarmesNetio(c_);
    if (RepositionnementPlan())
        RepositionnementPlan()();
}

// Gathers the boxes, the pane size and the pane's record into one EtatTailleVoie, from which the
// video panel and the picture are sized. Pane 0 uses the widgets of slot 1. If the picture, the
// panel or the video widget is missing, nothing changes.
void MosaiquesLecteur::AjusteTailleVoie(int voie)
{
    if (voie < 0 || voie >= NombreVoiesEcran)
        return;
    const int s = voie + 1;
    auto* image = Controle<TImageVoie>("Image", s);
    auto* boite = Controle<TGroupeVoie>("Panel", s);
    auto* panneau = Controle<TQJDirectX2>("QJDirectXH264_", s);
    if (!image || !boite || !panneau)
        return;
    EtatTailleVoie e;
    e.MasquerBandeaux = c_.FlagMasquerBandeaux->isChecked();
    e.TailleReelle = c_.CaseTailleReelle->isChecked();
    e.Ajuster = c_.CaseAjuster->isChecked();
    e.CodeMosaique = Live().MosaiqueCourante;
    e.Voie = voie;
    e.BoiteLargeur = boite->width();
    e.BoiteHauteur = boite->height();
    // The camera picture's own shape: the shown one may have been scaled for an earlier pane size.
    e.ImageLargeur = image->TaillePropre().width();
    e.ImageHauteur = image->TaillePropre().height();
    bool sonAutorise = false, sonActif = false;
    // If the section cannot be entered, the video panel and picture keep their size and both sound
    // icons end up hidden; the content area and title are still adjusted.
    if (EntreSectionCritiqueUnitaire(voie) == 0) {
        FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
        e.AffichePlan = v.AffichePlan != 0;
        e.VoieActive = v.VoieActive != 0;
        e.NumeroCamera = v.NumeroCamera;
        e.ZoomActif = v.ZoomActif != 0;
        // An exception from the video panel is dropped here so that the picture is still sized and
        // the critical section is left below.
        try {
            if (SurPanneauVideo(v, voie, *panneau))
                AjustePanneauVideo(*panneau, *boite, CalculeTaillePanneauVideo(e));
        } catch (...) {
        }
        BarresDefilement(*boite, false);
        const TailleImage taille = CalculeTailleImage(e);
        AjusteImage(*image, taille);
        BarresDefilement(*boite, taille.BarresDefilement);
        // Copied out under the lock, because the icons are set after the section is left.
        sonAutorise = v.SonAutorise != 0;
        sonActif = sonAutorise && v.SonActif != 0;
        QuitteSectionCritiqueUnitaire(voie);
    }
    QWidget* contenu = boite->widget();
    // The content must cover the picture and, unless hidden, the video panel; an empty rectangle
    // adds nothing to the union.
    const QRect etendue = image->geometry().united(panneau->isHidden() ? QRect() : panneau->geometry());
    // QRect's right edge is left + width - 1, hence the + 1: a picture 640 wide at 0 gives 640. In
    // a viewport 800 wide the content takes 800, so it never falls short of the visible area.
    contenu->resize(std::max(boite->viewport()->width(), etendue.right() + 1),
                    std::max(boite->viewport()->height(), etendue.bottom() + 1));
    auto* titre = dynamic_cast<TTitreVoie*>(Controle<QLabel>("Titre", s));
    if (!titre)
        return;
    titre->Place(contenu->width());
    // The new size leaves the pane's sound as it was: its icon shows that state.
    if (auto* son = titre->findChild<QLabel*>(QString("Son%1").arg(s)))
        son->setVisible(sonActif);
    // Sound allowed and on shows the first icon, allowed but off shows this one, and not allowed
    // shows neither.
    if (auto* noSon = titre->findChild<QLabel*>(QString("NoSon%1").arg(s)))
        noSon->setVisible(sonAutorise && !sonActif);
}

bool MosaiquesLecteur::AutoRemplissage() const
{
    return c_.FlagAutoRemplissage->isChecked();
}

void MosaiquesLecteur::FixeAutoRemplissage(bool coche)
{
    c_.FlagAutoRemplissage->setChecked(coche);
}

int MosaiquesLecteur::DebutAutoRemplissage() const
{
    return LitNombre(c_.DebutAutoRemplissage->text());
}

// Shown at once only in an unrolled panel: a rolled one shows it when it unrolls.
void MosaiquesLecteur::MontreTailleReelle()
{
    c_.CaseTailleReelle->setVisible(c_.PanelApparence->RollMode() == rmUnroll);
}

void MosaiquesLecteur::ArmeTimerInitTaille()
{
    // Starting a running QTimer begins its interval again, so several calls close together lead to
    // one sizing pass.
    c_.TimerInitTaille->start();
}

void MosaiquesLecteur::ArmeTimerNettoie()
{
    c_.TimerNettoie->start();
}

bool MosaiquesLecteur::PoseTitre(int emplacement, const char* nom)
{
    auto* titre = Controle<QLabel>("Titre", emplacement);
    // A hidden title is not written to, and the false result tells the caller that the name was
    // not shown.
    if (!titre || titre->isHidden())
        return false;
    titre->setText(zr8::versQString(nom));
    return true;
}

void MosaiquesLecteur::MasqueTitre(int emplacement)
{
    if (auto* titre = Controle<QLabel>("Titre", emplacement))
        titre->hide();
}

void MosaiquesLecteur::ChargeImagePlan(int emplacement, const char* chemin)
{
    auto* image = Controle<TImageVoie>("Image", emplacement);
    QImage plan;
    // The path is read in the local 8-bit encoding. If the file cannot be loaded, the pane keeps
    // its present picture.
    if (image && plan.load(QString::fromLocal8Bit(chemin)))
        image->SetPicture(plan);
}

void MosaiquesLecteur::TimerInitTailleTimer()
{
    // Stopping the timer here makes each arming give a single pass.
    c_.TimerInitTaille->stop();
    for (int voie = 0; voie < NombreVoiesEcran; ++voie)
        AjusteTailleVoie(voie);
}

void MosaiquesLecteur::FlagMasquerBandeauxClick()
{
    const bool masquer = c_.FlagMasquerBandeaux->isChecked();
    for (int s = 1; s <= NombreVoiesEcran; ++s) {
        if (auto* titre = Controle<QLabel>("Titre", s))
            titre->setVisible(!masquer);
        // Sized after the title changes; AjusteTailleVoie reads the check box itself to allow for
        // the titles.
        AjusteTailleVoie(s - 1);
    }
}

bool MosaiquesLecteur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == c_.ZoneVoies && evenement->type() == QEvent::Resize)
        LayoutPanes();
    // The resize is not consumed: the pane area still handles it in its own way.
    return QObject::eventFilter(objet, evenement);
}
