/*
 * Runs a page's camera grid and keeps it in step with Travail, where entry r - 1 stands for grid
 * row r. Charge fills both from a record; AjouteCameras and RetireCamera change both and then call
 * the page's test. PrepareGrilleCameras has to run before Charge, which sets the number of rows
 * but not of columns. The picker's choices arrive through the shared camera selection, not through
 * a return value.
 */
#include "zozivezo/pages/cameras/grille_cameras.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/selections.h"
#include "controls/shell/listes.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8;

namespace {

// Eleven rows of 15 pixels, the header row included, need 165 of the 220 pixels of minimum height.
constexpr int HauteurLigne = 15;
constexpr int MinimumHauteurGrille = 220;

void boite(int numero, std::string texte, std::string titre)
{
    Boite(std::move(texte), std::move(titre), BoiteOk, numero);
}

std::string titreCameras() { return Libelle(17, ansi("Caméras")); }

} // namespace

GrilleCameras::GrilleCameras(QWidget* parent, QWidget* page) : GridCams(new QTableWidget(parent)), page_(page)
{
    GridCams->setObjectName("GridCams");
    GridCams->horizontalHeader()->hide();
    GridCams->verticalHeader()->hide();
    // Cells cannot be typed into, so the ids that RelitGrilleCameras reads back are those
    // AfficheLigneCamera wrote.
    GridCams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCams->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCams->setMinimumHeight(MinimumHauteurGrille); // the header and the 10 camera rows
}

void GrilleCameras::PrepareGrilleCameras()
{
    // clear() empties the cells but leaves columns hidden, so a repeated call starts by showing
    // them all; the id column is hidden again at the end.
    for (int c = 0; c < GridCams->columnCount(); ++c)
        GridCams->setColumnHidden(c, false);
    GridCams->clear();
    GridCams->setColumnCount(NbColonnes);
    GridCams->setRowCount(1);
    GridCams->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    FixeCelluleGrille(GridCams, 0, ColonneLibelle, versQString(Libelle(89, ansi("Libellé"))));
    FixeCelluleGrille(GridCams, 0, ColonneAdresse, versQString(Libelle(88, "Adresse IP")));
    FixeCelluleGrille(GridCams, 0, ColonneId, "ID");
    GridCams->setColumnWidth(ColonneLibelle, 200);
    GridCams->setColumnWidth(ColonneAdresse, 100);
    GridCams->setColumnHidden(ColonneId, true);
}

void GrilleCameras::AfficheLigneCamera(int ligne)
{
    if (ligne < 1 || ligne > int(NbCamerasListe))
        return;
    const int32_t id = Travail[std::size_t(ligne - 1)];
    const int32_t index = id > 0 ? ChercheCamera(id) : -1;
    // An entry of 0 or an id with no camera gives a blank row whose id cell is "0", which
    // RelitGrilleCameras later reads as an empty entry.
    if (index < 0) {
        FixeCelluleGrille(GridCams, ligne, ColonneId, "0");
        FixeCelluleGrille(GridCams, ligne, ColonneLibelle, {});
        FixeCelluleGrille(GridCams, ligne, ColonneAdresse, {});
        return;
    }
    const ParametresCamera& camera = Tables().ParametresCameras[std::size_t(index)];
    FixeCelluleGrille(GridCams, ligne, ColonneId, QString::number(id));
    FixeCelluleGrille(GridCams, ligne, ColonneLibelle, versQString(camera.Libelle()));
    FixeCelluleGrille(GridCams, ligne, ColonneAdresse, versQString(camera.Adresse()));
}

bool GrilleCameras::RelitGrilleCameras()
{
    Travail.fill(0);
    for (int ligne = 1; ligne < GridCams->rowCount() && ligne <= int(NbCamerasListe); ++ligne) {
        const QTableWidgetItem* cellule = GridCams->item(ligne, ColonneId);
        bool nombre = false;
        const int valeur = cellule ? cellule->text().toInt(&nombre) : 0;
        Travail[std::size_t(ligne - 1)] = nombre ? valeur : 0;
    }
    return true; // a cell of the grid always reads
}

// CamerasExistantes packs the ids, so zeros come only at the end and skipping them keeps rows and
// entries aligned: ids 7 and 4 land in entries 0 and 1 and show in rows 1 and 2.
void GrilleCameras::Charge(const ListeEnregistrementConst& liste)
{
    Travail = CamerasExistantes(liste);
    GridCams->setRowCount(1);
    for (int32_t id : Travail) {
        if (id == 0)
            continue;
        GridCams->setRowCount(GridCams->rowCount() + 1);
        AfficheLigneCamera(GridCams->rowCount() - 1);
    }
}

void GrilleCameras::choisitCameras()
{
    TFormListeCams picker(page_);
    picker.FicheAppelante = page_;
    picker.AfficheVoies = 0;
    picker.AfficheCameras = 1;
    picker.SelectionMultiple = 1;
    const QRect fenetre = page_->window()->frameGeometry();
    picker.PositionGauche = fenetre.left() + 600;
    picker.PositionHaut = fenetre.top() + 140;
    // The selection is emptied before the picker opens because the dialog's result is not looked
    // at: AjouteCameras reads the selection however the picker was closed.
    EffaceSelectionCameras();
    ExecuteModal(ClasseFiche::TFormListeCams, picker);
}

bool GrilleCameras::ajouteCamera(int32_t id, const OptionsAjoutCameras& options, int limite)
{
    const auto debut = Travail.begin();
    // This test comes before the limit, so choosing a listed camera again raises no box even when
    // the grid is full. `id` must not be 0, which would match an unused entry.
    if (std::find(debut, debut + limite, id) != debut + limite)
        return true; // already listed: nothing to say
    if (NbLignesCameras() >= limite) {
        std::string texte = Message(13, "Nombre maximal atteint");
        if (!options.refusParCameraPuisSuivante)
            texte += " : " + std::to_string(limite) + options.finTexteLimite;
        boite(13, texte, titreCameras());
        return false;
    }
    // Point pages: with maxParCamera at 5, a camera on 5 other records gets one box and is
    // skipped, and the true result lets the next choice be tried.
    if (options.compteAutres && options.refusParCameraPuisSuivante) {
        if (options.compteAutres(id, options.maxParCamera) >= options.maxParCamera)
            boite(-1, options.texteParCamera, titreCameras());
        else
            ajouteLigne(id);
        return true;
    }
    if (options.compteAutres) {
        // With maxParCamera at 5, a count of 4 adds the camera, 5 shows message 13 alone, and 6
        // shows texteParCamera and then message 13. Both refusals return false, which drops the
        // remaining choices.
        const int autres = options.compteAutres(id, options.maxParCamera);
        if (autres > options.maxParCamera)
            boite(-1, options.texteParCamera, titreCameras());
        if (autres >= options.maxParCamera) {
            boite(13, Message(13, "Nombre maximal atteint"), titreCameras());
            return false;
        }
    }
    ajouteLigne(id);
    return true;
}

// The row count includes the header, so it is also the new row's index: with two cameras it is 3,
// and the id goes into Travail[2]. The caller must have checked that fewer than 10 cameras are
// listed.
void GrilleCameras::ajouteLigne(int32_t id)
{
    const int ligne = GridCams->rowCount();
    GridCams->setRowCount(ligne + 1);
    Travail[std::size_t(ligne - 1)] = id;
    AfficheLigneCamera(ligne);
}

void GrilleCameras::AjouteCameras(const OptionsAjoutCameras& options)
{
    // The clamp keeps `limite` within Travail, which ajouteCamera searches up to that position.
    const int limite = std::clamp(options.limite, 0, int(NbCamerasListe));
    choisitCameras();
    const auto entrees = SelectionCameras().Panneaux();
    for (std::size_t i = 0; i < NbCamerasListe; ++i) {
        const int32_t id = entrees.entier(i, TamponSelectionCameras::Camera);
        // An id of 0 marks the end of the choices; cameras added before a stop stay in the grid.
        if (id == 0 || !ajouteCamera(id, options, limite))
            break;
    }
    testModifications();
}

bool GrilleCameras::RetireCamera()
{
    // Qt gives -1 for both when no cell is current, which the test below turns away like the
    // header row.
    const int ligne = GridCams->currentRow(), colonne = GridCams->currentColumn();
    if (ligne < 1 || ligne >= GridCams->rowCount() || (colonne != ColonneLibelle && colonne != ColonneAdresse)) {
        boite(9, Message(9, ansi("Sélectionnez d'abord une caméra de la liste")), Libelle(20, "Supprimer"));
        testModifications();
        return false;
    }
    if (ligne <= int(NbCamerasListe))
        Travail[std::size_t(ligne - 1)] = 0;
    SupprimeLigneGrille(GridCams, ligne);
    // The rows below the removed one have moved up, so the entries are rebuilt from the id cells:
    // 12, 15, 18 without row 2 becomes 12, 18, 0.
    RelitGrilleCameras();
    testModifications();
    return true;
}

void GrilleCameras::testModifications() const
{
    if (TestModifications)
        TestModifications();
}
