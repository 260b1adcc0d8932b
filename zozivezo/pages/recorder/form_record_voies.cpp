/*
 * Edits the recorder's camera-to-channel assignment in a grid backed by the array Voies. Loading
 * fills Voies from the record and the camera table, then draws the rows from it. The picker and
 * Delete change Voies and redraw the row, while the "Active" toggle changes only the cell's text;
 * after a key or a mouse press the rows are read back into Voies. Grid text and array therefore
 * have to agree before the modification test runs. Saving writes the array to the record and the
 * active bytes to the cameras.
 */
#include "zozivezo/pages/recorder/form_record_voies.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/utilisation_camera.h"
#include "zozivezo/pages/frame/registre_fiches.h"

namespace {

constexpr int DecalageCoche = 15;
constexpr int HauteurLigne = 15;
// 24 rows of 15 pixels give the grid a minimum height of 360 pixels.
constexpr int MinimumLignesVisibles = 24;
// Offsets in pixels from the top left corner of the page's window to the camera picker.
constexpr int PickerGauche = 600, PickerHaut = 140;

// The "Active" cells: the standard check box, ticked when the cell's number is not 0, drawn over
// the cell's text in its rectangle moved 15 pixels to the left.
class DelegueActive final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const QString texte = index.data().toString();
        // A row without a known camera has an empty "Active" text and gets no box, unlike "0",
        // which gets an unticked one.
        if (texte.isEmpty())
            return;
        QStyleOptionButton coche;
        // A square as high as the cell, centred in the cell's rectangle moved to the left.
        const QRect cellule = option.rect.translated(-DecalageCoche, 0);
        // The shorter side sets the size: a 40 by 15 rectangle gives a 15-pixel square.
        const int cote = std::min(cellule.width(), cellule.height());
        coche.rect = QRect(0, 0, cote, cote);
        coche.rect.moveCenter(cellule.center());
        coche.state = QStyle::State_Enabled | (texte.toInt() != 0 ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &coche, p, option.widget);
    }
};

// The number of a cell, or nothing when its text is not a number.
std::optional<int> nombre(const QTableWidgetItem* cellule)
{
    // Stays false for a null cell too, so a missing item and a text such as "" both give nothing.
    bool ok = false;
    const int n = cellule ? cellule->text().toInt(&ok) : 0;
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

TFormRecordVoies::TFormRecordVoies(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormRecordVoies, proprietaire)
{
    LabelForm->setText(zr8::versQString(Libelle(25, "Voies de l'enregistreur")));
    Source = SourceDe(Tables().ParametresEnregistreurs, ChercheEnregistreur);
    construitControles();
    FormCreate();
}

void TFormRecordVoies::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* colonne = new QVBoxLayout(contenu);
    LabelListe = new QLabel(zr8::versQString(Libelle(65, "Liste des Caméras affectées")), contenu);
    LabelListe->setObjectName("LabelListe");
    GridVoies = new QTableWidget(0, 6, contenu);
    GridVoies->setObjectName("GridVoies");
    GridVoies->setHorizontalHeaderLabels({QString(), zr8::versQString(Libelle(89, "Caméra")), QStringLiteral("Active"),
                                          zr8::versQString(Libelle(88, "Adresse")),
                                          zr8::versQString(Libelle(139, "Chemin de stockage")), QStringLiteral("ID")});
    // Five widths for six columns: the last column is hidden and needs none. The loop bound must
    // follow the size of this array.
    const int largeurs[] = {20, 200, 40, 100, 300};
    for (int c = 0; c < 5; ++c)
        GridVoies->setColumnWidth(c, largeurs[c]);
    // The hidden column carries the camera id of each row, which reconstruitCopie reads back into
    // Voies.
    GridVoies->setColumnHidden(ColonneId, true);
    GridVoies->verticalHeader()->hide();
    GridVoies->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    // Cell text is data here, since it is copied back into Voies; without this line a user could
    // type into the id's neighbours and the toggle cell.
    GridVoies->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVoies->setSelectionMode(QAbstractItemView::SingleSelection);
    GridVoies->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridVoies->setShowGrid(true);
    GridVoies->setMinimumHeight(MinimumLignesVisibles * HauteurLigne);
    GridVoies->setItemDelegateForColumn(ColonneActive, new DelegueActive(GridVoies));
    // Key presses reach the table itself but mouse presses reach its viewport, so both need the
    // filter.
    GridVoies->installEventFilter(this);
    GridVoies->viewport()->installEventFilter(this);
    connect(GridVoies, &QTableWidget::cellDoubleClicked, this, [this] { GridVoiesDblClick(); });
    connect(GridVoies, &QTableWidget::cellClicked, this, [this] { VerifieModifications(); });
    LabelAide = new QLabel(zr8::versQString(Message(108, "Double-clic sur une ligne pour modifier l'affectation, "
                                                         "touche <Suppr> pour la supprimer.")),
                           contenu);
    LabelAide->setObjectName("LabelAide");
    ButtonAjouter = new TQJBouton(contenu);
    ButtonAjouter->setObjectName("ButtonAjouter");
    ButtonAjouter->SetCaption("Modifier");
    ButtonAjouter->hide();
    ButtonAjouter->OnClick = [this](QObject*) { ButtonAjouterClick(); };
    colonne->addWidget(LabelListe);
    colonne->addWidget(GridVoies, 1);
    colonne->addWidget(LabelAide);
    PlaceContenu(contenu);
}

int32_t TFormRecordVoies::nbLignes() const { return GridVoies->rowCount(); }

void TFormRecordVoies::ChargePage(const uint8_t* octets)
{
    const auto& e = *reinterpret_cast<const ParametresEnregistreur*>(octets);
    // Loads the whole table, not just the channels in use, because EcritPage writes every entry
    // back. An id with no matching camera is kept, with active at 0.
    for (std::size_t c = 0; c < NbVoiesTable; ++c) {
        const int32_t id = e.CamerasVoies(c);
        const int32_t index = id > 0 ? ChercheCamera(id) : -1;
        Voies[c] = {id, index >= 0 ? Tables().ParametresCameras[std::size_t(index)].Active() : uint8_t(0)};
    }
    // Keeps row numbers valid as indexes into Voies: a count of 200 gives 120 rows, a negative one
    // gives none. It comes before RemplitGrille, which draws as many rows as the grid has.
    GridVoies->setRowCount(std::clamp(e.NbVoies(), 0, NbVoiesTable));
    RemplitGrille();
}

void TFormRecordVoies::RemplitGrille()
{
    for (int r = 0; r < nbLignes(); ++r)
        AfficheLigne(r);
}

void TFormRecordVoies::AfficheLigne(int ligne)
{
    const EntreeVoie& v = Voies[std::size_t(ligne)];
    const int32_t index = v.idCamera > 0 ? ChercheCamera(v.idCamera) : -1;
    // Starts as a free channel: number shown from 1, blank texts and id "0". The blanks and the id
    // are replaced only when the camera is found in the table.
    QStringList cellules{QString::number(ligne + 1), {}, {}, {}, {}, QStringLiteral("0")};
    if (index >= 0) {
        const ParametresCamera& c = Tables().ParametresCameras[std::size_t(index)];
        cellules[1] = zr8::versQString(c.Libelle());
        cellules[2] = QString::number(v.active ? 1 : 0);
        cellules[3] = zr8::versQString(c.Adresse());
        cellules[4] = zr8::versQString(c.DossierStockage());
        cellules[5] = QString::number(v.idCamera);
    }
    // setItem deletes the item it replaces, so a cell pointer taken before this call must not be
    // used after it.
    for (int c = 0; c < cellules.size(); ++c)
        GridVoies->setItem(ligne, c, new QTableWidgetItem(cellules[c]));
}

bool TFormRecordVoies::PageModifiee(const uint8_t* octets) const
{
    const auto& e = *reinterpret_cast<const ParametresEnregistreur*>(octets);
    // Entries beyond the last row cannot be edited here, so they are not compared.
    for (int r = 0; r < nbLignes(); ++r) {
        const EntreeVoie& v = Voies[std::size_t(r)];
        if (v.idCamera != e.CamerasVoies(std::size_t(r)))
            return true;
        // The active state belongs to the camera's own record, so it is compared there, and only
        // if that camera exists.
        const int32_t index = v.idCamera > 0 ? ChercheCamera(v.idCamera) : -1;
        if (index >= 0 && v.active != Tables().ParametresCameras[std::size_t(index)].Active())
            return true;
    }
    return false;
}

void TFormRecordVoies::EcritPage(uint8_t* octets)
{
    auto& e = *reinterpret_cast<ParametresEnregistreur*>(octets);
    for (std::size_t c = 0; c < NbVoiesTable; ++c) {
        e.FixeCamerasVoies(c, Voies[c].idCamera);
        // Free channels and unknown ids have no camera record to receive the active byte.
        const int32_t index = Voies[c].idCamera > 0 ? ChercheCamera(Voies[c].idCamera) : -1;
        if (index >= 0)
            Tables().ParametresCameras[std::size_t(index)].FixeActive(Voies[c].active);
    }
    // Comes after the loop, once the record holds the new assignment.
    RetireCamerasSansVoie();
}

void TFormRecordVoies::GridVoiesDblClick()
{
    // On the "Active" column a press already toggles the box, so a double click there does not
    // open the picker.
    if (GridVoies->currentColumn() != ColonneActive)
        ButtonAjouterClick();
}

void TFormRecordVoies::ButtonAjouterClick()
{
    const int ligne = GridVoies->currentRow();
    if (!PanelFenetreSaisie->isEnabled() || ligne < 0)
        return;
    // Clears any earlier choice, so that an id of 0 after the dialog means no camera was picked.
    EffaceSelectionCameras();
    TFormListeCams picker(this);
    picker.FicheAppelante = this;
    picker.AfficheVoies = 0;
    picker.AfficheCameras = 1;
    const QRect fenetre = window()->geometry();
    picker.PositionHaut = fenetre.top() + PickerHaut;
    picker.PositionGauche = fenetre.left() + PickerGauche;
    ExecuteModal(ClasseFiche::TFormListeCams, picker);
    const int32_t id = SelectionCameras().entierA(TamponSelectionCameras::Camera);
    if (id == 0)
        return;
    // Replaces whatever camera the row had; the new one starts as active.
    Voies[std::size_t(ligne)] = {id, 1};
    AfficheLigne(ligne);
    // Keeps a camera on one row at a time: if camera 7 is on row 2 and is picked for row 5, row 2
    // becomes free.
    for (int r = 0; r < nbLignes(); ++r) {
        if (r != ligne && Voies[std::size_t(r)].idCamera == id) {
            Voies[std::size_t(r)] = {};
            AfficheLigne(r);
        }
    }
    VerifieModifications();
}

void TFormRecordVoies::libereVoie(int ligne)
{
    // A camera in use elsewhere needs two confirmations, the second asked only after a yes to the
    // first; any other answer leaves the channel as it was. With no use reported, the channel is
    // freed without a question. The caller runs the modification test.
    const std::string usages = DecritUtilisationCamera(Voies[std::size_t(ligne)].idCamera);
    if (!usages.empty()) {
        const std::string titre = "D\xE9saffectation";
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next letter "e" is one.
        if (zr8::Boite("Cette voie est utilis\xE9""e par\r\n\r\n" + usages +
                      "\r\n\r\nCette op\xE9ration est irr\xE9versible. Confirmez-vous ?",
                  titre, zr8::BoiteOuiNon) != zr8::ReponseOui ||
            zr8::Boite("RAPPEL: Cette op\xE9ration est irr\xE9versible. Confirmez-vous ?", titre, zr8::BoiteOuiNon) !=
                zr8::ReponseOui)
            return;
    }
    Voies[std::size_t(ligne)] = {};
    AfficheLigne(ligne);
}

void TFormRecordVoies::GridVoiesKeyDown(int touche)
{
    if (!PanelFenetreSaisie->isEnabled())
        return;
    const int ligne = GridVoies->currentRow();
    if (touche == Qt::Key_Delete && ligne >= 0)
        libereVoie(ligne);
    else if (touche == Qt::Key_Space && ligne >= 0)
        basculeActive(ligne, GridVoies->currentColumn());
    // Delete has changed Voies and its row, Space only the cell's text; reading the grid back
    // covers both. The test is skipped if a cell is missing.
    if (reconstruitCopie())
        VerifieModifications();
}

void TFormRecordVoies::GridVoiesMouseDown(int ligne, int colonne)
{
    // A press below the last row gives row -1 and toggles nothing.
    if (ligne >= 0)
        basculeActive(ligne, colonne);
    if (reconstruitCopie())
        VerifieModifications();
}

void TFormRecordVoies::basculeActive(int ligne, int colonne)
{
    if (colonne != ColonneActive)
        return;
    QTableWidgetItem* cellule = GridVoies->item(ligne, colonne);
    const std::optional<int> n = nombre(cellule);
    // Changes the text only; Voies follows when the caller runs reconstruitCopie.
    if (n && *n >= 0) // an empty cell is a free channel
        cellule->setText(*n == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TFormRecordVoies::reconstruitCopie()
{
    // Entries past the grid's rows are kept as loaded, so cameras stored there are not lost.
    for (int r = 0; r < nbLignes(); ++r) {
        const QTableWidgetItem* id = GridVoies->item(r, ColonneId);
        const QTableWidgetItem* active = GridVoies->item(r, ColonneActive);
        // Stops at the first incomplete row; the rows before it have already been copied.
        if (!id || !active) {
            zr8::Boite("erreur lors de la r\xE9""cup\xE9ration des donn\xE9""es de la grille", "Erreur", zr8::BoiteOk);
            return false;
        }
        // Texts "12" and "1" give {12, 1}; a free row, with id "0" and an empty "Active" cell,
        // gives {0, 0}.
        Voies[std::size_t(r)] = {nombre(id).value_or(0), uint8_t(nombre(active).value_or(0) != 0 ? 1 : 0)};
    }
    return true;
}

bool TFormRecordVoies::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == GridVoies && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        GridVoiesKeyDown(touche);
        // Swallows the two keys handled above so the table does not also act on them, as Space
        // would change its selection. Other keys, such as the arrows, go on to the table.
        if (touche == Qt::Key_Delete || touche == Qt::Key_Space)
            return true;
    } else if (objet == GridVoies->viewport() && evenement->type() == QEvent::MouseButtonPress) {
        // The filter runs before the table moves its current cell, so the cell is found from the
        // press position, which is in viewport coordinates as indexAt expects.
        const QModelIndex cellule = GridVoies->indexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        GridVoiesMouseDown(cellule.row(), cellule.column());
    }
    return CadreFiche::eventFilter(objet, evenement);
}

void EnregistrePageVoies(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormRecordVoies,
                         [](QWidget* proprietaire) { return new TFormRecordVoies(proprietaire); });
}
