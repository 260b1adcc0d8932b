/*
 * Runs the log-on to the settings as a modal dialog. The constructor builds the widgets, then
 * skins them and fills the list of logins from the parameter tables. Enter and Escape in either
 * input field lead to the same handlers as the two buttons. The result travels through the shared
 * program state: ButtonOkClick sets UtilisateurConnecte and AfficheLogin reads it once the dialog
 * has ended.
 */
#include "zozivezo/skin/form_login.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <span>

#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/formulaire_standard.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/connexion_reglage.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Texts of the language tables, with the form's own French text until a language file gives them.
std::string titre() { return Libelle(90, "Connexion"); }
std::string invitation() { return Message(1, zr8::ansi("Choisissez votre nom et tapez votre mot de passe")); }
std::string refus() { return Message(20, "Mot de passe incorrect"); }
constexpr int EssaisMax = 3;

std::span<const ParametresUtilisateur> utilisateurs()
{
    // The count is clamped before it sizes the span: -1 gives an empty list, and a count above the
    // capacity stops at the capacity. The span refers to the table entries in place.
    const TablesParametres& t = Tables();
    return {t.ParametresUtilisateurs.data(), size_t(std::clamp(t.NbUtilisateurs, 0, CapaciteUtilisateurs))};
}


} // namespace

TFormLogin::TFormLogin(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The widgets must exist before FormCreate, which skins and fills them. The window has no
    // system frame; its outline comes from the skin, which frames any QDialog.
    construit();
    FormCreate();
}

void TFormLogin::construit()
{
    setObjectName("FormLogin");
    PanelTitre = new TPanel(this);
    LabelForm = new QLabel(PanelTitre);
    LabelForm->setObjectName("LabelForm");
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);

    PanelSaisie = new TPanel(this);
    LabelLogin = new QLabel(PanelSaisie);
    LabelLogin->setWordWrap(true);
    ComboBoxLogin = new QComboBox(PanelSaisie);
    ComboBoxLogin->setObjectName("ComboBoxLogin");
    ComboBoxLogin->setEditable(false);
    EditMdp = new QLineEdit(PanelSaisie);
    EditMdp->setObjectName("EditMdp");
    EditMdp->setEchoMode(QLineEdit::Password);
    // The style property takes a character code; 42 is the asterisk.
    EditMdp->setStyleSheet("lineedit-password-character: 42");
    auto* grille = new QVBoxLayout(PanelSaisie);
    grille->setContentsMargins(16, 12, 16, 12);
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelLogin, ComboBoxLogin, EditMdp})
        grille->addWidget(w);
    // Key presses go to the field that has the focus, so both fields are filtered.
    ComboBoxLogin->installEventFilter(this);
    EditMdp->installEventFilter(this);

    PanelButtons = new TPanel(this);
    const QSize taille(100, 25);
    ButtonOk = BoutonFormulaire(PanelButtons, "ButtonOk", taille, zr8::versQString(Libelle(99, "Ok")),
                                [this] { ButtonOkClick(); });
    ButtonCancel = BoutonFormulaire(PanelButtons, "ButtonCancel", taille, zr8::versQString(Libelle(239, "Annuler")),
                                    [this] { ButtonCancelClick(); });
    auto* rangee = new QHBoxLayout(PanelButtons);
    rangee->addStretch();
    rangee->addWidget(ButtonOk);
    rangee->addWidget(ButtonCancel);

    EmpilePanneaux(this, PanelTitre, PanelSaisie, PanelButtons);
    resize(360, 220);
}

void TFormLogin::FormCreate()
{
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelSaisie, PanelButtons);
    setWindowTitle(zr8::versQString(titre()));
    LabelForm->setText(zr8::versQString(titre()));
    LabelLogin->setText(zr8::versQString(invitation()));
    EssaisLogin = 0;
    for (const std::string& login : LoginsParametrage(utilisateurs()))
        ComboBoxLogin->addItem(zr8::versQString(login));
    // With no login to offer the index is -1, which ButtonOkClick answers with a beep.
    ComboBoxLogin->setCurrentIndex(ComboBoxLogin->count() > 0 ? 0 : -1);
}

void TFormLogin::showEvent(QShowEvent* e)
{
    // Centred on its owner.
    if (const QWidget* proprietaire = parentWidget())
        move(proprietaire->frameGeometry().center() - rect().center());
    QDialog::showEvent(e);
    EditMdp->setFocus();
}

void TFormLogin::ButtonOkClick()
{
    setFocus();
    // Nothing selected is not an attempt: the count stays as it is and the dialog stays open.
    if (ComboBoxLogin->currentIndex() < 0) {
        QApplication::beep();
        return;
    }
    const std::string login = zr8::depuisQString(ComboBoxLogin->currentText());
    if (ConnexionParametrage(utilisateurs(), login, zr8::depuisQString(EditMdp->text()))) {
        Etat().UtilisateurConnecte = 1;
        close();
        return;
    }
    zr8::Boite(refus(), titre(), zr8::BoiteOk, 20);
    // Refusals 1 and 2 leave the dialog open for another try; the third reaches EssaisMax and
    // closes it with UtilisateurConnecte untouched.
    ++EssaisLogin;
    if (EssaisLogin >= EssaisMax)
        close();
}

void TFormLogin::ButtonCancelClick() { close(); }

bool TFormLogin::eventFilter(QObject* objet, QEvent* e)
{
    if ((objet == ComboBoxLogin || objet == EditMdp) && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            ButtonOkClick();
            // Returning true keeps the key from the field and from QDialog's own handling of Enter
            // and Escape.
            return true;
        }
        if (touche == Qt::Key_Escape) {
            ButtonCancelClick();
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

bool AfficheLogin(QWidget* owner)
{
    auto* dialogue = new TFormLogin(owner); // freed when closed
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->exec();
    // exec() has deleted the dialog by now because of WA_DeleteOnClose, so the answer comes from
    // the shared state and `dialogue` must not be used.
    return Etat().UtilisateurConnecte == 1;
}
