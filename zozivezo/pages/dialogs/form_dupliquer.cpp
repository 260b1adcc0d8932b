/*
 * Asks how many copies to make and hands the number back through Etat().NombreDuplicata. The entry
 * function zeroes that field, creates and places the dialog and runs it modally; only Ok writes
 * the field, so 0 after the run means cancelled. Return and Escape in the number field are caught
 * by an event filter and lead to the same handlers as the buttons. The form is marked open during
 * construction and closed in the destructor.
 */
#include "zozivezo/pages/dialogs/form_dupliquer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>

#include "controls/qjv_bouton.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/plans/regles_plan.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/formulaire_standard.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"

namespace {

constexpr int DuplicataMax = 100;
constexpr int DecalageGauche = 600, DecalageHaut = 140;

// Qt gives the main Return key and the keypad Enter key separate codes.
bool estEntree(int touche) { return touche == Qt::Key_Return || touche == Qt::Key_Enter; }

} // namespace

TFormDupliquer::TFormDupliquer(QWidget* owner) : QDialog(owner)
{
    construit();
    FormCreate();
}

// Pairs with the MarqueFicheOuverte call in FormCreate and runs however the dialog ends.
TFormDupliquer::~TFormDupliquer() { MarqueFicheFermee(ClasseFiche::TFormDupliquer, this); }

void TFormDupliquer::construit()
{
    setObjectName("FormDupliquer");
    setWindowTitle(QStringLiteral("Duplication"));
    PanelTitre = new TPanel(this);
    LabelForm = new QLabel(QStringLiteral("Duplication"), PanelTitre);
    LabelForm->setObjectName("LabelForm");
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);

    PanelFenetreSaisie = new TPanel(this);
    LabelCameras = new QLabel(QStringLiteral("Duplicata"), PanelFenetreSaisie);
    LabelCameras->setObjectName("LabelCameras");
    UpDownDuplicata = new QSpinBox(PanelFenetreSaisie);
    UpDownDuplicata->setObjectName("UpDownDuplicata");
    // The minimum of 1 keeps an accepted answer distinct from the 0 of a cancelled one.
    UpDownDuplicata->setRange(1, DuplicataMax);
    UpDownDuplicata->setValue(1);
    // The spin box creates its own line edit, and key presses made while typing reach that child,
    // so the filter has to sit on it.
    EditDuplicata = UpDownDuplicata->findChild<QLineEdit*>();
    EditDuplicata->setObjectName("EditDuplicata");
    EditDuplicata->installEventFilter(this);
    Label1 = new QLabel(QString::fromUtf8("Indiquez le nombre de copies souhaitées."), PanelFenetreSaisie);
    Label1->setObjectName("Label1");
    auto* grille = new QGridLayout(PanelFenetreSaisie);
    grille->setContentsMargins(24, 24, 24, 24);
    grille->addWidget(LabelCameras, 0, 0);
    grille->addWidget(UpDownDuplicata, 0, 1);
    grille->addWidget(Label1, 1, 0, 1, 2);
    // Column 2 holds nothing; it absorbs the spare width so that the label and the number stay
    // together at the left.
    grille->setColumnStretch(2, 1);

    PanelBoutons = new TPanel(this);
    const QSize taille(100, 25);
    ButtonOk = BoutonFormulaire(PanelBoutons, "ButtonOk", taille, QStringLiteral("Ok"), [this] { ButtonOkClick(); });
    ButtonCancel = BoutonFormulaire(PanelBoutons, "ButtonCancel", taille, QStringLiteral("Annuler"),
                                    [this] { ButtonCancelClick(); });
    auto* rangee = new QHBoxLayout(PanelBoutons);
    rangee->addStretch();
    rangee->addWidget(ButtonOk);
    rangee->addWidget(ButtonCancel);
    EmpilePanneaux(this, PanelTitre, PanelFenetreSaisie, PanelBoutons);
    resize(479, 244);
}

void TFormDupliquer::FormCreate()
{
    MarqueFicheOuverte(ClasseFiche::TFormDupliquer, this);
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    AppliquePolice(this, PoliceFormulaire());
}

void TFormDupliquer::showEvent(QShowEvent* event)
{
    const QScreen* ecran = screen();
    // Width of the whole virtual desktop, not of one screen; the dialog's own width stands in when
    // there is no screen.
    const int largeurBureau = ecran ? ecran->virtualGeometry().width() : width();
    move(plans::GaucheDialogue(PositionGauche, width(), largeurBureau), PositionHaut);
    QDialog::showEvent(event);
}

void TFormDupliquer::ButtonOkClick()
{
    setFocus();
    UpDownDuplicata->interpretText(); // text that is no number keeps the last valid value
    Etat().NombreDuplicata = UpDownDuplicata->value();
    accept();
}

void TFormDupliquer::ButtonCancelClick() { reject(); }

// Serves Escape when the focus is outside the number field, whose key presses the filter takes
// first.
void TFormDupliquer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ButtonCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormDupliquer::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == EditDuplicata && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (estEntree(touche)) {
            ButtonOkClick();
            // True ends the key's handling here, so neither the spin box nor a default button acts
            // on it a second time.
            return true;
        }
        if (touche == Qt::Key_Escape) {
            ButtonCancelClick();
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}

int32_t DemandeNombreDuplicata(QWidget* fenetre)
{
    Etat().NombreDuplicata = 0;
    TFormDupliquer dialogue(fenetre);
    // Set before ExecuteModal because showEvent reads both. A window at (100, 50) asks for left
    // 700 and top 190; the final left comes from GaucheDialogue.
    if (fenetre) {
        dialogue.PositionGauche = fenetre->x() + DecalageGauche;
        dialogue.PositionHaut = fenetre->y() + DecalageHaut;
    }
    ExecuteModal(ClasseFiche::TFormDupliquer, dialogue);
    return Etat().NombreDuplicata;
}
