/*
 * Builds the pane groups and paints their title bars and pictures. Each group is a scroll area
 * whose contents hold a title bar, a picture and a hidden video panel, all named with the slot
 * number so that other code can find them. The title bar filters the events of its children, and
 * so repaints its caption when one of them appears, disappears or moves. The picture control keeps
 * the image to paint together with the size and origin of its source, from which ImagePhoto can
 * rebuild the whole picture.
 */
#include "viewer/shell/voies/groupe_voie.h"

#include <algorithm>

#include <QChildEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

#include "controls/places.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/taille_voie.h"
#include "viewer/shell/controles_lecteur.h"

namespace {

// Root "Image" and slot 3 give "Image3"; the lookups in the title bar rely on this form, a root
// followed by digits.
QString Nom(const char* racine, int emplacement)
{
    return QString("%1%2").arg(racine).arg(emplacement);
}

template <typename T>
T* Nomme(T* controle, const char* racine, int emplacement)
{
    return zr8::Nomme(controle, Nom(racine, emplacement));
}

// The title bar: the caption at the left, the labels and 16 x 16 icons placed from its right
// edge by the pane sizing, hidden until the pane's state shows them.
QLabel* CreeTitre(QWidget* parent, int emplacement)
{
    auto* titre = Nomme(new TTitreVoie(parent), "Titre", emplacement);
    titre->setGeometry(0, 0, parent->width(), HauteurTitreVoie);
    titre->setAutoFillBackground(true);
    titre->setIndent(2);
    // The labels show their own names: "P" (PTZ), "L" (linked data), "CPU" (the pane sheds).
    for (const char* etiquette : {"P", "L", "CPU"}) {
        auto* label = Nomme(new QLabel(QString::fromLatin1(etiquette), titre), etiquette, emplacement);
        label->adjustSize();
        label->hide();
    }
    for (const char* icone : IconesVoie)
        Nomme(new QLabel(titre), icone, emplacement)->setGeometry(0, 1, 16, 16);
    Nomme(new QLabel(titre), "Zoom", emplacement)->setGeometry(0, 1, 16, 16);
    // Children that were not explicitly hidden would appear together with their parent.
    for (QLabel* icone : titre->findChildren<QLabel*>())
        icone->hide();
    return titre;
}

} // namespace

// The caption stops 2 pixels before the leftmost visible child: with an indent of 2 and that child
// at x = 150, it has 150 - 2 - 2 = 146 pixels.
void TTitreVoie::paintEvent(QPaintEvent*)
{
    int droite = width();
    for (const QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (enfant->isVisible())
            droite = std::min(droite, enfant->x());
    const QRect place(indent(), 0, std::max(droite - indent() - 2, 0), height());
    QPainter peintre(this);
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, place.width()));
}

void TTitreVoie::EcarteLibelles()
{
    constexpr int ecart = 3;
    const QWidget* aDroite = nullptr;
    // Goes from right to left, so a label that was pushed pushes the next one in turn. With "P" at
    // 100 and "L" at 92, 8 wide, 92 + 8 + 3 exceeds 100 and "L" moves to 89. Hidden labels count
    // too.
    for (const char* racine : {"P", "L", "CPU"}) {
        // The digits after the root keep "P" from matching "Photo1".
        QLabel* libelle = findChildren<QLabel*>(QRegularExpression(QString("^%1\\d+$").arg(racine)),
                                                Qt::FindDirectChildrenOnly)
                              .value(0);
        if (!libelle)
            return;
        if (aDroite && libelle->x() + libelle->width() + ecart > aDroite->x())
            libelle->move(aDroite->x() - ecart - libelle->width(), libelle->y());
        aDroite = libelle;
    }
}

void TTitreVoie::Place(int largeur)
{
    setGeometry(0, 0, largeur, HauteurTitreVoie);
    for (const IconeTitre& icone : IconesTitre)
        for (QLabel* controle : findChildren<QLabel*>(QRegularExpression(QString("^%1\\d+$").arg(icone.Nom)),
                                                      Qt::FindDirectChildrenOnly))
            controle->move(largeur - icone.DistanceDroite, controle->y());
    // Must follow the loop, which puts the labels back at their nominal distance and so undoes any
    // earlier spacing.
    EcarteLibelles();
}

void TTitreVoie::childEvent(QChildEvent* evenement)
{
    // The child may still be under construction at this point, so only its QObject side is used.
    if (evenement->added())
        evenement->child()->installEventFilter(this);
    QLabel::childEvent(evenement);
}

// The two sound icons share one place and show one state: the one shown hides the other.
void TTitreVoie::MasqueAutreIconeSon(const QObject& montree)
{
    static const QRegularExpression son("^(No)?Son(\\d+)$");
    const auto lu = son.match(montree.objectName());
    if (!lu.hasMatch())
        return;
    // Showing "Son4" hides "NoSon4", and the reverse.
    const QString autre = (lu.captured(1).isEmpty() ? "NoSon" : "Son") + lu.captured(2);
    if (auto* icone = findChild<QWidget*>(autre, Qt::FindDirectChildrenOnly))
        icone->hide();
}

// A label or icon shown, hidden or moved changes the room of the caption.
bool TTitreVoie::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    // Qt sends this when the child itself is shown, even inside a hidden parent, and not when the
    // parent appears later. The last icon asked for therefore wins, whatever the pane's
    // visibility.
    case QEvent::ShowToParent:
        MasqueAutreIconeSon(*objet);
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        update();
        break;
    default:
        break;
    }
    // The base returns false, so the children still receive their events: the bar only watches
    // them.
    return QLabel::eventFilter(objet, evenement);
}

TImageVoie::TImageVoie(QWidget* parent) : QWidget(parent)
{
    // Promises Qt that paintEvent covers the whole control, which is why it fills with black
    // before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImageVoie::SetPicture(const QImage& image)
{
    SetPicture(image, image.size());
    // Must come after the call, which sets the flag to true. The default origin passed there also
    // clears that of the previous picture.
    duFlux_ = false;
}

void TImageVoie::SetPicture(const QImage& montree, QSize propre, OrigineImage origine)
{
    picture_ = montree;
    propre_ = propre;
    origine_ = std::move(origine);
    duFlux_ = true;
    if (AutoSize && !montree.isNull())
        resize(propre);
    update();
}

QImage TImageVoie::ImageAffichee() const
{
    // Returns the stored picture when scaling would change nothing or when the control has no area
    // to scale to.
    if (!Stretch || picture_.isNull() || picture_.size() == size() || size().isEmpty())
        return picture_;
    return picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TImageVoie::ImagePhoto() const
{
    if (!duFlux_)
        return {};
    // When the origin cannot give a whole picture, the photo falls back to the one on screen.
    const QImage entiere = ImageEntiere(origine_, propre_);
    return entiere.isNull() ? ImageAffichee() : entiere;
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
    // The contents are placed by the pane sizing; the box scrolls only over a real-size picture.
    setWidgetResizable(false);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);

    auto* contenu = new QWidget;
    contenu->setObjectName(Nom("Contenu", emplacement));
    contenu->setPalette(noir);
    contenu->setAutoFillBackground(true);
    Titre = CreeTitre(contenu, emplacement);
    Image = Nomme(new TImageVoie(contenu), "Image", emplacement);
    Image->setGeometry(1, HauteurTitreVoie, 0, 0);
    QJDirectXH264 = new TQJDirectX2(contenu);
    QJDirectXH264->setObjectName(QString("QJDirectXH264_%1").arg(emplacement));
    QJDirectXH264->hide();
    // The scroll area takes ownership of the contents, which were created without a parent, and
    // frees them with the pane.
    setWidget(contenu);
}

void CreeGroupesVoies(QWidget* panelImage)
{
    for (int emplacement = 1; emplacement <= NombreVoiesEcran; ++emplacement)
        new TGroupeVoie(emplacement, panelImage);
}
