/*
 * Asks a question in a skinned dialog with up to three buttons. The caller fills the texts,
 * captions and wanted position, runs the dialog, then reads ChoixMessage. On show, the buttons are
 * widened, the dialog is sized and only then placed, since each step needs the result of the one
 * before. Every button handler ends in choisit, which stores the answer and closes.
 */
#include "zozivezo/skin/form_message.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/canevas.h"
#include "controls/qjv_bouton.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/formulaire_standard.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/questions.h"

namespace {

constexpr int LargeurBouton = 130;
constexpr int HauteurBouton = 25;
constexpr int LargeurTexte = 365;
constexpr int HauteurTexte = 129;
constexpr int TaillePoliceTitre = 19; // pixels
constexpr int MargeLegende = 24;      // pixels around a button's caption

// A button at least its design width, wider when its caption needs it in any of its fonts.
void elargitPourLegende(TQJBouton& bouton)
{
    // Starts again from the design width each time, so a shorter caption narrows the button back.
    // A caption 120 pixels wide in its widest font gives 120 + 24 = 144; one of 80 stays at 130.
    int largeur = LargeurBouton;
    for (const Police* p : {&bouton.Font(), &bouton.OverFont(), &bouton.DisabledFont()})
        largeur = std::max(largeur, zr8::largeurTexte(*p, bouton.Caption()) + MargeLegende);
    bouton.setMinimumWidth(largeur);
    bouton.resize(largeur, bouton.height());
}

} // namespace

QPoint PositionMessage(QPoint voulue, int largeurDialogue, const QRect& bureau)
{
    int gauche = voulue.x();
    const int droite = bureau.x() + bureau.width();
    // On a desktop 1920 wide, a 400 wide dialog wanted at 1700 moves to 1520.
    if (gauche + largeurDialogue > droite)
        gauche = droite - largeurDialogue;
    // Comes last so that the left edge wins when the dialog is wider than the desktop. An empty
    // desktop rectangle also ends at 0.
    if (gauche < 0)
        gauche = 0;
    return QPoint(gauche, voulue.y());
}

TFormMessage::TFormMessage(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    construit();
    FormCreate();
}

void TFormMessage::construit()
{
    setObjectName("FormMessage");
    setWindowTitle(QString());
    PanelTitre = new TPanel(this);
    LabelForm = new QLabel(PanelTitre);
    LabelForm->setObjectName("LabelForm");
    QFont titre("Arial");
    titre.setPixelSize(TaillePoliceTitre);
    LabelForm->setFont(titre);
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);

    PanelFenetreSaisie = new TPanel(this);
    LabelMsg = new QLabel(PanelFenetreSaisie);
    LabelMsg->setObjectName("LabelMsg");
    // The label's size is fixed, so the length of the message does not change the dialog's size.
    LabelMsg->setFixedSize(LargeurTexte, HauteurTexte);
    LabelMsg->setAlignment(Qt::AlignCenter);
    LabelMsg->setWordWrap(true);
    (new QHBoxLayout(PanelFenetreSaisie))->addWidget(LabelMsg, 0, Qt::AlignCenter);

    PanelButtons = new TPanel(this);
    const QSize taille(LargeurBouton, HauteurBouton);
    // These captions are defaults that the caller can replace before the dialog shows.
    ButtonAbort = BoutonFormulaire(PanelButtons, "ButtonAbort", taille, "Annuler tout", [this] { ButtonAbortClick(); });
    ButtonOk = BoutonFormulaire(PanelButtons, "ButtonOk", taille, "Ok", [this] { ButtonOkClick(); });
    ButtonCancel = BoutonFormulaire(PanelButtons, "ButtonCancel", taille, "Annuler", [this] { ButtonCancelClick(); });
    auto* rangee = new QHBoxLayout(PanelButtons);
    for (TQJBouton* b : {ButtonAbort, ButtonOk, ButtonCancel})
        rangee->addWidget(b);

    EmpilePanneaux(this, PanelTitre, PanelFenetreSaisie, PanelButtons);
    // The dialog keeps to its layout's size hint and the user cannot resize it. The layout exists
    // only after EmpilePanneaux.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormMessage::FormCreate()
{
    // Stays the answer when the dialog is closed without any button.
    ChoixMessage = ChoixAnnuler;
    // The form, its panels and its title take the form font of the look.
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelButtons);
}

bool TFormMessage::event(QEvent* e)
{
    // Sounds at each activation, so also when the user comes back to the dialog from another
    // window.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TFormMessage::FormActivate() { QApplication::beep(); }

void TFormMessage::showEvent(QShowEvent* e)
{
    // Moving the dialog first matters: QDialog centres a dialog that has not been placed yet.
    FormShow();
    QDialog::showEvent(e);
}

void TFormMessage::AjusteBoutons()
{
    for (TQJBouton* b : {ButtonAbort, ButtonOk, ButtonCancel})
        elargitPourLegende(*b);
}

void TFormMessage::FormShow()
{
    AjusteBoutons();
    adjustSize();
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    // Spans all the screens of the virtual desktop, so the dialog may open on a second monitor.
    const QRect bureau = ecran ? ecran->virtualGeometry() : QRect();
    move(PositionMessage(QPoint(GaucheMessage, HautMessage), frameGeometry().width(), bureau));
}

void TFormMessage::choisit(int32_t choix)
{
    // Stored before close(), since the caller reads it as soon as exec() returns.
    ChoixMessage = choix;
    setFocus();
    close();
}

void TFormMessage::ButtonOkClick() { choisit(ChoixOk); }
void TFormMessage::ButtonCancelClick() { choisit(ChoixAnnuler); }
void TFormMessage::ButtonAbortClick() { choisit(ChoixAnnulerTout); }
