/*
 * Builds the 16 pane groups of the main window and paints their still pictures. CreeGroupesVoies
 * makes one TGroupeVoie per slot, which stacks a title bar over a cell shared by the picture and
 * the hidden video panel. Other code finds these controls by object name, so each name is a root
 * followed by the slot number and must not change. SetPicture stores an image and asks for a
 * repaint, and paintEvent draws it.
 */
#include "viewer/shell/groupe_voie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "viewer/live/qj_directx2.h"
#include "viewer/shell/controles_lecteur.h"

namespace {

QString Nom(const char* racine, int emplacement)
{
    return QString("%1%2").arg(racine).arg(emplacement);
}

// Names the control and returns it with its own type, so that creation and naming fit in one
// expression.
template <typename T>
T* Nomme(T* controle, const char* racine, int emplacement)
{
    controle->setObjectName(Nom(racine, emplacement));
    return controle;
}

// The title bar: the caption at the left, the labels and 16 x 16 icons at the right, hidden
// until the pane's state shows them.
QLabel* CreeTitre(QWidget* parent, int emplacement)
{
    auto* titre = Nomme(new QLabel(parent), "Titre", emplacement);
    titre->setFixedHeight(HauteurTitreVoie);
    titre->setAutoFillBackground(true);
    auto* rangee = new QHBoxLayout(titre);
    rangee->setContentsMargins(0, 1, 2, 1);
    rangee->setSpacing(2);
    // The stretch takes the free width first, which pushes everything added after it to the right
    // edge.
    rangee->addStretch(1);
    for (const char* etiquette : {"P", "L", "CPU"}) {
        auto* label = Nomme(new QLabel(titre), etiquette, emplacement);
        label->hide();
        rangee->addWidget(label);
    }
    for (const char* icone : IconesVoie) {
        auto* image = Nomme(new QLabel(titre), icone, emplacement);
        image->setFixedSize(16, 16);
        image->hide();
        rangee->addWidget(image);
    }
    auto* zoom = Nomme(new QLabel(titre), "Zoom", emplacement);
    zoom->setFixedSize(16, 16);
    zoom->hide();
    rangee->addWidget(zoom);
    return titre;
}

} // namespace

TImageVoie::TImageVoie(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, which avoids flicker; in return paintEvent must cover
    // the whole rectangle, hence its black fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImageVoie::SetPicture(const QImage& image)
{
    SetPicture(image, image.size());
}

void TImageVoie::SetPicture(const QImage& montree, QSize propre)
{
    picture_ = montree;
    propre_ = propre;
    // A null image leaves the control at its last size, and the next paint shows plain black.
    if (AutoSize && !montree.isNull())
        resize(propre);
    update();
}

void TImageVoie::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    if (Stretch)
        peintre.drawImage(rect(), picture_);
    else
        peintre.drawImage(QPoint(0, 0), picture_);
}

TGroupeVoie::TGroupeVoie(int emplacement, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(Nom("Panel", emplacement));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);

    auto* contenu = new QWidget;
    auto* colonne = new QGridLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    Titre = CreeTitre(contenu, emplacement);
    Image = Nomme(new TImageVoie(contenu), "Image", emplacement);
    QJDirectXH264 = new TQJDirectX2(contenu);
    QJDirectXH264->setObjectName(QString("QJDirectXH264_%1").arg(emplacement));
    QJDirectXH264->hide();
    colonne->addWidget(Titre, 0, 0);
    colonne->addWidget(Image, 1, 0); // the picture and the video panel share the pane's surface
    colonne->addWidget(QJDirectXH264, 1, 0);
    colonne->setRowStretch(1, 1);
    setWidget(contenu);
}

void CreeGroupesVoies(QWidget* panelImage)
{
    auto* grille = new QGridLayout(panelImage);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(1);
    // Slots count from 1 and fill rows of four: slot 6 goes to row 1, column 1, and slot 16 to row
    // 3, column 3.
    for (int emplacement = 1; emplacement <= NombreVoiesEcran; ++emplacement)
        grille->addWidget(new TGroupeVoie(emplacement, panelImage), (emplacement - 1) / 4, (emplacement - 1) % 4);
}
