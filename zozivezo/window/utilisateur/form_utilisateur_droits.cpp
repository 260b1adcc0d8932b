// The users page's rights grid: one data row per camera the user may watch, its six rights as
// check boxes, and the camera list commands.
#include <QHeaderView>
#include <QKeyEvent>
#include <exception>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/selections.h"
#include "controls/shell/listes.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"

using namespace zr8;

namespace {

// The rights a newly added camera starts with, all six granted. Entry k belongs to column
// PremiereColonneDroit + k.
constexpr std::array<uint8_t, NbDroitsCamera> TousDroits{1, 1, 1, 1, 1, 1};
constexpr int HauteurLigne = 15;

} // namespace

// The message service takes the number last, while this function takes it first.
int TFormUtilisateur::Boite(int numero, std::string texte, std::string titre, int style)
{
    return zr8::Boite(std::move(texte), std::move(titre), style, numero);
}

namespace {

// True only for an answer of yes; any other reply counts as a refusal.
bool demande(int message, std::string_view defaut)
{
    return TFormUtilisateur::Boite(message, Message(message, defaut), Message(8, "Confirmation"), BoiteOuiNon) == ReponseOui;
}

// The integer of a cell's text; nothing when it is no number.
std::optional<int> entierCellule(const QTableWidget* grille, int ligne, int colonne)
{
    // A cell that was never filled has no item. It gives nothing, just as an empty text does.
    const QTableWidgetItem* cellule = grille->item(ligne, colonne);
    bool nombre = false;
    const int valeur = cellule ? cellule->text().toInt(&nombre) : 0;
    return nombre ? std::optional<int>(valeur) : std::nullopt;
}

// Serves both as the design width of the label column and as the limit for its growth.
constexpr int LargeurMaxLibelle = 200;

} // namespace

// Brings the grid back to its title row alone. It doesn't touch droits_, so a caller that wants an
// empty list must also clear that.
void TFormUtilisateur::InitialiseGrilleDroits()
{
    static constexpr std::pair<int, const char*> titres[NbColonnesDroits - 1] = {
        {89, "Camera"}, {88, "Adresse"}, {129, "Live"}, {130, "Lecteur"}, {104, "Export"},
        {12, "PTZ"},    {271, "Audio"},  {241, "Alarmes"}};
    static constexpr int largeurs[NbColonnesDroits - 1] = {LargeurMaxLibelle, 100, 60, 60, 60, 60, 60, 60};
    GridDroits->clear();
    GridDroits->setColumnCount(NbColonnesDroits);
    GridDroits->setRowCount(1);
    GridDroits->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    // A column is at least its design width and wide enough for its title.
    for (int c = 0; c < NbColonnesDroits - 1; ++c) {
        const QString titre = versQString(Libelle(titres[c].first, titres[c].second));
        FixeCelluleGrille(GridDroits, 0, c, titre);
        // For a design width of 60, a title 50 pixels wide needs 66 and gets 66; one of 30 needs
        // 46 and keeps the 60.
        GridDroits->setColumnWidth(c, std::max(largeurs[c], largeurTexteCellule(titre)));
    }
    FixeCelluleGrille(GridDroits, 0, ColonneId, "ID");
    // Hidden, but still read: RecupereGrilleDroits takes the camera id of each row from this
    // column.
    GridDroits->setColumnHidden(ColonneId, true);
    // The loop has just given this column at least its full 200 pixels, and elargitColonneLibelle
    // only widens. Starting again from 0 lets the column shrink to its title.
    GridDroits->setColumnWidth(ColonneLibelle, 0);
    elargitColonneLibelle(versQString(Libelle(titres[ColonneLibelle].first, titres[ColonneLibelle].second)));
}

int TFormUtilisateur::largeurTexteCellule(const QString& texte) const
{
    return GridDroits->fontMetrics().horizontalAdvance(texte) + 16;
}

// The label column as wide as its longest text, up to its design width: the rights columns keep
// their room beside short camera labels.
void TFormUtilisateur::elargitColonneLibelle(const QString& texte)
{
    // A text of 150 pixels needs 166; one of 250 would need 266 and is held at 200. Removing a row
    // doesn't narrow the column.
    const int besoin = std::min(largeurTexteCellule(texte), LargeurMaxLibelle);
    if (besoin > GridDroits->columnWidth(ColonneLibelle))
        GridDroits->setColumnWidth(ColonneLibelle, besoin);
}

// Redraws one data row from droits_. The grid row must exist and be 1 or more, since row 1 shows
// entry 0.
void TFormUtilisateur::AfficheLigneDroits(int ligne)
{
    const std::size_t r = std::size_t(ligne - 1);
    const int32_t id = droits_.IdCamera(r);
    // An id of 0 or less means an empty entry and isn't looked up; it is shown like a camera that
    // was not found.
    const int32_t index = id > 0 ? ChercheCamera(id) : -1;
    for (int c = 0; c < NbColonnesDroits; ++c)
        FixeCelluleGrille(GridDroits, ligne, c, {});
    // Without a known camera the row stays blank with ID 0, and 0 is also what
    // RecupereGrilleDroits will then store for it.
    if (index < 0) {
        FixeCelluleGrille(GridDroits, ligne, ColonneId, "0");
        return;
    }
    const ParametresCamera& camera = Tables().ParametresCameras[std::size_t(index)];
    FixeCelluleGrille(GridDroits, ligne, ColonneLibelle, versQString(camera.Libelle()));
    elargitColonneLibelle(versQString(camera.Libelle()));
    FixeCelluleGrille(GridDroits, ligne, ColonneAdresse, versQString(camera.Adresse()));
    for (std::size_t k = 0; k < NbDroitsCamera; ++k)
        FixeCelluleGrille(GridDroits, ligne, PremiereColonneDroit + int(k), QString::number(droits_.Droit(r, k)));
    FixeCelluleGrille(GridDroits, ligne, ColonneId, QString::number(id));
}

// Rebuilds droits_ from the cells, the opposite way to AfficheLigneDroits. It must run after any
// change made directly in the grid, before droits_ is compared or saved.
void TFormUtilisateur::RecupereGrilleDroits()
{
    // Clearing first also empties the entries past the last grid row, which the loop doesn't
    // reach.
    droits_.Efface();
    try {
        for (int ligne = 1; ligne < GridDroits->rowCount() && ligne <= int(NbLignesDroits); ++ligne) {
            std::array<uint8_t, NbDroitsCamera> droits{};
            // An empty cell counts as 0 and any other number than 0 becomes 1, so a cell of "7" is
            // stored as 1.
            for (std::size_t k = 0; k < NbDroitsCamera; ++k)
                droits[k] = entierCellule(GridDroits, ligne, PremiereColonneDroit + int(k)).value_or(0) != 0 ? 1 : 0;
            droits_.Fixe(std::size_t(ligne - 1), entierCellule(GridDroits, ligne, ColonneId).value_or(0), droits);
        }
    } catch (const std::exception&) {
        Boite(-1, "erreur lors de la récupération des données de la grille", "Erreur", BoiteOk);
    }
}

// Adds a camera at the end with all rights. Callers must first make sure that fewer than
// NbLignesDroits data rows exist; with only the title row present, the camera gets grid row 1 and
// entry 0.
int TFormUtilisateur::ajouteLigneCamera(int32_t idCamera)
{
    const int ligne = GridDroits->rowCount();
    GridDroits->setRowCount(ligne + 1);
    // Stored before the display, because AfficheLigneDroits reads the id and the rights from
    // droits_.
    droits_.Fixe(std::size_t(ligne - 1), idCamera, TousDroits);
    AfficheLigneDroits(ligne);
    return ligne;
}

void TFormUtilisateur::AjouteCameras()
{
    {
        TFormListeCams picker(this);
        picker.FicheAppelante = this;
        picker.AfficheVoies = 0;
        picker.AfficheCameras = 1;
        picker.SelectionMultiple = 1;
        const QRect fenetre = window()->frameGeometry();
        picker.PositionHaut = fenetre.top() + 140;
        picker.PositionGauche = fenetre.left() + 600;
        // The selection is shared, so an earlier choice is wiped before the picker opens;
        // otherwise it could be added again here.
        EffaceSelectionCameras();
        ExecuteModal(ClasseFiche::TFormListeCams, picker);
    }
    const auto entrees = SelectionCameras().Panneaux();
    for (std::size_t i = 0; i < NbEntreesSelectionCameras; ++i) {
        // The chosen ids are packed from the start; the first 0 ends the list.
        const int32_t id = entrees.entier(i, TamponSelectionCameras::Camera);
        if (id == 0)
            break;
        // A camera already listed keeps its row and its present rights. This comes before the test
        // for a full list, so a duplicate never raises that message.
        if (droits_.Cherche(id) >= 0)
            continue;
        if (nbLignesDonnees() >= int(NbLignesDroits)) {
            Boite(13, Message(13, "Liste pleine"), Libelle(17, "Attention"), BoiteOk);
            break;
        }
        ajouteLigneCamera(id);
    }
    VerifieModifications();
}

void TFormUtilisateur::SupprimeCamera()
{
    const int ligne = GridDroits->currentRow(), colonne = GridDroits->currentColumn();
    // The current cell must be a label or an address. With a rights cell current, the Delete key
    // asks for a camera instead of removing the row.
    if (ligne < 1 || ligne >= GridDroits->rowCount() || (colonne != ColonneLibelle && colonne != ColonneAdresse)) {
        Boite(9, Message(9, "Choisissez une camera"), Libelle(20, "Supprimer"), BoiteOk);
        VerifieModifications();
        return;
    }
    droits_.EffaceLigne(std::size_t(ligne - 1));
    AfficheLigneDroits(ligne);
    SupprimeLigneGrille(GridDroits, ligne);
    // Realigns the entries with the grid. After the second of three rows is removed, the former
    // third is grid row 2 and must become entry 1.
    RecupereGrilleDroits();
    VerifieModifications();
}

// Replaces the whole list, so rights set by hand are lost; that is why it asks first when rows
// exist.
void TFormUtilisateur::ButtonSelectAllClick()
{
    if (nbLignesDonnees() > 0 && !demande(65, "Donner les droits sur toutes les cameras ?"))
        return;
    // The grid and droits_ are emptied together, since ajouteLigneCamera derives the entry from
    // the number of grid rows.
    InitialiseGrilleDroits();
    droits_.Efface();
    const TablesParametres& t = Tables();
    // The smallest of the three limits keeps both the camera index and the rights entry in range.
    // Cameras past it are left out without a message.
    const int nb = std::min({t.NbCameras, int32_t(NbLignesDroits), int32_t(t.ParametresCameras.size())});
    for (int i = 0; i < nb; ++i)
        ajouteLigneCamera(t.ParametresCameras[std::size_t(i)].Id());
    VerifieModifications();
}

void TFormUtilisateur::ButtonSupprAllClick()
{
    if (nbLignesDonnees() > 0 && !demande(64, "Retirer toutes les cameras ?"))
        return;
    InitialiseGrilleDroits();
    droits_.Efface();
    VerifieModifications();
}

// Switches the text of one rights cell and ignores any other position. droits_ is not updated
// here, so both callers run RecupereGrilleDroits next.
void TFormUtilisateur::basculeDroit(int ligne, int colonne)
{
    if (ligne < 1 || ligne >= GridDroits->rowCount() || colonne < PremiereColonneDroit || colonne >= ColonneId)
        return;
    const std::optional<int> valeur = entierCellule(GridDroits, ligne, colonne);
    // "1" becomes "0" and "0" becomes "1". A blank cell, as in a row without a known camera, stays
    // blank.
    if (valeur && *valeur >= 0)
        FixeCelluleGrille(GridDroits, ligne, colonne, *valeur != 0 ? "0" : "1");
}

void TFormUtilisateur::GridDroitsMouseDown(int ligne, int colonne)
{
    basculeDroit(ligne, colonne);
    RecupereGrilleDroits();
    VerifieModifications();
}

// Returns true for the keys it has handled, Delete and Space, and false for everything else.
bool TFormUtilisateur::toucheGrille(QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Delete) {
        SupprimeCamera();
        return true;
    }
    if (touche != Qt::Key_Space)
        return false;
    // Without a current cell both values are -1, which basculeDroit ignores.
    basculeDroit(GridDroits->currentRow(), GridDroits->currentColumn());
    RecupereGrilleDroits();
    VerifieModifications();
    return true;
}
