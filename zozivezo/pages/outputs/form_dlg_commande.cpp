/*
 * Builds a modal choice dialog on top of DlgChoixES and adds the panel for a stable or impulse
 * command. The constructor lays out the controls, fills the list, then preselects from
 * Etat().ResultatDlgCommande, so a caller must write that block before creating the dialog. "Ok"
 * checks the input and writes the choice back to the same block; cancelling sets its device id to
 * 0, which is how the caller tells the two apart.
 */
#include "zozivezo/pages/outputs/form_dlg_commande.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/outputs/sorties_peripheriques.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"

using namespace zr8;

TFormDlgCommande::TFormDlgCommande(QWidget* proprietaire)
    : DlgChoixES(proprietaire, "FormDlgCommande", "Commande", false)
{
    PanelType = new TPanel(PanelFenetreSaisie);
    PanelType->setObjectName("PanelType");
    LabelType = new QLabel(QStringLiteral("Type de commande"), PanelFenetreSaisie);
    LabelType->setObjectName("LabelType");
    RbStable = new QRadioButton(QStringLiteral("Stable"), PanelType);
    RbStable->setObjectName("RbStable");
    RbImpulsion = new QRadioButton(QStringLiteral("Impulsionnelle"), PanelType);
    RbImpulsion->setObjectName("RbImpulsion");
    auto* groupe = new QButtonGroup(PanelType);
    groupe->addButton(RbStable);
    groupe->addButton(RbImpulsion);
    SpinDuree = new QSpinBox(PanelType);
    SpinDuree->setObjectName("SpinDuree");
    SpinDuree->setRange(2, 255);
    SpinDuree->setValue(2);
    if (auto* saisie = SpinDuree->findChild<QLineEdit*>())
        saisie->setReadOnly(true); // the arrows only
    LabelSecondes = new QLabel(QStringLiteral("s"), PanelType);
    auto* type = new QHBoxLayout(PanelType);
    type->addWidget(RbStable);
    type->addWidget(RbImpulsion);
    type->addWidget(SpinDuree);
    type->addWidget(LabelSecondes);
    type->addStretch(1);
    Grille->addWidget(LabelType, 4, 0, 1, 2);
    Grille->addWidget(PanelType, 5, 0, 1, 2);
    connect(RbStable, &QRadioButton::toggled, this, [this](bool) { MetAJourDuree(); });
    connect(RbImpulsion, &QRadioButton::toggled, this, [this](bool) { MetAJourDuree(); });
    for (QWidget* c : {static_cast<QWidget*>(LstPeriphs), static_cast<QWidget*>(EditAdresseIp),
                       static_cast<QWidget*>(EditModele), static_cast<QWidget*>(SpinDuree),
                       static_cast<QWidget*>(RbStable), static_cast<QWidget*>(RbImpulsion)})
        FiltreTouches(c);

    // FormCreate.
    RemplitSorties();
    IdCourant = 0;
    NumeroCourant = 1;
    // Default for a block without a device: AfficheChoix then returns early and leaves impulse
    // with 2 seconds.
    RbImpulsion->setChecked(true);
    MetAJourDuree();
    AppliqueSkinFormulaireDetail(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons, PanelType);
    LabelForm->setText(versQString(Libelle(323, "Commande")));
    LabelType->setText(versQString(Libelle(338, "Type de commande")));
    RbStable->setText(versQString(Libelle(339, "Stable")));
    RbImpulsion->setText(versQString(Libelle(340, "Impulsionnelle")));
    AfficheChoix();
    resize(360, 250);
}

void TFormDlgCommande::RemplitSorties() { RemplitListe(false); }

void TFormDlgCommande::AfficheChoix()
{
    const ResultatCommande& r = Etat().ResultatDlgCommande;
    AfficheChoixListe(r.IdPeripherique, r.NumeroSortie);
    if (r.IdPeripherique < 1)
        return;
    RbStable->setChecked(r.Stable != 0);
    RbImpulsion->setChecked(r.Stable == 0);
    // The spin box clamps to its range of 2 to 255, so a duration of 0 shows as 2.
    SpinDuree->setValue(r.Duree);
}

void TFormDlgCommande::MetAJourDuree() { SpinDuree->setEnabled(RbImpulsion->isChecked()); }

bool TFormDlgCommande::VerifieSaisie()
{
    std::string lignes;
    if (LstPeriphs->currentIndex() < 0)
        lignes += ansi("Le périphérique et la sortie\r\n");
    if (!RbStable->isChecked() && !RbImpulsion->isChecked())
        lignes += "Le type de commande\r\n";
    if (lignes.empty())
        return true;
    BoiteSaisie(lignes);
    return false;
}

void TFormDlgCommande::ButtonOkClick()
{
    // Takes the focus off the control in use, so that a pending edit ends before the values are
    // read.
    setFocus();
    if (!VerifieSaisie())
        return;
    const std::string& item = Items()[std::size_t(LstPeriphs->currentIndex())];
    // The duration is stored for a stable command too, so a reader has to look at Stable first.
    Etat().ResultatDlgCommande = {IdItem(item), NumeroItem(item), uint8_t(RbStable->isChecked() ? 1 : 0),
                                  SpinDuree->value()};
    accept();
}

void TFormDlgCommande::ButtonAnnulerClick()
{
    // Only the id is reset; the other fields keep their earlier values, which AfficheChoix ignores
    // while the id is below 1.
    Etat().ResultatDlgCommande.IdPeripherique = 0;
    reject();
}

void TFormDlgCommande::FormShow()
{
    // isHidden reports the panel's own hide(), not whether it is on screen. A caller hides it
    // after creation, so the height can be reduced only now, at the show.
    if (PanelType->isHidden())
        resize(width(), HauteurSansType);
    PlaceSurBureau();
}

void TFormDlgCommande::showEvent(QShowEvent* evenement)
{
    // Calls QDialog's handler directly and so passes over the one in DlgChoixES; size and position
    // are set by FormShow.
    QDialog::showEvent(evenement);
    FormShow();
}
