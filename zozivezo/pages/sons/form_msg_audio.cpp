/*
 * Asks for the name of a new sound message, copies the template sound under that name and starts
 * the outside recorder on the copy. The Ok button and Enter in the name field both lead to
 * ButtonOkClick, which checks the template, the characters, the length and an existing file in
 * that order. Each refusal leaves the dialog open for another try; a finished copy starts the
 * recorder and closes it. The caller sets the position before the dialog is shown, since showEvent
 * applies it through FormShow.
 */
#include "zozivezo/pages/sons/form_msg_audio.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <filesystem>

#include "controls/bureau.h"
#include "controls/shell/saisies_cp1252.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/nom_disque.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/sons/enregistreur_son.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/langue.h"

namespace fs = std::filesystem;

namespace {

constexpr int LongueurNomMin = 2;
// Serves both as the field's input limit and as the upper bound checked on Ok; the ".wav" is not
// counted.
constexpr int LongueurNomMax = 26;
constexpr const char* ModeleSon = "system.wav";
// Characters a file name cannot hold: typed, they become a blank.
const QString CaracteresRefuses = QStringLiteral("\\/:*?'\"<>|");

TPanel* panneau(QWidget* parent, const char* nom)
{
    auto* p = new TPanel(parent);
    p->setObjectName(nom);
    return p;
}

TQJBouton* bouton(QWidget* parent, const char* nom, const QString& legende)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(legende);
    b->setFixedSize(75, 25);
    return b;
}

// The name without any folder part, trimmed.
QString nomSansDossier(const QString& texte)
{
    const QString t = texte.trimmed();
    return t.mid(int(t.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]")))) + 1).trimmed();
}

} // namespace

TFormMsgAudio::TFormMsgAudio(QWidget* proprietaire) : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormMsgAudio");
    PanelFenetreSaisie = panneau(this, "PanelFenetreSaisie");
    PanelTitre = panneau(PanelFenetreSaisie, "PanelTitre");
    LabelForm = new QLabel(PanelTitre);
    LabelForm->setObjectName("LabelForm");
    (new QVBoxLayout(PanelTitre))->addWidget(LabelForm);
    LabelFichier = new QLabel(PanelFenetreSaisie);
    LabelFichier->setObjectName("LabelFichier");
    EditNomFichier = new QLineEdit(PanelFenetreSaisie);
    EditNomFichier->setObjectName("EditNomFichier");
    // The dialog sees the field's keys before the field does, which eventFilter needs to replace
    // or swallow them.
    EditNomFichier->installEventFilter(this);
    LabelAide = new QLabel(PanelFenetreSaisie);
    LabelAide->setObjectName("LabelAide");
    LabelAide->setWordWrap(true);
    PanelBoutons = panneau(PanelFenetreSaisie, "PanelBoutons");
    ButtonOk = bouton(PanelBoutons, "ButtonOk", QStringLiteral("Ok"));
    ButtonAnnuler = bouton(PanelBoutons, "ButtonAnnuler", QStringLiteral("Annuler"));
    auto* boutons = new QHBoxLayout(PanelBoutons);
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonAnnuler);
    boutons->addStretch();
    auto* nom = new QHBoxLayout;
    nom->addWidget(LabelFichier);
    nom->addWidget(EditNomFichier, 1);
    auto* saisie = new QVBoxLayout(PanelFenetreSaisie);
    saisie->addWidget(PanelTitre);
    saisie->addLayout(nom);
    saisie->addWidget(LabelAide, 1);
    saisie->addWidget(PanelBoutons);
    (new QVBoxLayout(this))->addWidget(PanelFenetreSaisie);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonAnnuler->OnClick = [this](QObject*) { ButtonAnnulerClick(); };
    resize(420, 240);
    // Comes last, as it styles and captions the widgets built above.
    FormCreate();
}

void TFormMsgAudio::FormCreate()
{
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    AppliquePolice(this, PoliceFormulaire());
    EditNomFichier->setMaxLength(LongueurNomMax);
    LabelForm->setText(zr8::versQString(Libelle(45, "Message Audio")));
    LabelFichier->setText(zr8::versQString(Libelle(14, "Fichier")));
    LabelAide->setText(zr8::versQString(Message(
        63, zr8::ansi("Veuillez indiquer le nom du fichier (pas de chemin ni d'extension)\r\npuis validez pour ouvrir "
                      "le programme d'enregistrement audio.\r\n\r\nN'oubliez pas de sauvegarder votre "
                      "enregistrement avant de quitter."))));
    ButtonOk->SetCaption(zr8::versQString(Libelle(238, "Ok")));
    ButtonAnnuler->SetCaption(zr8::versQString(Libelle(239, "Annuler")));
}

void TFormMsgAudio::FormShow()
{
    zr8::PlaceSurBureau(*this, PositionGauche, PositionHaut);
}

void TFormMsgAudio::showEvent(QShowEvent* evenement)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them leaves the dialog where the user moved it.
    if (!evenement->spontaneous())
        FormShow();
    QDialog::showEvent(evenement);
}

int TFormMsgAudio::boite(const std::string& texte, const std::string& titre, int style)
{
    return zr8::Boite(texte, titre, style);
}

void TFormMsgAudio::ButtonOkClick()
{
    setFocus();
    const fs::path modele = Etat().Dossiers.RepProgramme / ModeleSon;
    std::error_code ec;
    // Checked first, since no message can be made without the template. With the error code, a
    // failed lookup counts as absent instead of throwing.
    if (!fs::is_regular_file(modele, ec)) {
        boite("Impossible de trouver le fichier system.wav", zr8::ansi("Fichier référence absent"), zr8::BoiteOk);
        return;
    }
    QString nom = nomSansDossier(EditNomFichier->text());
    // The name goes into the records, which keep Windows-1252: never stored as "?".
    if (!zr8::TexteEnregistrable(nom, LabelFichier->text())) {
        // The focus left the field at the start of this method, so it is given back for the
        // correction.
        EditNomFichier->setFocus();
        return;
    }
    // Measured after the folder part and the outer blanks are gone: a pasted "sons\a" has 6
    // characters but leaves "a", which is refused.
    if (nom.size() < LongueurNomMin || nom.size() > LongueurNomMax) {
        // The escape is the Windows-1252 byte of "è"; it ends there because the "r" that follows
        // is not a hexadecimal digit.
        boite("Le nom de fichier doit comporter entre 2 et 26 caract\xE8res (hors extension)",
              zr8::ansi("Saisie erronnée"), zr8::BoiteOk);
        return;
    }
    // Lowered before the path is built, so "Alarme" and "alarme" both ask for "alarme.wav"; the
    // field then shows the name really used.
    nom = nom.toLower();
    EditNomFichier->setText(nom);
    const fs::path dossier = Etat().Dossiers.RepMessages;
    // Named on disk as typed, as every file made from a name of the records.
    const fs::path cible = zr8::entryOnDisk(dossier, zr8::depuisQString(nom) + ".wav");
    // Taken from the target path, not from the typed text, so the messages name the entry that is
    // used.
    const std::string nomAffiche = zr8::windowsNameOfEntry(cible);
    if (fs::exists(cible, ec)) {
        const std::string question = "Le fichier " + nomAffiche + zr8::ansi(" existe déjà. Voulez-vous le remplacer ?");
        // Any answer but yes leaves the existing file as it is and the dialog open.
        if (boite(question, Message(8, "Confirmation"), zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) != zr8::ReponseOui)
            return;
    }
    // The copy must be complete before the recorder starts, since the recorder is given this file
    // to open.
    if (!CopieFichierRemplace(modele, cible)) {
        boite(zr8::ansi("Impossible de créer le fichier ") + nomAffiche, "Echec", zr8::BoiteOk);
        return;
    }
    // LanceEnregistreurSon reports nothing, so the dialog closes whether or not the recorder
    // started.
    LanceEnregistreurSon(cible.string(), dossier);
    accept();
}

// Gets the keys pressed while the dialog itself has the focus, or left unhandled by a child.
// Escape takes the same path as the cancel button.
void TFormMsgAudio::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        ButtonAnnulerClick();
        return;
    }
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter)
        return; // no default button: only the name's Enter creates the message
    QDialog::keyPressEvent(evenement);
}

bool TFormMsgAudio::eventFilter(QObject* objet, QEvent* evenement)
{
    // Key presses of the name field are the sole events treated here; the rest goes to the base
    // class.
    if (objet != EditNomFichier || evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        ButtonOkClick();
        // Returning true ends the event here, so the field and the dialog's keyPressEvent do not
        // get the same key again.
        return true;
    }
    if (touche->key() == Qt::Key_Escape) {
        ButtonAnnulerClick();
        return true;
    }
    // Keys without text, such as the arrows, fail the size test and reach the field. Typing "a:b"
    // gives "a b"; insert also replaces a selection, as normal typing would.
    if (touche->text().size() == 1 && CaracteresRefuses.contains(touche->text())) {
        EditNomFichier->insert(QStringLiteral(" "));
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}
