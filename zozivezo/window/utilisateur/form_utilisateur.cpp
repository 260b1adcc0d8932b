/*
 * Edits one user record. The login and the check boxes are tied to record fields through Liaisons,
 * while the password, the weekly planning and the camera rights are carried by hand: ChargePage
 * fills them from the record, PageModifiee compares them with it and EcritPage writes them back.
 * The rights being edited live in droits_, a copy that reaches the record only in EcritPage.
 * VerifieSaisie tests the login and the administrator rule against the user table. Handlers such
 * as cbAdministrerClick report edits through VerifieModifications.
 */
#include "zozivezo/window/utilisateur/form_utilisateur.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "libs/store/langue.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/window/hote_fiches.h"

using namespace zr8;

namespace {

using U = ParametresUtilisateur;

const ParametresUtilisateur& utilisateur(const uint8_t* enregistrement)
{
    return *reinterpret_cast<const ParametresUtilisateur*>(enregistrement);
}

ParametresUtilisateur& utilisateur(uint8_t* enregistrement) { return *reinterpret_cast<ParametresUtilisateur*>(enregistrement); }

} // namespace

TFormUtilisateur::TFormUtilisateur(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormUtilisateur, proprietaire)
{
    setWindowTitle("Utilisateurs");
    LabelForm->setText("Utilisateurs");
    SonAvertissement = [] { QApplication::beep(); };
    // The controls must exist before the handlers and bindings that take their pointers.
    construitControles();
    connecteGestionnaires();
    Source = SourceDe(Tables().ParametresUtilisateurs, ChercheUtilisateur, TrieUtilisateurs);
    construitLiaisons();
    FormCreate(PanelLogin, PanelDroits);
    InitialiseGrilleDroits();
}

void TFormUtilisateur::construitLiaisons()
{
    LiaisonControle login{{champLie(U::ChampLogin)}, adapte(EditLogin)};
    login.libelle = true;
    Liaisons.ajoute(login);
    const std::pair<ChampLie, QCheckBox*> coches[] = {
        {champLie(U::ChampDroitQuitter), cbQuit},
        {champLie(U::ChampDroitAdministrer), cbAdministrer},
        {champLie(U::ChampAdministrerPlaques), cbAdministrerPlaques},
        {champLie(U::ChampDroitInterfaceWeb), cbAccesDistant},
        {champLie(U::ChampMontrerAlarmes), cbMontrerAlarmes},
        {champLie(U::ChampLoginAutomatique), cbLoginAutomatique},
        {champLie(U::ChampMasquerCommandes), cbMasquerCommandes},
        {champLie(U::ChampVerrouillerMosaiques), cbVerrouillerMosaiques},
        {champLie(U::ChampHistorique), cbHistorique},
        {champLie(U::ChampMultiSites), cbMultiSites},
        {champLie(U::ChampGestionPlanning), cbPlanning},
    };
    for (const auto& [champ, coche] : coches)
        Liaisons.ajoute({{champ}, adapte(coche)});
}

void TFormUtilisateur::connecteGestionnaires()
{
    for (QLineEdit* edit : {EditLogin, EditMdp}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { filtreGuillemets(edit); });
    }
    // The password has no entry in Liaisons, so its edits are reported here. This slot runs after
    // the quote filter, which was connected first.
    connect(EditMdp, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    // clicked comes only from the user, so loading an administrator's record does not set off the
    // selection of all cameras. toggled, used for the planning box, also fires when code changes
    // the box, so the panel follows it.
    connect(cbAdministrer, &QCheckBox::clicked, this, [this] { cbAdministrerClick(); });
    connect(cbPlanning, &QCheckBox::toggled, this, [this] { cbPlanningClick(); });
    PanelPlanning->TestModifications = [this] { VerifieModifications(); };
    connect(GridDroits, &QTableWidget::cellPressed, this, [this](int l, int c) { GridDroitsMouseDown(l, c); });
    // The click signal comes after the press, so the check runs once GridDroitsMouseDown is done.
    connect(GridDroits, &QTableWidget::cellClicked, this, [this] { VerifieModifications(); });
    GridDroits->installEventFilter(this);
    ButtonSelect->OnClick = [this](QObject*) { AjouteCameras(); };
    ButtonSelectAll->OnClick = [this](QObject*) { ButtonSelectAllClick(); };
    ButtonSuppr->OnClick = [this](QObject*) { SupprimeCamera(); };
    ButtonSupprAll->OnClick = [this](QObject*) { ButtonSupprAllClick(); };
}

// Pasted double quotes become "_": a login or password must not end a quoted field.
void TFormUtilisateur::filtreGuillemets(QLineEdit* edit)
{
    QString texte = edit->text();
    // This return also ends the recursion: setText below emits textChanged again, and that second
    // pass finds no quote.
    if (!texte.contains('"'))
        return;
    texte.replace('"', '_');
    SonAvertissement();
    // setText moves the cursor to the end. Each quote is replaced by one character, so the saved
    // position still fits.
    const int curseur = edit->cursorPosition();
    edit->setText(texte);
    edit->setCursorPosition(curseur);
}

bool TFormUtilisateur::toucheEdit(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || (objet != EditLogin && objet != EditMdp))
        return false;
    // A typed quote is swallowed here before the edit receives it; pasted text does not arrive as
    // that key and is left to filtreGuillemets.
    if (static_cast<QKeyEvent*>(evenement)->text() != "\"")
        return false;
    SonAvertissement();
    return true;
}

bool TFormUtilisateur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (toucheEdit(objet, evenement))
        return true;
    if (objet == GridDroits && toucheGrille(evenement))
        return true;
    return CadreFiche::eventFilter(objet, evenement);
}

void TFormUtilisateur::ChargePage(const uint8_t* enregistrement)
{
    const ParametresUtilisateur& u = utilisateur(enregistrement);
    InitialiseGrilleDroits();
    droits_ = LignesDroits::De(u);
    PanelPlanning->ChargePlanning(u.Planning());
    // A changed text runs VerifieModifications at once; by then droits_ and the planning already
    // hold the new user's data.
    EditMdp->setText(versQString(LitMotDePasse(u.MotDePasse())));
    PanelPlanning->AffichePlanning(u.GestionPlanning() != 0);
    for (std::size_t r = 0; r < NbLignesDroits; ++r) {
        const int32_t id = droits_.IdCamera(r);
        // Empty rows and rows of deleted cameras get no grid line but stay in droits_, so that
        // loading a record does not by itself make EgalA see a change.
        if (id <= 0 || ChercheCamera(id) < 0)
            continue;
        GridDroits->setRowCount(GridDroits->rowCount() + 1);
        AfficheLigneDroits(GridDroits->rowCount() - 1);
    }
}

bool TFormUtilisateur::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresUtilisateur& u = utilisateur(enregistrement);
    return depuisQString(EditMdp->text()) != LitMotDePasse(u.MotDePasse()) || PanelPlanning->PlanningModifie(u.Planning()) ||
           !droits_.EgalA(u);
}

bool TFormUtilisateur::VerifieSaisie()
{
    const TablesParametres& t = Tables();
    // The count is clamped to the array's size, so the span cannot run past the table even if the
    // stored count is negative or too large.
    const std::span<const ParametresUtilisateur> table(t.ParametresUtilisateurs.data(),
                                                       std::size_t(std::clamp(t.NbUtilisateurs, 0, int32_t(t.ParametresUtilisateurs.size()))));
    const ControleUtilisateur c =
        VerifieUtilisateur(table, IndexDonnees, depuisQString(EditLogin->text()), cbAdministrer->isChecked());
    // The two tests are independent: a save that breaks both rules shows both boxes, one after the
    // other, before it is refused.
    if (c.AucunAdministrateur)
        Boite(37, Message(37, "Il doit rester au moins un administrateur"), Message(18, "Erreur"), BoiteOk);
    if (c.LoginPris)
        Boite(38, Message(38, "Ce login est deja utilise"), Message(18, "Erreur"), BoiteOk);
    return c.Accepte();
}

void TFormUtilisateur::EcritPage(uint8_t* enregistrement)
{
    ParametresUtilisateur& u = utilisateur(enregistrement);
    EcritMotDePasse(u.MotDePasse(), depuisQString(EditMdp->text()));
    u.FixeMotDePasseBrouille(1);
    PanelPlanning->EcritPlanning(u.Planning());
    droits_.RangeDans(u);
    // RangeDans may have dropped rows, moved others up and turned a right of 2 into 1. Reading the
    // result back keeps droits_ equal to the record, otherwise PageModifiee would still report a
    // change after the save.
    droits_ = LignesDroits::De(u);
}

void TFormUtilisateur::cbAdministrerClick()
{
    // Only ticking the box selects all cameras, and only while the entry panel is enabled;
    // unticking it leaves the rights as they are.
    if (PanelFenetreSaisie->isEnabled() && cbAdministrer->isChecked())
        ButtonSelectAllClick();
    VerifieModifications();
}

void TFormUtilisateur::cbPlanningClick()
{
    VerifieModifications();
    PanelPlanning->AffichePlanning(cbPlanning->isChecked());
}

void EnregistrePageUtilisateur(HoteFiches& hote)
{
    // Hands over a function that makes the page; no page is built at this point.
    hote.EnregistreFiche(ClasseFiche::TFormUtilisateur,
                         [](QWidget* proprietaire) { return new TFormUtilisateur(proprietaire); });
}
