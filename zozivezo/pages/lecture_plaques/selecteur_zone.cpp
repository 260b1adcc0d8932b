/*
 * Lets the user drag a coloured rectangle over the picture and tells the page where it landed.
 * Press, move and release share one drag state; the release looks up the open page, brings the
 * window inside its panel and reports the corner relative to that panel. Each colour has one slot,
 * filled by the constructor and emptied by the destructor, through which De finds the picker.
 */
#include "zozivezo/pages/lecture_plaques/selecteur_zone.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "zozivezo/pages/frame/fiches_ouvertes.h"

namespace {

constexpr int LargeurConception = 488;
constexpr int HauteurConception = 281;
constexpr double Transparence = 100.0 / 255.0;

// Returns the slot by reference, so the constructor and destructor can write it as well as read
// it.
SelecteurZone*& selecteur(CouleurZone couleur)
{
    static SelecteurZone* rouge = nullptr;
    static SelecteurZone* vert = nullptr;
    return couleur == CouleurZone::Rouge ? rouge : vert;
}

CibleSelecteurZone* pageOuverte()
{
    const FicheOuverte& fiche = FicheDeClasse(ClasseFiche::TFormPlaques);
    return fiche.Ouverte ? dynamic_cast<CibleSelecteurZone*>(fiche.Page) : nullptr;
}

} // namespace

QPoint PositionDansPanneau(QPoint coin, QSize taille, QPoint origine, QSize panneau)
{
    QPoint p = coin;
    if (p.x() < origine.x())
        p.setX(origine.x());
    if (p.y() < origine.y())
        p.setY(origine.y());
    // These tests run after the left and top ones and win over them when the window is larger than
    // the panel: with origin 100, panel width 400 and window width 488, x ends at 100 + 400 - 488
    // = 12.
    if (p.x() + taille.width() - origine.x() > panneau.width())
        p.setX(origine.x() + panneau.width() - taille.width());
    if (p.y() + taille.height() - origine.y() > panneau.height())
        p.setY(origine.y() + panneau.height() - taille.height());
    return p;
}

SelecteurZone::SelecteurZone(CouleurZone couleur, QWidget* parent) : QDialog(parent), couleur_(couleur)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(Transparence);
    // A picker left on screen must not keep the program running once the settings window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur == CouleurZone::Rouge ? QColor(255, 0, 0) : QColor(0, 255, 0));
    setPalette(palette);
    resize(LargeurConception, HauteurConception);
    selecteur(couleur) = this;
}

SelecteurZone::~SelecteurZone()
{
    // A newer picker of the same colour may have taken the slot, and its entry must outlive this
    // one.
    if (selecteur(couleur_) == this)
        selecteur(couleur_) = nullptr;
}

SelecteurZone* SelecteurZone::De(CouleurZone couleur) { return selecteur(couleur); }

void SelecteurZone::FormMouseDown(QPoint souris)
{
    deplacement_ = true;
    // Dragged, the picker shows whole, even where the page had it cut at the edge of sight.
    clearMask();
    positionDepart_ = pos();
    sourisDepart_ = souris;
}

void SelecteurZone::FormMouseMove(QPoint souris)
{
    // Computed from the start of the drag, not from the previous move, so skipped mouse events
    // cause no drift.
    if (deplacement_)
        move(positionDepart_ + (souris - sourisDepart_));
}

void SelecteurZone::FormMouseUp()
{
    if (!deplacement_)
        return;
    // Cleared before the page is looked up, so the drag ends even with no page open; the picker
    // then stays where it was dropped.
    deplacement_ = false;
    CibleSelecteurZone* page = pageOuverte();
    QWidget* panneau = page ? page->PanneauImage() : nullptr;
    if (!panneau)
        return;
    // The panel's corner on the screen, wherever the settings window stands.
    const QPoint origine = panneau->mapToGlobal(QPoint(0, 0));
    const QPoint coin = PositionDansPanneau(pos(), size(), origine, panneau->size());
    move(coin);
    page->ZoneDeposee(couleur_, coin - origine);
}

// Screen coordinates are needed because the window itself moves during the drag, which would shift
// positions relative to it.
void SelecteurZone::mousePressEvent(QMouseEvent* evenement) { FormMouseDown(evenement->globalPosition().toPoint()); }

void SelecteurZone::mouseMoveEvent(QMouseEvent* evenement) { FormMouseMove(evenement->globalPosition().toPoint()); }

void SelecteurZone::mouseReleaseEvent(QMouseEvent*) { FormMouseUp(); }

void SelecteurZone::closeEvent(QCloseEvent* evenement) { evenement->ignore(); }
