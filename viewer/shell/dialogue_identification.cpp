/*
 * Asks for a name and password and leaves the outcome in the shared rights record:
 * ResultatIdentification is 1 when accepted and 0 when cancelled or refused. The constructor
 * builds and wires the controls, then FormCreate dresses them and proposes the last name typed.
 * The OK button and the Enter key both lead to ValideIdentification, which either checks the users
 * file or, for a hosted client, only stores what was typed.
 */
#include "viewer/shell/dialogue_identification.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/identification.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/notices_identification.h"
#include "viewer/base/textes_lecteur.h"
#include "libs/store/mots_de_passe.h"

namespace {

// Limits both the typing in the two fields and the bytes copied into a hosted client's record.
constexpr int LargeurChampSaisi = 20;

std::string Saisi(const QLineEdit& edit)
{
    return zr8::depuisQString(edit.text());
}

void BoiteIdentification(const std::string& texte, const std::string& titre)
{
    zr8::Boite(texte, titre);
}

// The hosted client: the recorder checks the name and password when the download presents them.
void PresenteIdentificationHebergee(const std::string& nom, const std::string& motDePasse)
{
    ParametresUtilisateur& fiche = Droits().FicheUtilisateur;
    // Cut again here because the field's limit counts characters while substr counts bytes.
    fiche.FixeLogin(nom.substr(0, LargeurChampSaisi));
    // Clears the whole field before the copy, so a 6-byte password leaves zeros from byte 6 on and
    // nothing of a longer, earlier one. The copy needs a field of at least 20 bytes.
    std::fill_n(fiche.MotDePasse(), TailleChampMotDePasse, uint8_t{0});
    std::copy_n(motDePasse.data(), std::min<std::size_t>(motDePasse.size(), LargeurChampSaisi), fiche.MotDePasse());
    Droits().ResultatIdentification = 1;
    EcritNoticeIdentification(Notice::Debut);
}

} // namespace

// The order matters at the end: FormCreate uses the labels, fields, buttons and timer, so it must
// come after all of them exist.
TDIdentification::TDIdentification(QWidget* parent) : QDialog(parent)
{
    setObjectName("TDIdentification");
    setWindowTitle("Login");
    // CustomizeWindowHint with the title hint alone gives a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label1 = new QLabel("Veuillez vous identifier svp", this);
    Label2 = new QLabel("Nom", this);
    Label3 = new QLabel("Mot de passe", this);
    EditNom = new QLineEdit(this);
    EditNom->setObjectName("EditNom");
    EditNom->setMaxLength(LargeurChampSaisi);
    Mdp = new QLineEdit(this);
    Mdp->setObjectName("Mdp");
    Mdp->setMaxLength(LargeurChampSaisi);
    Mdp->setEchoMode(QLineEdit::Password);
    BoutonOK = new TQJBouton(this);
    BoutonOK->setObjectName("BoutonOK");
    BoutonOK->SetCaption("Appliquer");
    BoutonAnnuler = new TQJBouton(this);
    BoutonAnnuler->setObjectName("BoutonAnnuler");
    BoutonAnnuler->SetCaption("Annuler");
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0, 1, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(EditNom, 1, 1);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(Mdp, 2, 1);
    grille->addWidget(BoutonOK, 3, 0);
    grille->addWidget(BoutonAnnuler, 3, 1);
    TimerInit = new QTimer(this);
    TimerInit->setSingleShot(true);
    TimerInit->setInterval(400);
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    // Enter in either field acts as the OK button does.
    connect(EditNom, &QLineEdit::returnPressed, this, [this] { BoutonOKClick(); });
    connect(Mdp, &QLineEdit::returnPressed, this, [this] { BoutonOKClick(); });
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    FormCreate();
}

// Empties the password field; the child widgets are deleted only after this body, so Mdp is still
// valid here.
TDIdentification::~TDIdentification()
{
    Mdp->clear();
}

// Replaces the French captions set by the constructor with the texts of the current language,
// applies the colours, and fills in the name that ValideIdentification last stored with
// EcritLogin.
void TDIdentification::FormCreate()
{
    PoseTexteLangue(*Label1, 121);
    PoseTexteLangue(*Label2, 122);
    PoseTexteLangue(*Label3, 123);
    PoseTexteLangue(*BoutonOK, 124);
    PoseTexteLangue(*BoutonAnnuler, 120);
    AppliqueCouleursLook(*this);
    AppliqueApparenceBouton(BoutonOK);
    AppliqueApparenceBouton(BoutonAnnuler);
    EditNom->setText(zr8::versQString(LitLogin(Visu().Dossiers.DossierDonnees)));
    TimerInit->start();
}

void TDIdentification::BoutonOKClick()
{
    ValideIdentification(*this);
}

void TDIdentification::BoutonAnnulerClick()
{
    // Set before reject() so that the result is already right when the dialog's end is signalled.
    Droits().ResultatIdentification = 0;
    reject();
}

void TDIdentification::TimerInitTimer()
{
    TimerInit->stop();
    raise();
    activateWindow();
}

void ValideIdentification(TDIdentification& dialogue)
{
    const EtatVisualisateur& etat = Visu();
    const std::string nom = Saisi(*dialogue.EditNom);
    const std::string motDePasse = Saisi(*dialogue.Mdp);
    // Stored before any check, so even a refused name is the one proposed next time.
    EcritLogin(etat.Dossiers.DossierDonnees, nom);
    if (etat.Mots.ModeHeberge) {
        PresenteIdentificationHebergee(nom, motDePasse);
        dialogue.accept();
        return;
    }
    DroitsVisu& droits = Droits();
    // Anything but a match must leave 0, whatever an earlier log-on had put there.
    droits.ResultatIdentification = 0;
    const int resultat =
        VerifieIdentification(etat.Dossiers.DossierDonnees / FichierUtilisateurs, nom, motDePasse, droits.FicheUtilisateur);
    // A negative result is a problem with the users file, not with the typing: -3 gives the title
    // "Erreur 3", and the dialog closes since trying again would not help.
    if (resultat < 0) {
        char titre[32];
        std::snprintf(titre, sizeof titre, "Erreur %d", -resultat);
        BoiteIdentification("Erreur Fichier Utilisateurs", titre);
        dialogue.reject();
        return;
    }
    // Zero means a wrong name or password; the dialog stays open with its fields as typed for
    // another try.
    if (resultat == 0) {
        BoiteIdentification("Identification incorrecte", TitreBoitesVisualisateur);
        return;
    }
    droits.ResultatIdentification = 1;
    EcritNoticeIdentification(Notice::Debut);
    dialogue.accept();
}
