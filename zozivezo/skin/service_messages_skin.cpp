/*
 * Shows yes/no questions, with or without a cancel button, in the skinned dialog and hands every
 * other box to the Qt service. PrepareQuestion fills the dialog and stores its wanted position;
 * the dialog itself corrects the left edge when it shows.
 */
#include "zozivezo/skin/service_messages_skin.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/form_message.h"
#include "libs/store/questions.h"

namespace {

constexpr int DecalageHaut = 140;
constexpr int DecalageGauche = 300;

QString legende(const zr8::DemandeMessage& d, size_t i)
{
    // A caption the request does not give becomes empty instead of being read past the end.
    return i < d.legendes.size() ? zr8::versQString(d.legendes[i]) : QString();
}

QPoint positionVoulue(const QWidget& dialogue)
{
    // An active window at (100, 50) puts the dialog at (400, 190).
    if (const QWidget* actif = QApplication::activeWindow())
        return QPoint(actif->x() + DecalageGauche, actif->y() + DecalageHaut);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect bureau = ecran ? ecran->availableGeometry() : QRect();
    const QSize taille = dialogue.sizeHint();
    return bureau.center() - QPoint(taille.width() / 2, taille.height() / 2);
}

} // namespace

void PrepareQuestion(TFormMessage& f, const zr8::DemandeMessage& d)
{
    f.LabelForm->setText(zr8::versQString(d.titre));
    f.LabelMsg->setText(zr8::versQString(d.texte));
    f.ButtonOk->SetCaption(legende(d, 0));
    f.ButtonCancel->SetCaption(legende(d, 1));
    if (TypeBoite(d.style) == BoiteQuestionOuiNonAnnuler)
        f.ButtonAbort->SetCaption(legende(d, 2));
    else
        f.ButtonAbort->hide();
    f.AjusteBoutons();
    // Must follow the captions and the hidden button: without an active window the position
    // depends on the size hint.
    const QPoint position = positionVoulue(f);
    f.GaucheMessage = position.x();
    f.HautMessage = position.y();
}

int ServiceMessagesSkin::affiche(const zr8::DemandeMessage& d)
{
    const int type = TypeBoite(d.style);
    if (type != BoiteQuestionOuiNon && type != BoiteQuestionOuiNonAnnuler)
        return boites_.affiche(d);
    TFormMessage dialogue(QApplication::activeWindow());
    PrepareQuestion(dialogue, d);
    dialogue.exec();
    // The dialog lives on the stack and is still valid after closing.
    return dialogue.ChoixMessage;
}
