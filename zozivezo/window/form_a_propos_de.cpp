/*
 * Shows the About box in two steps: the widgets are built first with fixed French texts, then
 * dressed with the skin, the current language and the version data. The box enters itself in the
 * register of open forms when it is set up and leaves it when destroyed. The rows that depend on
 * data, the recorder's version and the organisation, are hidden as a heading and value together.
 * Every closing key goes through the Ok button's handler.
 */
#include "zozivezo/window/form_a_propos_de.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/dialogs/informations_version.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/formulaire_standard.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

QString texte(const std::string& s) { return zr8::versQString(s); }

// The recorder's version text; empty without a recorder record.
std::string versionEnregistreur()
{
    // The count is tested before index 0 is read; with several recorders only the first one's
    // version is shown.
    const TablesParametres& t = Tables();
    return t.NbEnregistreurs > 0 ? t.ParametresEnregistreurs[0].VersionEnregistreur() : std::string();
}

} // namespace

TFormAProposDe::TFormAProposDe(QWidget* owner) : QDialog(owner)
{
    // FormCreate writes into the labels and panels, so construit has to create them first.
    construit();
    FormCreate();
}

// Pairs with MarqueFicheOuverte in FormCreate, so that the register does not keep a pointer to a
// destroyed box.
TFormAProposDe::~TFormAProposDe() { MarqueFicheFermee(ClasseFiche::TFormAProposDe, this); }

void TFormAProposDe::construit()
{
    setObjectName("FormAProposDe");
    PanelTitre = new TPanel(this);
    LabelForm = new QLabel(PanelTitre);
    LabelForm->setObjectName("LabelForm");
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);

    PanelFenetreSaisie = new TPanel(this);
    auto* grille = new QGridLayout(PanelFenetreSaisie);
    grille->setContentsMargins(24, 16, 24, 16);
    grille->setColumnStretch(1, 1);
    // Adds one heading and value pair and stores both in the members passed by reference. The
    // order of the calls below is the order of the rows on screen.
    const auto rangee = [&](QLabel*& libelle, QLabel*& info, const char* nom, const char* nomInfo,
                            const char* design) {
        libelle = new QLabel(QString::fromUtf8(design), PanelFenetreSaisie);
        libelle->setObjectName(nom);
        info = new QLabel(PanelFenetreSaisie);
        info->setObjectName(nomInfo);
        // Lets the user select a version with the mouse and copy it.
        info->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Read once before either label is added: after the first addWidget the count would have
        // grown and the value would land one row lower.
        const int ligne = grille->rowCount();
        grille->addWidget(libelle, ligne, 0);
        grille->addWidget(info, ligne, 1);
    };
    rangee(LabelLogiciel, LabelInfoLogiciel, "LabelLogiciel", "LabelInfoLogiciel", "Description :");
    rangee(LabelNoVersion, LabelInfoNoVersion, "LabelNoVersion", "LabelInfoNoVersion", "Version logicielle :");
    rangee(LabelFileVersion, LabelInfoFileVersion, "LabelFileVersion", "LabelInfoFileVersion", "Version logicielle :");
    rangee(LabelOrganisation, LabelInfoOrganisation, "LabelOrganisation", "LabelInfoOrganisation", "Organisation :");
    rangee(LabelVersionEnregistreur, LabelInfoVersionEnregistreur, "LabelVersionEnregistreur",
           "LabelInfoVersionEnregistreur", "Version enregistreur :");

    PanelBoutons = new TPanel(this);
    ButtonOk = BoutonFormulaire(PanelBoutons, "ButtonOk", QSize(100, 25), QStringLiteral("Ok"),
                                [this] { ButtonOkClick(); });
    auto* boutons = new QHBoxLayout(PanelBoutons);
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    EmpilePanneaux(this, PanelTitre, PanelFenetreSaisie, PanelBoutons);
    resize(460, 260);
}

void TFormAProposDe::FormCreate()
{
    MarqueFicheOuverte(ClasseFiche::TFormAProposDe, this);
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    AppliquePolice(this, PoliceFormulaire());
    const QString titre = texte(Libelle(250, "A propos de..."));
    setWindowTitle(titre);
    LabelForm->setText(titre);
    // These replace the headings put up by construit. The recorder's heading is not among them and
    // keeps its first text.
    LabelLogiciel->setText(texte(Libelle(251, "Description :")));
    LabelNoVersion->setText(texte(Libelle(252, "Version logicielle :")));
    LabelFileVersion->setText(texte(Libelle(249, "Version logicielle :")));
    LabelOrganisation->setText(texte(Libelle(253, "Organisation :")));
    ButtonOk->SetCaption(texte(Libelle(152, "Ok")));

    InformationsVersion version;
    // Lit fills the four texts shown just below, so it must come before them.
    version.Lit();
    LabelInfoLogiciel->setText(texte(version.ProductName));
    LabelInfoNoVersion->setText(texte(version.ProductVersion));
    LabelInfoFileVersion->setText(texte(version.FileVersion));
    LabelInfoOrganisation->setText(texte(version.CompanyName));
    // The recorder writes its version into its record; until it has, the row says nothing and
    // is left out rather than shown as an empty heading.
    const std::string texteEnregistreur = versionEnregistreur();
    LabelInfoVersionEnregistreur->setText(texte(texteEnregistreur));
    LabelVersionEnregistreur->setVisible(!texteEnregistreur.empty());
    LabelInfoVersionEnregistreur->setVisible(!texteEnregistreur.empty());

    FixeCouleurFond(this, Etat().Look.CouleurFondFormulaire);
    FixeCouleurFond(PanelFenetreSaisie, Etat().Look.CouleurFondFormulaire);
    AppliquePolice(this, PoliceFormulaire());
    const std::string& titreLook = Etat().Look.TitreLook;
    // This has to follow the version texts: done earlier, the look's title would be overwritten by
    // ProductName.
    if (!titreLook.empty()) {
        LabelOrganisation->hide();
        LabelInfoOrganisation->hide();
        LabelInfoLogiciel->setText(texte(titreLook));
    }
}

// Closes the box with the Accepted result, whichever way it was asked for.
void TFormAProposDe::ButtonOkClick() { accept(); }

void TFormAProposDe::keyPressEvent(QKeyEvent* event)
{
    const int touche = event->key();
    // Qt tells the main Return key from the keypad's Enter, so both are listed. Escape is caught
    // here as well; left to QDialog it would reject the box instead of accepting it.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape) {
        ButtonOkClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
