/*
 * Builds the frame common to the plan icon dialogs and runs their picture choice, their check and
 * their closing. A derived constructor places its own fields, calls AjouteChampImage for the row
 * below them, then FormCreate, and only then shows the current values. Ok and cancel go through
 * the virtual methods, which put the outcome in the program state before the dialog ends, so the
 * caller can read it as soon as the modal call returns.
 */
#include "zozivezo/pages/plans/dlg_icone_plan.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/boite_message.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/plans/choix_image.h"
#include "zozivezo/pages/plans/regles_plan.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"

namespace fs = std::filesystem;

DlgIconePlan::DlgIconePlan(QWidget* proprietaire, QSize taille, std::size_t longueurMax)
    : QDialog(proprietaire), longueurMax_(longueurMax)
{
    setFixedSize(taille);
    ChoixFichier = ChoixFichierSysteme;
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    PanelFenetreSaisie = new TPanel(this);
    PanelFenetreSaisie->setObjectName("PanelFenetreSaisie");
    cadre->addWidget(PanelFenetreSaisie);
    auto* saisie = new QVBoxLayout(PanelFenetreSaisie);
    PanelTitre = new TPanel(PanelFenetreSaisie);
    PanelTitre->setObjectName("PanelTitre");
    LabelForm = new QLabel("Bouton", PanelTitre);
    LabelForm->setObjectName("LabelForm");
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);
    saisie->addWidget(PanelTitre);
    auto* contenu = new QWidget(PanelFenetreSaisie);
    Champs = new QGridLayout(contenu);
    saisie->addWidget(contenu, 1);
    PanelBoutons = new TPanel(PanelFenetreSaisie);
    PanelBoutons->setObjectName("PanelBoutons");
    PanelBoutons->setFixedHeight(40);
    auto* boutons = new QHBoxLayout(PanelBoutons);
    ButtonOk = new TQJBouton(PanelBoutons);
    ButtonOk->setObjectName("ButtonOk");
    ButtonAnnuler = new TQJBouton(PanelBoutons);
    ButtonAnnuler->setObjectName("ButtonAnnuler");
    for (TQJBouton* b : {ButtonOk, ButtonAnnuler})
        b->setFixedSize(75, 25);
    boutons->addStretch(1);
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonAnnuler);
    boutons->addStretch(1);
    saisie->addWidget(PanelBoutons);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonAnnuler->OnClick = [this](QObject*) { ButtonAnnulerClick(); };
    // The picture controls are created here but enter the grid only with AjouteChampImage, since
    // the row depends on how many fields the derived dialog has.
    LabelImage = new QLabel("Image", contenu);
    EditCheminIcone = new QLineEdit(contenu);
    EditCheminIcone->setObjectName("EditCheminIcone");
    EditCheminIcone->setReadOnly(true);
    BtnSelRep = new QPushButton("...", contenu);
    BtnSelRep->setObjectName("BtnSelRep");
    connect(BtnSelRep, &QPushButton::clicked, this, [this] { BtnSelRepClick(); });
    ImageBouton = new QLabel(contenu);
    ImageBouton->setObjectName("ImageBouton");
    ImageBouton->setFixedSize(250, 250);
    ImageBouton->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImageBouton->setAttribute(Qt::WA_TranslucentBackground);
}

void DlgIconePlan::AjouteChampImage(int ligne)
{
    Champs->addWidget(LabelImage, ligne, 0);
    Champs->addWidget(EditCheminIcone, ligne, 1);
    Champs->addWidget(BtnSelRep, ligne, 2);
    // The preview stands in column 3 beside all the fields: with ligne 3 it spans the four rows 0
    // to 3.
    Champs->addWidget(ImageBouton, 0, 3, ligne + 1, 1);
}

// Must run after the fields are in the grid, because the final size is taken from the layout's
// size hint.
void DlgIconePlan::FormCreate()
{
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    AppliquePolice(this, PoliceFormulaire());
    ButtonOk->SetCaption(zr8::versQString(Libelle(238, "Ok")));
    ButtonAnnuler->SetCaption(zr8::versQString(Libelle(239, "Annuler")));
    // The design size is the least: its fields and the 250 x 250 preview below the title need
    // more height than it gives.
    setFixedSize(size().expandedTo(sizeHint()));
}

// The name is shown even when its file is not found or does not load; the preview then keeps what
// it had.
void DlgIconePlan::MontreImage(const std::string& nom)
{
    if (const auto fichier = plans::FichierIcone(Etat().Dossiers.RepBoutons, nom)) {
        QPixmap image;
        if (image.load(QString::fromStdString(fichier->string())))
            ImageBouton->setPixmap(image);
    }
    EditCheminIcone->setText(zr8::versQString(nom));
}

std::string DlgIconePlan::NomImage() const
{
    // The cut is made on the converted text, so the limit counts the characters as the record
    // stores them.
    return zr8::depuisQString(EditCheminIcone->text()).substr(0, longueurMax_);
}

void DlgIconePlan::BtnSelRepClick()
{
    const fs::path rep = Etat().Dossiers.RepBoutons;
    const QString choisi = ChoisitImage(ChoixFichier, this, rep);
    if (choisi.isEmpty())
        return;
    const std::string nom = plans::NomFichierLibre(zr8::depuisQString(QFileInfo(choisi).fileName()), rep, longueurMax_);
    // The name is joined to the folder below, so anything but a plain file name ends the choice
    // here.
    if (!zr8::isPlainFileName(nom))
        return;
    const fs::path source = fs::path(choisi.toStdString());
    const fs::path destination = zr8::entryOnDisk(rep, nom);
    const QPixmap image = ImageRapatriee(source, rep, destination);
    if (image.isNull())
        return;
    // Preview and name change together, and only once the picture is loaded; every earlier exit
    // keeps the previous choice.
    ImageBouton->setPixmap(image);
    EditCheminIcone->setText(zr8::versQString(nom));
}

void DlgIconePlan::ButtonOkClick()
{
    setFocus();
    // All the missing items are gathered into a single box, the picture first, then those of the
    // derived dialog. The dialog stays open and nothing is written while one is missing.
    std::string manquants;
    if (EditCheminIcone->text().isEmpty())
        manquants += "L'image du bouton\r\n";
    manquants += Manquants();
    if (!manquants.empty()) {
        zr8::Boite(Message(39, "Champ obligatoire") + "\r\n\r\n" + manquants, Message(18, "Erreur"), zr8::BoiteOk);
        return;
    }
    // The results must be written before accept, since the page reads them once the modal call
    // ends.
    EcritResultats();
    accept();
}

void DlgIconePlan::ButtonAnnulerClick()
{
    Annule();
    reject();
}

void DlgIconePlan::showEvent(QShowEvent* evenement)
{
    // Without a screen the dialog's own width stands in for the desktop's.
    const QScreen* ecran = screen();
    const int largeurBureau = ecran ? ecran->availableGeometry().width() : width();
    move(plans::GaucheDialogue(PositionGauche, width(), largeurBureau), PositionHaut);
    QDialog::showEvent(evenement);
}

void DlgIconePlan::keyPressEvent(QKeyEvent* evenement)
{
    // QDialog would answer Escape with reject alone, which skips Annule and leaves the exchange
    // values as if they had been accepted.
    if (evenement->key() == Qt::Key_Escape) {
        ButtonAnnulerClick();
        return;
    }
    QDialog::keyPressEvent(evenement);
}
