/*
 * Builds the zone window and its child widgets once, then places them again on each resize, paints
 * the body and turns a close into a hide. The two action buttons look up their std::function
 * members at the click, so these may be set after construction and a click does nothing while they
 * are empty.
 */
#include "viewer/recordings/rectangle_zone.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int HauteurTitre = 18;
constexpr int TailleBouton = 18;

QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte, const char* bulle)
{
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(nom);
    b->setToolTip(QString::fromUtf8(bulle));
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(TailleBouton, TailleBouton);
    return b;
}

} // namespace

TDRectangle::TDRectangle() : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName("DRectangle");
    setWindowTitle("Recherche par zone");
    // Translucent per pixel: the body lets the picture show through, the title bar stays opaque
    // so that its title and buttons read over any picture.
    setAttribute(Qt::WA_TranslucentBackground);
    // The dialog takes the frame's size, however small.
    setMinimumSize(1, 1);
    BarreTitre = new QWidget(this);
    BarreTitre->setObjectName("BarreTitre");
    BarreTitre->setStyleSheet("background: #800000; color: white;");
    Titre = new QLabel(QString::fromUtf8("Recherche par zone"), BarreTitre);
    Titre->setObjectName("Titre");
    BoutonZoom = Bouton(BarreTitre, "BoutonZoom", "+", "Zoom numérique");
    BoutonRecherche = Bouton(BarreTitre, "BoutonRecherche", "?", "Recherche par zone");
    BoutonFermer = Bouton(this, "BoutonFermer", "X", "");
    connect(BoutonZoom, &QPushButton::clicked, this, [this] {
        if (OnZoom)
            OnZoom();
    });
    connect(BoutonRecherche, &QPushButton::clicked, this, [this] {
        if (OnRecherche)
            OnRecherche();
    });
    connect(BoutonFermer, &QPushButton::clicked, this, &QWidget::hide);
}

void TDRectangle::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    BarreTitre->setGeometry(0, 0, width(), HauteurTitre);
    // Three button widths and 4 pixels are kept free: at width 200 the title gets 200 - 54 - 4 =
    // 142, and below 58 it gets 0 instead of a negative width.
    Titre->setGeometry(2, 0, std::max(0, width() - 3 * TailleBouton - 4), HauteurTitre);
    BoutonZoom->move(width() - 3 * TailleBouton, 0);
    BoutonRecherche->move(width() - 2 * TailleBouton, 0);
    // The close button belongs to the dialog, not to the title bar, so it must be raised to stay
    // above it. The + 3 pushes it 3 pixels past the right edge.
    BoutonFermer->move(width() - BoutonFermer->width() + 3, 0);
    BoutonFermer->raise();
}

void TDRectangle::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect().adjusted(0, HauteurTitre, 0, 0), QColor(255, 0, 0, Alpha));
}

void TDRectangle::closeEvent(QCloseEvent* e)
{
    // An ignored close event leaves the window alive in Qt, ready for the next show.
    e->ignore();
    hide();
}
