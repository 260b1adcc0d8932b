// The alarm-rule page's three list grids, their adds through the list picker and their
// removes, and the choice of the instruction file.
#include <QHeaderView>

#include "platform/boite_message.h"
#include "controls/shell/listes.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/alarms/lignes_listes.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8;

namespace {

constexpr int HauteurLigne = 20;

// A lookup returns an index, and 0 is a valid find, so only a negative result means that the id is
// unknown.
std::function<bool(int32_t)> existe(int32_t (*cherche)(int32_t))
{
    return [cherche](int32_t id) { return cherche(id) >= 0; };
}

// The index must be checked beforehand: a negative one would become a huge unsigned position, so
// the callers here test index >= 0 first.
template <class T, std::size_t N> const T& enregistrement(const std::array<T, N>& table, int32_t index)
{
    return table[std::size_t(index)];
}

} // namespace

// Row 0 of the grid is its title row, so data rows start at 1 and the grid is one row longer than
// the list. The last column carries the id and is hidden: column 2 of 3, or column 3 of 4, where
// column 2 shows titre2.
void TFormEnvoiAlarme::prepareGrille(QTableWidget* grille, int nbColonnes, const QString& titre1, const QString& titre2)
{
    grille->clear();
    grille->setColumnCount(nbColonnes);
    grille->setRowCount(1);
    grille->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    PoseCelluleGrille(grille, 0, 0, {});
    PoseCelluleGrille(grille, 0, 1, titre1);
    if (nbColonnes == 4)
        PoseCelluleGrille(grille, 0, 2, titre2);
    PoseCelluleGrille(grille, 0, nbColonnes - 1, "ID");
    grille->setColumnWidth(0, 20);
    grille->setColumnWidth(1, 200);
    if (nbColonnes == 4)
        grille->setColumnWidth(2, 100);
    grille->setColumnWidth(nbColonnes - 1, 20);
    grille->setColumnHidden(nbColonnes - 1, true);
}

// Rebuilds the whole grid from the working copy and counts NbCameras anew; an id that
// ChercheCamera does not know gets no row.
void TFormEnvoiAlarme::RemplitGrilleCameras()
{
    prepareGrille(GridCameras, 3, versQString(Libelle(89, ansi("Libellé"))), {});
    NbCameras = 0;
    for (const EntreeListe& e : Cameras.Lignes(existe(ChercheCamera))) {
        // The first entry makes NbCameras 1 and the grid 2 rows high, then lands in row 1.
        GridCameras->setRowCount(++NbCameras + 1);
        AfficheLigneCamera(NbCameras, e.Id);
    }
}

void TFormEnvoiAlarme::RemplitGrillePeripheriques()
{
    prepareGrille(GridPeriphs, 4, versQString(Libelle(89, ansi("Libellé"))), versQString(Libelle(293, ansi("Entrée"))));
    NbEntrees = 0;
    for (const EntreeListe& e : Entrees.Lignes(existe(CherchePeripherique))) {
        GridPeriphs->setRowCount(++NbEntrees + 1);
        AfficheLignePeripherique(NbEntrees, e.Id, e.Numero);
    }
}

void TFormEnvoiAlarme::RemplitGrilleDestinataires()
{
    prepareGrille(GridDestinataires, 3, QString::fromUtf8("Libellé"), {});
    NbDestinataires = 0;
    for (const EntreeListe& e : Destinataires.Lignes(existe(ChercheDestinataire))) {
        GridDestinataires->setRowCount(++NbDestinataires + 1);
        AfficheLigneDestinataire(NbDestinataires, e.Id);
    }
}

void TFormEnvoiAlarme::AfficheLigneCamera(int ligne, int32_t idCamera)
{
    // An unknown id leaves the label blank, while the row number and the id are still written.
    const int32_t index = ChercheCamera(idCamera);
    PoseCelluleGrille(GridCameras, ligne, 0, QString::number(ligne));
    PoseCelluleGrille(GridCameras, ligne, 1,
                index >= 0 ? versQString(enregistrement(Tables().ParametresCameras, index).Libelle()) : QString());
    PoseCelluleGrille(GridCameras, ligne, 2, QString::number(idCamera));
}

void TFormEnvoiAlarme::AfficheLignePeripherique(int ligne, int32_t idPeripherique, int32_t entree)
{
    const int32_t index = CherchePeripherique(idPeripherique);
    PoseCelluleGrille(GridPeriphs, ligne, 0, QString::number(ligne));
    PoseCelluleGrille(GridPeriphs, ligne, 1,
                index >= 0 ? versQString(enregistrement(Tables().ParametresPeripheriques, index).Libelle()) : QString());
    PoseCelluleGrille(GridPeriphs, ligne, 2, QString::number(entree));
    PoseCelluleGrille(GridPeriphs, ligne, 3, QString::number(idPeripherique));
}

void TFormEnvoiAlarme::AfficheLigneDestinataire(int ligne, int32_t idDestinataire)
{
    const int32_t index = ChercheDestinataire(idDestinataire);
    PoseCelluleGrille(GridDestinataires, ligne, 0, QString::number(ligne));
    PoseCelluleGrille(GridDestinataires, ligne, 1,
                index >= 0 ? versQString(enregistrement(Tables().ParametresDestinataires, index).Libelle())
                           : QString());
    PoseCelluleGrille(GridDestinataires, ligne, 2, QString::number(idDestinataire));
}

// Runs the list picker and hands the two numbers of each chosen line to prend, which returns false
// to stop the taking. The choice comes back through the shared list selection, so that is emptied
// first, or an earlier choice could be taken again.
void TFormEnvoiAlarme::choisit(const std::vector<std::string>& lignes,
                               const std::function<bool(int32_t, int32_t)>& prend)
{
    EffaceSelectionListe();
    // While a picker of this class is open, no second one starts and nothing is added.
    if (!FicheDeClasse(ClasseFiche::TFormListe).Ouverte) {
        TFormListe picker(this);
        picker.SelectionMultiple = 1;
        const QRect fenetre = window()->frameGeometry();
        picker.PositionHaut = fenetre.top() + 140;
        picker.PositionGauche = fenetre.left() + 600;
        picker.EffaceElements();
        for (const std::string& l : lignes)
            picker.AjouteElement(l);
        ExecuteModal(ClasseFiche::TFormListe, picker);
        const auto choix = SelectionListe().Entrees();
        // The loop is bound by both the picker's count and the buffer's capacity, so a larger
        // count reads no entry past the end.
        for (int32_t i = 0; i < picker.NbSelection && std::size_t(i) < choix.capacite(); ++i) {
            const int32_t v1 = choix.entier(std::size_t(i), TamponSelectionListe::Valeur1);
            if (v1 > 0 && !prend(v1, choix.entier(std::size_t(i), TamponSelectionListe::Valeur2)))
                break;
        }
    }
    VerifieModifications();
}

// Adds one picked entry and its grid row, and tells choisit whether to go on. A full list stops
// it, which also keeps the message to one box per pick; a duplicate is passed over in silence.
bool TFormEnvoiAlarme::ajoute(const ListeGrille& l, const EntreeListe& e,
                              const std::function<void(int ligne)>& afficheLigne)
{
    switch (l.travail->Ajoute(e, *l.compte)) {
    case ResultatAjout::Limite: {
        zr8::Boite(ansi("Nombre maximum d'éléments atteint"), "Limite", BoiteOk);
        return false;
    }
    case ResultatAjout::Doublon:
        return true;
    case ResultatAjout::Ajoute:
        // Ajoute has already raised the count through its reference: from 2 entries it becomes 3,
        // so the grid gets 4 rows and the new entry goes to row 3.
        l.grille->setRowCount(*l.compte + 1);
        afficheLigne(*l.compte);
        return true;
    }
    return true;
}

void TFormEnvoiAlarme::BtnCamAjtClick()
{
    // The places in listes() are 0 for cameras, 1 for device inputs and 2 for recipients, and the
    // remove handlers rely on the same order. Capturing by reference works because choisit calls
    // the lambda before it returns.
    const ListeGrille l = listes()[0];
    choisit(LignesSelecteurCameras(), [&](int32_t id, int32_t) {
        return ajoute(l, {id, 0}, [&](int ligne) { AfficheLigneCamera(ligne, id); });
    });
}

void TFormEnvoiAlarme::BtnPeriphAjtClick()
{
    const ListeGrille l = listes()[1];
    choisit(LignesSelecteurEntrees(), [&](int32_t id, int32_t entree) {
        // Both numbers make up the entry, so two inputs of one device, such as (4, 1) and (4, 2),
        // can both be in the list.
        return ajoute(l, {id, entree}, [&](int ligne) { AfficheLignePeripherique(ligne, id, entree); });
    });
}

void TFormEnvoiAlarme::BtnDestAjtClick()
{
    const ListeGrille l = listes()[2];
    choisit(LignesSelecteurDestinataires(), [&](int32_t id, int32_t) {
        return ajoute(l, {id, 0}, [&](int ligne) { AfficheLigneDestinataire(ligne, id); });
    });
}

// The whole grid is filled again after a removal, since the later rows move up and need new
// numbers; the refill also sets the row count that the next add uses.
void TFormEnvoiAlarme::retire(ListeGrille l, void (TFormEnvoiAlarme::*remplit)())
{
    const int ligne = l.grille->currentRow();
    // currentRow() is -1 when no cell is current, and row 0 holds the titles, so neither removes
    // an entry.
    if (ligne > 0 && ligne < l.grille->rowCount() && l.travail->Retire(ligne))
        (this->*remplit)();
    VerifieModifications();
}

void TFormEnvoiAlarme::BtnCamSupprClick() { retire(listes()[0], &TFormEnvoiAlarme::RemplitGrilleCameras); }
void TFormEnvoiAlarme::BtnPeriphSupprClick() { retire(listes()[1], &TFormEnvoiAlarme::RemplitGrillePeripheriques); }
void TFormEnvoiAlarme::BtnDestSupprClick() { retire(listes()[2], &TFormEnvoiAlarme::RemplitGrilleDestinataires); }

void TFormEnvoiAlarme::BtnMsgAudioAlarmeSysClick()
{
    TFormListeFic picker(this);
    const QRect fenetre = window()->frameGeometry();
    picker.PositionHaut = fenetre.top() + 140;
    picker.PositionGauche = fenetre.left() + 450;
    picker.MontreBoutonAjout(true);
    picker.BtnAjout->hide(); // no new instruction file is made here
    picker.Repertoire = Etat().Dossiers.RepConsignes;
    picker.Masques = "*.txt";
    picker.RemplitListe();
    ExecuteModal(ClasseFiche::TFormListeFic, picker);
    const std::string choix = picker.ChoixAdmis(CaracteresDe(ParametresAlarme::ChampFichierConsignes));
    // An empty result leaves the file name already in the field.
    if (!choix.empty())
        EditFichierConsignes->setText(versQString(choix));
    VerifieModifications();
}
