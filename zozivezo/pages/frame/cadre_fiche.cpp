/*
 * Carries a settings page through its cycle of load, modification test and save. AfficheDonnees
 * turns the record id into an index and fills the controls; a change in a bound control then runs
 * VerifieModifications, which compares controls and record and shows or hides the two buttons.
 * ValideDonnees writes the controls back, and the page's policy picks the steps that follow.
 * Source gives access to the records, Liaisons covers the bound fields, and the virtual hooks add
 * what a page handles itself. FormCreate must run once the bindings exist, before the page relies
 * on change events.
 */
#include "zozivezo/pages/frame/cadre_fiche.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>
#include <exception>
#include <vector>

#include "controls/defilement_prevu.h"
#include "controls/qjv_bouton.h"
#include "controls/shell/saisies_cp1252.h"
#include "platform/boite_message.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/panneau_titre.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// The frame keeps its margins narrow: the room goes to the page's own controls.
constexpr int HauteurBoutons = 31;
constexpr int MargeCadre = 4;

// A box of the frame: the text of a message number or a literal, the caption of a message.
int boite(int numeroTexte, std::string texte, int numeroTitre, std::string_view titre, int style)
{
    // A number of 0 or less means the literal text is shown as it is, and the box receives -1 as
    // its number.
    const int numero = numeroTexte > 0 ? numeroTexte : -1;
    return zr8::Boite(numero > 0 ? Message(numero, texte) : std::move(texte), Message(numeroTitre, titre), style, numero);
}

// Turns a failure into false. Only exceptions derived from std::exception are caught; others pass
// through.
template <class F> bool sansException(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

CadreFiche::CadreFiche(ClasseFiche classe, QWidget* proprietaire)
    : FicheReglage(classe, proprietaire), politique_(PolitiqueDe(classe))
{
    setAttribute(Qt::WA_DeleteOnClose); // FormClose: the close frees the page
    setFocusPolicy(Qt::ClickFocus);
    const PanneauTitre panneaux = PlacePanneauTitre(this);
    PanelFenetreSaisie = panneaux.saisie;
    PanelTitre = panneaux.titre;
    LabelForm = panneaux.libelle;
    panneaux.rangee->setContentsMargins(2 * MargeCadre, MargeCadre, 2 * MargeCadre, MargeCadre);
    PanelBoutons = new TPanel(PanelFenetreSaisie);
    PanelBoutons->setObjectName("PanelBoutons");
    PanelBoutons->setFixedHeight(HauteurBoutons);
    ButtonOk = new TQJBouton(PanelBoutons);
    ButtonOk->setObjectName("ButtonOk");
    ButtonOk->SetCaption("Ok");
    ButtonCancel = new TQJBouton(PanelBoutons);
    ButtonCancel->setObjectName("ButtonCancel");
    ButtonCancel->SetCaption("Annuler");
    for (TQJBouton* b : {ButtonOk, ButtonCancel}) {
        b->resize(75, 25);
        b->move(b->x(), (HauteurBoutons - b->height()) / 2);
        b->hide();
    }
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    disposition_ = new QVBoxLayout(PanelFenetreSaisie);
    disposition_->setContentsMargins(MargeCadre, MargeCadre, MargeCadre, MargeCadre);
    disposition_->setSpacing(MargeCadre);
    disposition_->addWidget(PanelTitre);
    // This stretch sits at index 1, between title and buttons, where PlaceContenu looks for it.
    disposition_->addStretch(1);
    disposition_->addWidget(PanelBoutons);
    PanelBoutons->installEventFilter(this);
}

void CadreFiche::PlaceContenu(QWidget* contenu)
{
    // The content takes the room the empty page's spacer held.
    if (QLayoutItem* espace = disposition_->itemAt(1); espace && espace->spacerItem())
        delete disposition_->takeAt(1);
    if (qobject_cast<QScrollArea*>(contenu)) {
        disposition_->insertWidget(1, contenu, 1);
        return;
    }
    auto* defilement = new QScrollArea(PanelFenetreSaisie);
    defilement->setObjectName("DefilementContenu");
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->viewport()->setAutoFillBackground(false);
    defilement->setWidget(contenu);
    // Must follow setWidget, which turns the content's background filling on; set earlier, it
    // would be undone.
    contenu->setAutoFillBackground(false);
    disposition_->insertWidget(1, defilement, 1);
}

QVBoxLayout* CadreFiche::PlaceColonneDefilante()
{
    auto* defilement = new QScrollArea(PanelFenetreSaisie);
    defilement->setWidgetResizable(true);
    auto* contenu = new QWidget(defilement);
    defilement->setWidget(contenu);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(4, 4, 4, 4);
    // Being a scroll area, it takes the short branch of PlaceContenu and is not wrapped in a
    // second one.
    PlaceContenu(defilement);
    return colonne;
}

void CadreFiche::MarqueDefilementPrevu()
{
    if (auto* defilement = findChild<QScrollArea*>("DefilementContenu"))
        defilement->setProperty(kDefilementPrevu, true);
}

void CadreFiche::FormCreate(TPanel* sousPanneau1, TPanel* sousPanneau2)
{
    switch (politique_.habillage) {
    case Habillage::Simple:
        AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
        break;
    case Habillage::Detail:
        AppliqueSkinFormulaireDetail(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons, sousPanneau1);
        break;
    case Habillage::Utilisateur:
        AppliqueSkinFormulaireUtilisateur(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons, sousPanneau1,
                                          sousPanneau2);
        break;
    }
    PoliceLook police = PoliceFormulaire();
    // An empty name and a size of 0 leave only the colour of the form's font to be passed on.
    if (politique_.policeCouleurSeule)
        police = PoliceLook{{}, 0, police.Couleur};
    AppliquePolice(this, police);
    Liaisons.surChangement([this] { VerifieModifications(); });
}

uint8_t* CadreFiche::enregistrementCourant() const
{
    if (IndexDonnees < 0 || !Source.enregistrement)
        return nullptr;
    // The pointer is asked for again on each use rather than kept, because a sort can change which
    // record an index names.
    return Source.enregistrement(IndexDonnees);
}

bool CadreFiche::chargeControles()
{
    uint8_t* enregistrement = enregistrementCourant();
    if (!enregistrement)
        return false; // no record has the id: nothing to show, and nothing will be written
    return sansException([&] {
        Liaisons.charge(enregistrement, Source.taille);
        ChargePage(enregistrement);
    });
}

bool CadreFiche::AfficheDonnees()
{
    // Disabling the panel makes the test that change events trigger return early while the
    // controls are only half filled.
    if (politique_.desactiveChargement)
        PanelFenetreSaisie->setEnabled(false);
    IndexDonnees = Source.cherche ? Source.cherche(IdDonnees) : -1;
    if (politique_.chargementEffaceLibelle)
        LibelleModifie = false;
    const bool trouve = IndexDonnees >= 0;
    const bool charge = chargeControles();
    // An id that names no record gives a silent false; the box is kept for a record that was found
    // but failed to load.
    if (trouve && !charge)
        boite(politique_.messageErreurChargement, std::string(politique_.texteErreurChargement), 18, "Erreur",
              zr8::BoiteOk);
    // Enabled again before the test below, which would otherwise stop at its disabled check and
    // leave the buttons as they were.
    if (politique_.desactiveChargement)
        PanelFenetreSaisie->setEnabled(true);
    VerifieModifications();
    return charge;
}

void CadreFiche::VerifieModifications()
{
    AvantVerifieModifications();
    // A load in progress keeps its change events from marking the page.
    if (!politique_.testMemeDesactive && !PanelFenetreSaisie->isEnabledTo(this))
        return;
    bool modifiee = false;
    if (const uint8_t* enregistrement = enregistrementCourant()) {
        // If a comparison throws, the differences found up to then still count.
        sansException([&] {
            for (std::size_t i : Liaisons.compare(enregistrement, Source.taille)) {
                modifiee = true;
                if (Liaisons.liaisons()[i].libelle)
                    LibelleModifie = true;
            }
            // PageModifiee stands on the left so that it is called even when a bound field already
            // differs.
            modifiee = PageModifiee(enregistrement) || modifiee;
        });
    }
    DonneesModifiees = modifiee;
    ButtonOk->setVisible(modifiee);
    ButtonCancel->setVisible(modifiee);
}

bool CadreFiche::ValideDonnees(bool demande)
{
    // Nothing to save counts as success, so the caller may go on.
    if (!DonneesModifiees)
        return true;
    if (!zr8::SaisiesEnregistrables(*this, LabelForm->text()) || !VerifieSaisie())
        return false;
    // Refusing the save also returns true: nothing is written, and the flag is dropped while the
    // controls keep their contents.
    if (demande && !DemandeConfirmation(Message(34, "Enregistrer les modifications ?"), Message(33, "Enregistrement"))) {
        DonneesModifiees = false;
        return true;
    }
    if (!ecritEnregistrement()) {
        boite(22, "Impossible d'enregistrer les informations", 18, "Erreur", zr8::BoiteOk);
        return false;
    }
    Tables().ConfigModifiee = 1;
    etapesApresEcriture();
    return true;
}

bool CadreFiche::ecritEnregistrement()
{
    // The fields are written in place, where the page's own steps find them in their table, and
    // the record is put back as it was when one of them fails: no half-written record is kept.
    uint8_t* enregistrement = enregistrementCourant();
    if (!enregistrement)
        return false;
    // A byte copy of the whole record, taken before the first write, for the memcpy below to
    // restore.
    const std::vector<uint8_t> avant(enregistrement, enregistrement + Source.taille);
    const bool ecrit = sansException([&] {
        Liaisons.ecrit(enregistrement, Source.taille);
        EcritPage(enregistrement);
    });
    if (!ecrit)
        std::memcpy(enregistrement, avant.data(), Source.taille);
    return ecrit;
}

void CadreFiche::etapesLibelle()
{
    if (LibelleModifie) {
        if (Source.trie)
            Source.trie();
        // The sort may have moved the record, so it is looked up again by id: one that was at
        // index 3 may now be at 0, and IndexDonnees must follow before any further read or write.
        AfficheDonnees();
        if (ActionsHoteFiches().DemarreTimerArbre)
            ActionsHoteFiches().DemarreTimerArbre();
    }
    if (politique_.effaceLibelleApresTri)
        LibelleModifie = false;
}

void CadreFiche::rechargeEtRafraichit()
{
    AfficheDonnees();
    if (ActionsHoteFiches().RafraichitArbre)
        ActionsHoteFiches().RafraichitArbre("RECORDER", IdDonnees, std::string(politique_.proprieteArbre));
}

void CadreFiche::etapesApresEcriture()
{
    switch (politique_.apresEcriture) {
    case ApresEcriture::Rien:
        break;
    case ApresEcriture::TriLibelle:
        etapesLibelle();
        break;
    case ApresEcriture::TriLibellePuisTest:
        etapesLibelle();
        VerifieModifications();
        break;
    case ApresEcriture::TestPuisTriLibelle:
        // Testing first does not cancel the sort, since the test leaves a raised LibelleModifie as
        // it is.
        VerifieModifications();
        etapesLibelle();
        break;
    case ApresEcriture::RechargeRafraichit:
        rechargeEtRafraichit();
        break;
    case ApresEcriture::RechargeRafraichitPuisTest:
        rechargeEtRafraichit();
        VerifieModifications();
        break;
    case ApresEcriture::RemplitArbre:
        if (ActionsHoteFiches().RemplitArbre)
            ActionsHoteFiches().RemplitArbre(0);
        break;
    case ApresEcriture::Page:
        ApresEcriturePage();
        break;
    }
}

void CadreFiche::ButtonOkClick()
{
    setFocus(); // the control being edited ends its edit first
    // Ok asks no question before saving. The closing step chosen by finOk runs even when the save
    // was refused.
    if (ValideDonnees(false) && ActionsHoteFiches().FicheValidee)
        ActionsHoteFiches().FicheValidee();
    switch (politique_.finOk) {
    case FinOk::TestModifications:
        VerifieModifications();
        break;
    case FinOk::FicheValidee:
        break;
    case FinOk::RemplitGrille:
        RemplitGrille();
        break;
    }
}

void CadreFiche::ButtonCancelClick()
{
    if (boite(30, "Annuler les modifications ?", 8, "Confirmation", zr8::BoiteOuiNon) == zr8::ReponseOui)
        AfficheDonnees();
}

void CadreFiche::FormResize() { PlacePanneaux(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons); }

void CadreFiche::PanelBoutonsResize()
{
    const int largeur = PanelBoutons->width();
    // ButtonOk's width serves for both places, which assumes two equal buttons. With 75 each on a
    // bar of 300, Ok is at 300 - 150 - 10 = 140 and Annuler at 300 - 75 - 5 = 220, leaving 5
    // pixels between them and 5 at the right.
    ButtonOk->move(largeur - 2 * ButtonOk->width() - 10, ButtonOk->y());
    ButtonCancel->move(largeur - ButtonOk->width() - 5, ButtonCancel->y());
}

void CadreFiche::resizeEvent(QResizeEvent* evenement)
{
    FicheReglage::resizeEvent(evenement);
    if (politique_.redimensionne)
        FormResize();
    else
        PanelFenetreSaisie->resize(size()); // pages without a resize handler keep their panel whole
}

bool CadreFiche::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelBoutons && evenement->type() == QEvent::Resize)
        PanelBoutonsResize();
    // The resize is passed on, not consumed, so the panel still handles it itself.
    return FicheReglage::eventFilter(objet, evenement);
}
