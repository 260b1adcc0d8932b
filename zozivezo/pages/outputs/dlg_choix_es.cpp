/*
 * Builds a dialog for choosing one input or output of a device, and keeps the choice in IdCourant
 * and NumeroCourant. RemplitListe must run before AfficheChoixListe, because rows are found
 * through items_, whose order is that of the combo box. A choice comes either from the caller
 * through AfficheChoixListe or from the user through LstPeriphsChange, and afficheAppareil then
 * shows the device's address and model. Escape and Enter are handled here instead of by QDialog.
 */
#include "zozivezo/pages/outputs/dlg_choix_es.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/bouton_dialogue.h"
#include "controls/bureau.h"
#include "controls/places.h"
#include "controls/shell/listes.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/devices/modeles_peripheriques.h"
#include "zozivezo/pages/outputs/sorties_peripheriques.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8;

namespace {

using zr8::Nomme;

} // namespace

DlgChoixES::DlgChoixES(QWidget* proprietaire, const char* nom, const char* titre, bool entrees)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(nom);
    setWindowTitle(QString::fromUtf8(titre));
    PanelTitre = Nomme(new TPanel(this), "PanelTitre");
    PanelTitre->setFixedHeight(24);
    LabelForm = Nomme(new QLabel(QString::fromUtf8(titre), PanelTitre), "LabelForm");
    auto* bandeau = new QVBoxLayout(PanelTitre);
    bandeau->setContentsMargins(8, 0, 0, 0);
    bandeau->addWidget(LabelForm);
    PanelFenetreSaisie = Nomme(new TPanel(this), "PanelFenetreSaisie");
    LabelCde = Nomme(new QLabel(PanelFenetreSaisie), "LabelCde");
    LstPeriphs = Nomme(new QComboBox(PanelFenetreSaisie), "LstPeriphs");
    LstPeriphs->setMinimumWidth(330);
    LabelAdresseIp = Nomme(new QLabel(QStringLiteral("Adresse Ip"), PanelFenetreSaisie), "LabelAdresseIp");
    EditAdresseIp = Nomme(new QLineEdit(PanelFenetreSaisie), "EditAdresseIp");
    LabelModele = Nomme(new QLabel(QString::fromUtf8("Modèle"), PanelFenetreSaisie), "LabelModele");
    EditModele = Nomme(new QLineEdit(PanelFenetreSaisie), "EditModele");
    for (QLineEdit* e : {EditAdresseIp, EditModele})
        e->setReadOnly(true);
    Grille = new QGridLayout(PanelFenetreSaisie);
    Grille->addWidget(LabelCde, 0, 0, 1, 2);
    Grille->addWidget(LstPeriphs, 1, 0, 1, 2);
    Grille->addWidget(LabelAdresseIp, 2, 0);
    Grille->addWidget(LabelModele, 2, 1);
    Grille->addWidget(EditAdresseIp, 3, 0);
    Grille->addWidget(EditModele, 3, 1);
    PanelBoutons = Nomme(new TPanel(this), "PanelBoutons");
    PanelBoutons->setFixedHeight(40);
    ButtonOk = zr8::BoutonDialogue(PanelBoutons, "ButtonOk", versQString(Libelle(238, "Ok")));
    ButtonAnnuler = zr8::BoutonDialogue(PanelBoutons, "ButtonAnnuler", versQString(Libelle(239, "Annuler")));
    auto* boutons = new QHBoxLayout(PanelBoutons);
    boutons->addStretch(1);
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonAnnuler);
    boutons->addStretch(1);
    auto* colonne = new QVBoxLayout(this);
    // The layout imposes no size on the dialog, not even its minimum one.
    colonne->setSizeConstraint(QLayout::SetNoConstraint);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(PanelTitre);
    colonne->addWidget(PanelFenetreSaisie, 1);
    colonne->addWidget(PanelBoutons);
    LabelCde->setText(versQString(Libelle(292, ansi("Périphérique")) + "," +
                                  (entrees ? Libelle(293, ansi("Entrée")) : Libelle(101, "Sortie"))));
    LabelAdresseIp->setText(versQString(Libelle(88, "Adresse IP")));
    LabelModele->setText(versQString(Libelle(86, ansi("Modèle"))));
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonAnnuler->OnClick = [this](QObject*) { ButtonAnnulerClick(); };
    connect(LstPeriphs, &QComboBox::currentIndexChanged, this, [this](int) { LstPeriphsChange(); });
}

void DlgChoixES::RemplitListe(bool entrees)
{
    items_ = ItemsEntreesSorties(entrees, entrees ? Libelle(293, ansi("Entrée")) : Libelle(101, "Sortie"));
    // Signals are blocked because Qt selects row 0 when the first item enters an empty combo box:
    // LstPeriphsChange would take that device as the user's choice. The list ends with no row
    // selected.
    const QSignalBlocker bloque(LstPeriphs);
    LstPeriphs->clear();
    for (const std::string& item : items_)
        LstPeriphs->addItem(TexteVisibleLigne(item));
    LstPeriphs->setCurrentIndex(-1);
}

int DlgChoixES::IndexListe(int32_t id, int32_t numero) const { return IndexItem(items_, id, numero); }

void DlgChoixES::afficheAppareil(int32_t id)
{
    const int32_t index = CherchePeripherique(id);
    // A device not found blanks both fields, so they do not keep the data of the one shown before.
    if (index < 0) {
        EditAdresseIp->clear();
        EditModele->clear();
        return;
    }
    const ParametresPeripherique& p = Tables().ParametresPeripheriques[std::size_t(index)];
    EditAdresseIp->setText(versQString(p.AdresseIp()));
    EditModele->setText(versQString(std::string(ModelePeripheriqueDe(p.TypePeripherique()).Nom)));
}

// Sets the choice without requiring that the device exists: for id 7, number 3 and no device 7,
// the pair stays 7 and 3 while both fields are blank. An id below 1 leaves the pair at 0 and 1,
// meaning no device.
void DlgChoixES::AfficheChoixListe(int32_t id, int32_t numero)
{
    IdCourant = 0;
    NumeroCourant = 1;
    if (id < 1)
        return;
    IdCourant = id;
    NumeroCourant = numero;
    {
        // Moving the row must not run LstPeriphsChange, which would put its own values in the pair
        // just set.
        const QSignalBlocker bloque(LstPeriphs);
        LstPeriphs->setCurrentIndex(items_.empty() ? -1 : IndexListe(id, numero));
    }
    afficheAppareil(id);
}

void DlgChoixES::LstPeriphsChange()
{
    const int i = LstPeriphs->currentIndex();
    if (i < 0 || std::size_t(i) >= items_.size())
        return;
    const int32_t id = IdItem(items_[std::size_t(i)]);
    // A row whose device is not in the table counts as no choice: id 0, number 1.
    const bool existe = CherchePeripherique(id) >= 0;
    IdCourant = existe ? id : 0;
    NumeroCourant = existe ? NumeroItem(items_[std::size_t(i)]) : 1;
    afficheAppareil(IdCourant);
}

void DlgChoixES::BoiteSaisie(const std::string& lignes)
{
    zr8::Boite(Message(39, "Champs obligatoires manquants") + "\r\n\r\n" + lignes, Message(18, "Erreur"), BoiteOk, 39);
}

void DlgChoixES::PlaceSurBureau()
{
    zr8::PlaceSurBureau(*this, PositionGauche, PositionHaut);
}

// Keys of a control passed here reach eventFilter first, where Enter leads to ToucheEntree; an
// Enter that arrives at keyPressEvent instead is ignored.
void DlgChoixES::FiltreTouches(QWidget* controle) { controle->installEventFilter(this); }

void DlgChoixES::showEvent(QShowEvent* evenement)
{
    // The base handler may centre the dialog on its parent, so the wanted position is applied
    // after it.
    QDialog::showEvent(evenement);
    PlaceSurBureau();
}

void DlgChoixES::keyPressEvent(QKeyEvent* evenement)
{
    // Escape is not passed to QDialog, which would reject the dialog directly.
    if (evenement->key() == Qt::Key_Escape)
        ToucheEchap();
    else if (evenement->key() != Qt::Key_Return && evenement->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(evenement); // Enter alone ends nothing (no default button)
}

bool DlgChoixES::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // Returning true stops the key here; otherwise an Escape the control leaves unhandled
        // would climb to keyPressEvent and call ToucheEchap a second time.
        if (touche == Qt::Key_Escape) {
            ToucheEchap();
            return true;
        }
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            ToucheEntree();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
