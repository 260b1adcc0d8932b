// The scheduled-output page's controls: the weekly grid on top, the label, then the output list
// with its add and remove buttons; and the list's grid, filled from the page's rows.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/places.h"
#include "controls/shell/listes.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/entete_hebdo.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8;

namespace {

constexpr int HauteurLigne = 15;
constexpr int NbColonnes = 6;

using zr8::Nomme;

TQJBouton* bouton(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(80, 25);
    return b;
}

} // namespace

void TFormTelecommande::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    // PlaceEnteteHebdo supplies the schedule, the label and its edit box; the callback handed to
    // it runs the page's modification test.
    const EnteteHebdo entete = PlaceEnteteHebdo(this, contenu, [this] { VerifieModifications(); });
    PanelPlanning = entete.planning;
    LabelLibelle = entete.libelle;
    EditLibelle = entete.edit;
    PanelSorties = Nomme(new TPanel(contenu), "PanelSorties");
    PanelPeriph = Nomme(new TPanel(PanelSorties), "PanelPeriph");
    GridPeriphs = Nomme(new QTableWidget(PanelPeriph), "GridPeriphs");
    // Both headers are hidden: grid row 0 holds the titles and column 0 the row numbers, so output
    // rows start at 1.
    GridPeriphs->horizontalHeader()->hide();
    GridPeriphs->verticalHeader()->hide();
    // Cells can't be typed in, which leaves the double click free to open the output dialog.
    GridPeriphs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPeriphs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows, one at a time, because the remove button acts on currentRow.
    GridPeriphs->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPeriphs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridPeriphs->setMinimumSize(360, 160);
    BtnPeriphAjt = bouton(PanelPeriph, "BtnPeriphAjt", "Ajouter");
    BtnPeriphSuppr = bouton(PanelPeriph, "BtnPeriphSuppr", "Supprimer");
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BtnPeriphAjt);
    boutons->addWidget(BtnPeriphSuppr);
    boutons->addStretch(1);
    auto* periph = new QVBoxLayout(PanelPeriph);
    periph->addWidget(GridPeriphs, 1);
    periph->addLayout(boutons);
    (new QHBoxLayout(PanelSorties))->addWidget(PanelPeriph);
    auto* bas = new QHBoxLayout;
    bas->addWidget(PanelSorties);
    bas->addStretch(1);
    auto* disposition = new QVBoxLayout(contenu);
    disposition->addWidget(PanelPlanning);
    disposition->addLayout(bas, 1);
    PlaceContenu(contenu);
    BtnPeriphAjt->OnClick = [this](QObject*) { BtnPeriphAjtClick(); };
    BtnPeriphSuppr->OnClick = [this](QObject*) { BtnPeriphSupprClick(); };
    // To Qt the title row is an ordinary row 0, so the handler receives it too and has to refuse
    // it.
    connect(GridPeriphs, &QTableWidget::cellDoubleClicked, this,
            [this](int ligne, int colonne) { GridPeriphsDblClickCell(ligne, colonne); });
}

// Rebuilds the whole grid from Sorties and sets NbSorties on the way. Sorties must be packed: the
// loop counts the rows with an existing device, while AfficheLigneSortie(n) reads copy row n - 1,
// so a gap would make the count and the rows shown disagree.
void TFormTelecommande::RemplitGrilleSorties()
{
    GridPeriphs->clear();
    GridPeriphs->setColumnCount(NbColonnes);
    // clear() keeps the row and column counts, so the old output rows go here and the title row
    // stays.
    GridPeriphs->setRowCount(1);
    GridPeriphs->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    const QString titres[NbColonnes] = {{},
                                        versQString(Libelle(89, ansi("Libellé"))),
                                        versQString(Libelle(101, "Sortie")),
                                        versQString(Libelle(338, "Type de commande")),
                                        versQString(Libelle(74, ansi("Durée"))),
                                        QStringLiteral("ID")};
    const int largeurs[NbColonnes] = {20, 200, 100, 50, 50, 20};
    for (int c = 0; c < NbColonnes; ++c) {
        PoseCelluleGrille(GridPeriphs, 0, c, titres[c]);
        GridPeriphs->setColumnWidth(c, largeurs[c]);
        // Type, duration and ID are filled but hidden; the user sees the row number, the label and
        // the output.
        GridPeriphs->setColumnHidden(c, c >= 3);
    }
    NbSorties = 0;
    for (std::size_t i = 0; i < LignesSorties::Capacite; ++i)
        if (CherchePeripherique(Sorties.Ligne(i).IdPeripherique) >= 0) {
            // Grows the grid before writing to it, with one row more than the outputs for the
            // titles: the second output gives NbSorties 2, 3 grid rows and a write to row 2.
            GridPeriphs->setRowCount(++NbSorties + 1);
            AfficheLigneSortie(NbSorties);
        }
}

void TFormTelecommande::AfficheLigneSortie(int ligne)
{
    const SortieProgrammee s = Sorties.Ligne(std::size_t(ligne - 1));
    const int32_t index = CherchePeripherique(s.IdPeripherique);
    // Id 0 marks a free row, whatever the lookup returns for it. The test also keeps a negative
    // index away from the device table.
    const bool existe = s.IdPeripherique != 0 && index >= 0;
    PoseCelluleGrille(GridPeriphs, ligne, 0, QString::number(ligne));
    PoseCelluleGrille(GridPeriphs, ligne, 1,
                existe ? versQString(Tables().ParametresPeripheriques[std::size_t(index)].Libelle()) : QString());
    PoseCelluleGrille(GridPeriphs, ligne, 2, QString::number(existe ? s.NumeroSortie : 0));
    PoseCelluleGrille(GridPeriphs, ligne, 3, existe ? QString(s.Stable != 0 ? "Stable" : "Impulsion") : QString());
    // A duration is shown for an impulse only; a stable output leaves the cell empty.
    PoseCelluleGrille(GridPeriphs, ligne, 4, existe && s.Stable == 0 ? QString::number(s.DureeImpulsion) : QString());
    PoseCelluleGrille(GridPeriphs, ligne, 5, QString::number(existe ? s.IdPeripherique : 0));
}
