/*
 * Gives the forms of the plates editor their common look: colours, button bar, buttons, list lines
 * and message boxes. It also holds two text helpers, one that turns typed text into capitals and
 * one that reads a list line.
 */
#include "plates/apparence_plaques.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"

namespace {

// Blue stands in the high byte and red in the low one: 0xFFE8C8 is blue 0xFF, green 0xE8, red
// 0xC8.
constexpr TColor BleuClair = 0xFFE8C8; // RGB 200, 232, 255
constexpr TColor BleuFonce = 0x602000; // RGB 0, 32, 96

void fond(QWidget* w, TColor couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, zr8::versQColor(couleur));
    w->setPalette(p);
    // Without this a child widget does not paint its own Window colour and shows its parent's
    // background.
    w->setAutoFillBackground(true);
}

} // namespace

std::string TitreBoitesPlaques() { return zr8::ansi("Gestion des plaques d'immatriculation"); }

int BoitePlaques(const std::string& texte, int style)
{
    return zr8::Boite(texte, TitreBoitesPlaques(), style);
}

void FondFormulairePlaques(QWidget* formulaire) { fond(formulaire, BleuClair); }

QWidget* BarreBoutonsPlaques(QWidget* parent, int hauteur)
{
    // A non-null parent owns the bar and deletes it.
    auto* barre = new QWidget(parent);
    barre->setObjectName("Panel1");
    barre->setFixedHeight(hauteur);
    fond(barre, BleuFonce);
    return barre;
}

TQJBouton* BoutonPlaques(QWidget* parent, const QString& legende)
{
    auto* b = new TQJBouton(parent, VersionBouton::V1_2);
    b->SetCaption(legende);
    // Blue gradients dark enough at their light end for the white caption (contrast 4.5:1 or more).
    b->SetColorFrom(0xA05020);
    b->SetColorTo(0xAA5A28);
    b->SetColorOverFrom(0xC07030);
    b->SetColorOverTo(0xBE6E3C);
    b->SetShadowColor(0x401000);
    // A mid blue outline stands out by 3:1 both on the dark button bar and on the light forms.
    b->SetBorderColor(0xC8783C); // RGB 60, 120, 200
    // Starting from the button's own font keeps its other settings. The same font is set for the
    // hover state, so the caption does not change under the pointer.
    Police police = b->Font();
    police.Color = clWhite;
    police.Font.setBold(true);
    b->SetFont(police);
    b->SetOverFont(police);
    b->setFixedSize(90, 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void PrepareListePlaques(QListWidget* liste)
{
    liste->setTextElideMode(Qt::ElideNone);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may then measure one item for all, which holds because the style sheet below fixes
    // the height.
    liste->setUniformItemSizes(true);
    liste->setStyleSheet("QListWidget::item { height: 20px; }");
}

void MajusculesSaisies(QLineEdit* edit)
{
    // textEdited comes from the user's typing and not from setText, so the handler does not call
    // itself.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texte) {
        const QString majuscules = zr8::majusculesFichiers(texte);
        if (majuscules == texte)
            return;
        // setText sends the cursor to the end. A "c" typed after the A of "AB1" leaves it at 2,
        // and it must be there again in "ACB1".
        const int curseur = edit->cursorPosition();
        edit->setText(majuscules);
        edit->setCursorPosition(curseur);
    });
}

std::string TexteLigne(const QListWidget* liste, int ligne)
{
    // item() gives null for a row outside the list, so -1 (no current row) yields an empty text.
    const QListWidgetItem* item = liste->item(ligne);
    return item ? zr8::depuisQString(item->text()) : std::string();
}
