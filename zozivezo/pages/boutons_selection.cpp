/*
 * Builds the row of selection commands shown with a schedule grid: a label, a check box and three
 * buttons laid out in one panel. The buttons come in two forms, pictures with hints or captions,
 * but carry the same object names in both. Nothing is connected here: the caller gets the widgets
 * back in a BarreSelection and wires them itself.
 */
#include "zozivezo/pages/boutons_selection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"

namespace {

TQJBouton* boutonTexte(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = zr8::Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(150, 24);
    return b;
}

} // namespace

QImage ImageBoutonSelection(TColor gauche, TColor droite)
{
    QImage image(14, 14, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before any painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 7, 14, zr8::versQColor(gauche));
    p.fillRect(7, 0, 7, 14, zr8::versQColor(droite));
    p.setPen(Qt::black);
    // A one pixel pen draws a rectangle one pixel wider and higher than its size: 13 gives an
    // outline on columns and rows 0 to 13, the edge of the 14 x 14 picture.
    p.drawRect(0, 0, 13, 13);
    return image;
}

TQJBouton* BoutonSelection(QWidget* parent, const char* nom, const QString& bulle, const QImage& image)
{
    auto* b = zr8::Nomme(new TQJBouton(parent), nom);
    b->setToolTip(bulle);
    b->setFixedSize(26, 24);
    b->SetImage(image);
    return b;
}

BarreSelection CreeBarreSelection(QWidget* parent, const char* nomPanneau, const char* nomLibelle, int haut,
                                  const std::optional<std::array<QImage, 3>>& images, const QString& bulleLacunes)
{
    BarreSelection b;
    b.Panneau = zr8::Nomme(new TPanel(parent), nomPanneau);
    b.Panneau->SetBevelOuter(bvNone);
    b.Panneau->SetParentColor(true);
    b.Libelle = new QLabel(QStringLiteral("Appliquer à la sélection:"), b.Panneau);
    // The name is set only when given, since setObjectName would not get a usable text from a null
    // pointer.
    if (nomLibelle)
        b.Libelle->setObjectName(nomLibelle);
    b.TousJours = zr8::Nomme(new QCheckBox(QStringLiteral("Tous les jours"), b.Panneau), "cbTousJours");
    if (images) {
        b.Ajoute = BoutonSelection(b.Panneau, "BtnPaint", QStringLiteral("Ajouter la sélection"), (*images)[0]);
        b.Retire = BoutonSelection(b.Panneau, "BtnErase", QStringLiteral("Supprimer la sélection"), (*images)[1]);
        b.Lacunes = BoutonSelection(b.Panneau, "BtnCheck", bulleLacunes, (*images)[2]);
    } else {
        b.Ajoute = boutonTexte(b.Panneau, "BtnPaint", "Ajouter la sélection");
        b.Retire = boutonTexte(b.Panneau, "BtnErase", "Supprimer la sélection");
        b.Lacunes = boutonTexte(b.Panneau, "BtnCheck", "Non surveillé");
        // Only the gap button needs a hint here, as the other two captions already say what their
        // hints would.
        b.Lacunes->setToolTip(bulleLacunes);
    }
    auto* ligne = new QHBoxLayout(b.Panneau);
    ligne->setContentsMargins(2, 2, 2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{b.Libelle, b.TousJours, b.Ajoute, b.Retire, b.Lacunes})
        ligne->addWidget(w);
    // The width comes from the layout's size hint, so this must follow the addWidget calls. The
    // height of 30 leaves room for 24 high buttons and the 2 pixel margins above and below.
    b.Panneau->setGeometry(0, haut, b.Panneau->sizeHint().width(), 30);
    return b;
}
