/*
 * Edits one scheduled output through working copies: ChargePage reads the record into the schedule
 * grid and Sorties, the buttons and the double click change the output rows, PageModifiee compares
 * the copies with the record and EcritPage writes them back. Outputs are chosen through
 * TFormDlgCommande, with Etat().ResultatDlgCommande as the exchange block in both directions.
 * After a change of rows RemplitGrilleSorties has to run, because it redraws the list and recounts
 * NbSorties, which adding, the duplicate test and saving rely on.
 */
#include "zozivezo/pages/outputs/form_telecommande.h"

#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/controles_alarmes.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using T = ParametresTelecommande;

// Views the raw record bytes as the structure without a copy, so the reference is valid only while
// the caller's buffer is.
const T& fiche(const uint8_t* octets) { return *reinterpret_cast<const T*>(octets); }
T& fiche(uint8_t* octets) { return *reinterpret_cast<T*>(octets); }

std::span<const T> fichesUtilisees()
{
    const TablesParametres& t = Tables();
    // The stored count is clamped to the table, so a negative or too large one can't make the span
    // leave the array.
    return {t.ParametresTelecommandes.data(), std::size_t(std::clamp(t.NbTelecommandes, 0, CapaciteTelecommandes))};
}

void boite(int numero, std::string texte, std::string titre)
{
    Boite(std::move(texte), std::move(titre), BoiteOk, numero);
}

void boiteErreur(int numero, std::string texte) { boite(numero, std::move(texte), Message(18, "Erreur")); }

bool peripheriqueExiste(int32_t id) { return CherchePeripherique(id) >= 0; }

} // namespace

TFormTelecommande::TFormTelecommande(QWidget* proprietaire)
    : CadreFiche(ClasseFiche::TFormTelecommande, proprietaire)
{
    setWindowTitle(QString::fromUtf8("Télécommandes"));
    LabelForm->setText(QString::fromUtf8("Télécommandes"));
    // Creates EditLibelle and the panels, which the binding and FormCreate below use.
    construitControles();
    Source = SourceDe(Tables().ParametresTelecommandes, ChercheTelecommande, TrieTelecommandes);
    LiaisonControle libelle{{champLie(T::ChampLibelle), Comparaison::Exacte, Chargement::TelQuel, 20},
                            adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    EditLibelle->setMaxLength(20);
    FormCreate(PanelSorties);
    EffaceBordsPanneau(PanelPeriph);
    for (TQJBouton* b : {BtnPeriphAjt, BtnPeriphSuppr})
        CopieStyleBouton(ButtonOk, b);
}

void TFormTelecommande::ChargePage(const uint8_t* enregistrement)
{
    const T& r = fiche(enregistrement);
    PanelPlanning->ChargePlanning(r.octets() + T::ChampPlanning.offset);
    Sorties.Charge(r);
    // Packs the working copy only; the record keeps its rows until a save, so PageModifiee reports
    // a difference when a row was dropped from among the used ones. It must precede the grid fill,
    // which pairs grid row n with copy row n - 1.
    Sorties.Tasse(peripheriqueExiste);
    RemplitGrilleSorties();
}

bool TFormTelecommande::PageModifiee(const uint8_t* enregistrement) const
{
    const T& r = fiche(enregistrement);
    return PanelPlanning->PlanningModifie(r.octets() + T::ChampPlanning.offset) || Sorties.Differe(r);
}

void TFormTelecommande::EcritPage(uint8_t* enregistrement)
{
    T& r = fiche(enregistrement);
    PanelPlanning->EcritPlanning(r.octets() + T::ChampPlanning.offset);
    Sorties.Ecrit(r, NbSorties);
}

bool TFormTelecommande::VerifieDonnees()
{
    if (PanelPlanning->PlanningVide()) {
        boiteErreur(90, Message(90, ansi("Planning vide")));
        return false;
    }
    // Trimmed first, so that a label made of spaces alone reaches the check as an empty text.
    EditLibelle->setText(EditLibelle->text().trimmed());
    switch (VerifieLibelle(fichesUtilisees(), IndexDonnees, depuisQString(EditLibelle->text()))) {
    case ControleLibelle::Double:
        boiteErreur(46, Message(46, ansi("Saisie refusée")) + "\r\n\r\n" + Message(48, ansi("Libellé déjà utilisé")));
        return false;
    case ControleLibelle::Vide:
        boiteErreur(39, Message(39, "Champs obligatoires manquants") + "\r\n\r\n" +
                            depuisQString(LabelLibelle->text()) + "\r\n");
        return false;
    case ControleLibelle::Valide:
        break;
    }
    return true;
}

bool TFormTelecommande::choisitSortie(int decalage, bool sansType)
{
    // To be created only after the caller has filled ResultatDlgCommande, because the constructor
    // reads the preselection from it.
    TFormDlgCommande dialogue(this);
    const QRect fenetre = window()->frameGeometry();
    dialogue.PositionHaut = fenetre.top() + 140;
    dialogue.PositionGauche = fenetre.left() + decalage;
    if (sansType) {
        dialogue.PanelType->hide();
        dialogue.LabelType->hide();
    } else {
        dialogue.RbStable->setChecked(true);
    }
    ExecuteModal(ClasseFiche::TFormDlgCommande, dialogue);
    // Cancelling leaves id 0, so the id alone tells whether an output was chosen.
    return Etat().ResultatDlgCommande.IdPeripherique >= 1;
}

// `sauf` is the row being edited, so choosing its own output again is no duplicate; -1 excludes no
// row.
bool TFormTelecommande::doublon(int sauf)
{
    const ResultatCommande& r = Etat().ResultatDlgCommande;
    if (Sorties.Doublon(NbSorties, r.IdPeripherique, r.NumeroSortie, sauf) < 0)
        return false;
    boite(0, ansi("Cette sortie existe déjà dans la liste"), "doublon");
    return true;
}

namespace {

SortieProgrammee sortieChoisie()
{
    const ResultatCommande& r = Etat().ResultatDlgCommande;
    // A stable output gets duration 0, whatever the spin box held.
    return {r.IdPeripherique, r.NumeroSortie, r.Stable, r.Stable != 0 ? 0 : r.Duree};
}

} // namespace

void TFormTelecommande::BtnPeriphAjtClick()
{
    if (NbSorties >= MaxSorties) {
        boite(0, ansi("Nombre maximum d'éléments atteint"), "Limite");
        return;
    }
    Etat().ResultatDlgCommande = {0, 0, 1, 0};
    if (choisitSortie(600, false) && !doublon(-1)) {
        // Rows 0 to NbSorties - 1 are in use, so index NbSorties is the first free row; the refill
        // then counts it.
        Sorties.FixeLigne(std::size_t(NbSorties), sortieChoisie());
        RemplitGrilleSorties();
    }
    VerifieModifications();
}

void TFormTelecommande::GridPeriphsDblClickCell(int ligne, int /*colonne*/)
{
    // Grid row 0 holds the titles; grid row n shows copy row n - 1.
    if (ligne < 1 || ligne > NbSorties)
        return;
    const SortieProgrammee s = Sorties.Ligne(std::size_t(ligne - 1));
    Etat().ResultatDlgCommande = {s.IdPeripherique, s.NumeroSortie, 1, 0};
    if (choisitSortie(500, true) && !doublon(ligne - 1)) {
        Sorties.FixeLigne(std::size_t(ligne - 1), sortieChoisie());
        RemplitGrilleSorties();
    }
    VerifieModifications();
}

void TFormTelecommande::BtnPeriphSupprClick()
{
    const int ligne = GridPeriphs->currentRow();
    // currentRow is -1 without a selection and 0 on the titles; both remove nothing.
    if (ligne >= 1 && ligne <= MaxSorties) {
        Sorties.Retire(std::size_t(ligne - 1));
        RemplitGrilleSorties();
    }
    VerifieModifications();
}

void EnregistrePageTelecommande(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormTelecommande,
                         [](QWidget* proprietaire) { return new TFormTelecommande(proprietaire); });
}
