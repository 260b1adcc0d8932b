// The scheduled-output page offscreen, with scripted boxes and a scripted output-command dialog:
// the check, the adds with their limit and duplicates, a change, a remove, rows of a deleted
// device, and a golden round trip of a record.
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "fixture_sorties.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

using T = ParametresTelecommande;

// Copies the record's raw bytes with an explicit length, so zero bytes inside it do not end the
// string. The result is a snapshot that later saves cannot change.
std::string octetsDe(const T& r) { return {reinterpret_cast<const char*>(r.octets()), T::Taille}; }
// Offset of output row i in the record: rows are 41 bytes long and start at 705, just after the
// four-byte count at 701. Row 3 starts at 705 + 123 = 828. Inside a row the tests use the device
// id at +8, the output number at +12, the stable byte at +16 and the impulse duration at +17.
std::size_t ligne(int i) { return std::size_t(705 + 41 * i); }

// Holds two devices, ids 5 and 6, and two records: id 1 with its initial values and id 2 labelled
// "NUIT". A test prepares record 1 through Pose, opens it with Ouvre, queues dialog answers with
// Repond, then reads the stored result through R.
class PageTelecommande : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
        VideFichesOuvertes();
        PosePeripheriqueES(0, 5, "PORTE", 0, 200);
        PosePeripheriqueES(1, 6, "GARAGE", 0, 4);
        // The first record takes its initial values from the program's own function and must get
        // id 1, the id that Pose and the tests look up. The second is filled by hand, so the count
        // has to be raised to 2 by hand too.
        ASSERT_EQ(InitialiseTelecommande(0), 1);
        Tables().ParametresTelecommandes[1].FixeId(2);
        Tables().ParametresTelecommandes[1].FixeLibelle("NUIT");
        Tables().NbTelecommandes = 2;
        // The second host action is replaced by a counter, so a test can tell how often a save
        // asked for the tree refresh. The other actions stay empty.
        ActionsHoteFiches() = ActionsHote{{}, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(1200, 900);
    }
    void TearDown() override
    {
        delete page;
        // The counter lambda captures this fixture, so it must be dropped before the fixture is
        // destroyed.
        ActionsHoteFiches() = {};
        VideTables();
    }
    // Replaces the open page, so a reference returned by an earlier call is dead after the next
    // one. The record is loaded before the page is shown, and changes made to the table afterwards
    // need another load.
    TFormTelecommande& Ouvre(int32_t id)
    {
        delete page;
        page = new TFormTelecommande(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        EXPECT_TRUE(montre(panelForm));
        page->show();
        return *page;
    }
    // Looks the record up by id at each call, because a save may sort it to another index. The id
    // must exist, since the result is used directly as an index.
    T& R(int32_t id) { return Tables().ParametresTelecommandes[std::size_t(ChercheTelecommande(id))]; }
    // Record 1 armed on Monday morning, with these (device, output) rows, stable.
    void Pose(std::vector<std::pair<int32_t, int32_t>> sorties)
    {
        T& r = R(1);
        // Quarters 32 to 39 run from 08H00 to 10H00 (32 / 4 = 8). Without at least one quarter
        // set, the page refuses the save.
        for (std::size_t q = 32; q < 40; ++q)
            r.FixePlanning(q, 1);
        for (std::size_t i = 0; i < sorties.size(); ++i) {
            r.Sorties().fixeEntier(i, T::SortieIdPeripherique, sorties[i].first);
            r.Sorties().fixeEntier(i, T::SortieNumero, sorties[i].second);
            r.Sorties().fixeOctet(i, T::SortieStable, 1);
        }
        r.FixeNombreSorties(int32_t(sorties.size()));
    }
    // The dialog answered: the item of (id, numero) chosen, the kind and duration set, Ok.
    void Repond(int32_t id, int32_t numero, bool stable, int duree, bool* sansType = nullptr)
    {
        // The step is queued here and runs later, when the page opens its dialog. It captures by
        // copy because Repond has returned by then; the bool behind sansType must therefore
        // outlive the click.
        selections.etapes.push_back([=](QDialog& dialogue) {
            auto& d = dynamic_cast<TFormDlgCommande&>(dialogue);
            if (sansType)
                *sansType = d.PanelType->isHidden();
            d.LstPeriphs->setCurrentIndex(d.IndexListeSortie(id, numero));
            if (!d.PanelType->isHidden()) { // a hidden kind cannot be changed
                (stable ? d.RbStable : d.RbImpulsion)->setChecked(true);
                d.SpinDuree->setValue(duree);
            }
            d.ButtonOkClick();
            // Read after Ok, so the page receives whatever the dialog's own handler decided.
            return d.result();
        });
    }
    // Joins title and number because the limit and duplicate boxes both carry number 0; the title
    // alone tells them apart.
    std::vector<std::string> Boites() const
    {
        std::vector<std::string> v;
        for (const DemandeMessage& d : messages.shown)
            v.push_back(d.titre + "|" + std::to_string(d.numeroMessage));
        return v;
    }

    ScriptedMessages messages;
    SelectionsScriptees selections;
    QApplication& app_ = guiApp(); // before the widgets below
    QWidget panelForm;
    // Deleted explicitly by Ouvre and TearDown although panelForm is its parent: Qt takes a
    // deleted child out of its parent, so it is not deleted twice.
    TFormTelecommande* page = nullptr;
    int timerArbre = 0;
};

// Changes just the label of a record with no quarter set. The save must show box 90, and the byte
// comparison proves that the new label was not written before the refusal.
TEST_F(PageTelecommande, ANewRecordIsRefusedUntilItsScheduleHasAQuarterHour)
{
    const std::string avant = octetsDe(R(1));
    TFormTelecommande& p = Ouvre(1);
    EXPECT_EQ(p.EditLibelle->text(), "SORTIES PROG. 1");
    // The one row is the title row, so stored output i is shown on grid row i + 1. The hidden
    // columns include the kind (3) and the duration (4), which later tests read as text.
    EXPECT_EQ(p.GridPeriphs->rowCount(), 1);
    EXPECT_EQ(p.GridPeriphs->columnCount(), 6);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(p.GridPeriphs->isColumnHidden(c), c >= 3) << c;
    p.EditLibelle->setText("SOIR");
    EXPECT_FALSE(p.ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 90);
    EXPECT_EQ(octetsDe(R(1)), avant);
}

// The label's check, with a schedule set: each case types a label and saves.
TEST_F(PageTelecommande, TheLabelIsTrimmedAndMustBeUniqueIgnoringCase)
{
    struct Cas {
        const char* tape;
        std::string stocke; // empty: refused
        std::vector<int> boites;
    };
    // The spaces around "SOIR" go; "nuit" collides with record 2's "NUIT"; three spaces become an
    // empty label once trimmed; twenty letters are kept whole.
    const Cas cas[] = {
        {"  SOIR  ", "SOIR", {}},
        {"nuit", "", {46}},
        {"   ", "", {39}},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", {}},
    };
    // A schedule without outputs is enough for the save, so the label alone decides each case.
    Pose({});
    for (const Cas& c : cas) {
        messages.shown.clear();
        TFormTelecommande& p = Ouvre(1);
        p.EditLibelle->setText(c.tape);
        EXPECT_EQ(p.ValideDonnees(false), !c.stocke.empty()) << c.tape;
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        EXPECT_EQ(n, c.boites) << c.tape;
        if (!c.stocke.empty()) {
            // Uses the page's index because the save sorts the records: "SOIR" puts record 1 after
            // "NUIT", at index 1, and the twenty letters bring it back to index 0.
            EXPECT_EQ(Tables().ParametresTelecommandes[std::size_t(p.IndexDonnees)].Libelle(), c.stocke);
        } else if (c.boites == std::vector<int>{46}) {
            EXPECT_NE(messages.shown[0].texte.find("\r\n\r\n"), std::string::npos);
        }
    }
}

// Device 5 was declared with 200 outputs, so output 132 can be chosen and the record's 132 rows
// are the limit being met. The title row makes the grid 133 rows high.
TEST_F(PageTelecommande, The132ndOutputIsAddedAndTheNextOneHitsTheLimit)
{
    std::vector<std::pair<int32_t, int32_t>> sorties;
    for (int i = 1; i <= 131; ++i)
        sorties.push_back({5, i});
    Pose(sorties);
    TFormTelecommande& p = Ouvre(1);
    EXPECT_EQ(p.NbSorties, 131);
    Repond(5, 132, true, 2);
    p.BtnPeriphAjtClick();
    EXPECT_EQ(p.NbSorties, 132);
    EXPECT_EQ(p.GridPeriphs->rowCount(), 133);
    // No answer is queued for this click: the limit must be tested before the dialog opens, so the
    // count of dialogs stays at 1.
    p.BtnPeriphAjtClick();
    EXPECT_EQ(selections.demandes.size(), 1u) << "no dialog at the limit";
    EXPECT_EQ(Boites(), std::vector<std::string>{"Limite|0"});
    EXPECT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(R(1).NombreSorties(), 132);
    EXPECT_EQ(R(1).Sorties().entier(131, T::SortieNumero), 132);
}

TEST_F(PageTelecommande, AnOutputAlreadyListedIsRefusedAndChangesNothing)
{
    Pose({{5, 1}, {5, 2}, {6, 3}});
    TFormTelecommande& p = Ouvre(1);
    EXPECT_FALSE(p.DonneesModifiees);
    // Output 3 of device 6 is stored as stable and offered here as an impulse. It is still a
    // duplicate, since the device and output number decide, not the kind.
    Repond(6, 3, false, 10);
    p.BtnPeriphAjtClick();
    EXPECT_EQ(Boites(), std::vector<std::string>{"doublon|0"});
    EXPECT_EQ(p.NbSorties, 3);
    EXPECT_FALSE(p.DonneesModifiees);
}

// An impulse of 10 s is stored as such; changing its row through a double click stores it
// stable, the dialog offering no kind.
TEST_F(PageTelecommande, AnAddedImpulseThenChangedIsStoredStable)
{
    Pose({{5, 1}});
    TFormTelecommande& p = Ouvre(1);
    Repond(6, 2, false, 10);
    p.BtnPeriphAjtClick();
    EXPECT_TRUE(p.DonneesModifiees);
    ASSERT_EQ(p.GridPeriphs->rowCount(), 3);
    EXPECT_EQ(p.GridPeriphs->item(2, 1)->text(), "GARAGE");
    EXPECT_EQ(p.GridPeriphs->item(2, 2)->text(), "2");
    EXPECT_EQ(p.GridPeriphs->item(2, 3)->text(), "Impulsion");
    EXPECT_EQ(p.GridPeriphs->item(2, 4)->text(), "10");
    EXPECT_TRUE(p.ValideDonnees(false));
    // Stored row 1 is grid row 2. An impulse has stable byte 0 and keeps its duration, here 10.
    EXPECT_EQ(R(1).Sorties().octet(1, T::SortieStable), 0);
    EXPECT_EQ(R(1).Sorties().entier(1, T::SortieDureeImpulsion), 10);

    bool sansType = false;
    // Asks for an impulse of 30, but Repond skips the kind and duration when their panel is
    // hidden. The row must end up stable with duration 0, not with the old 10 or the asked 30.
    Repond(6, 4, false, 30, &sansType);
    p.GridPeriphsDblClickCell(2, 1);
    EXPECT_TRUE(sansType);
    EXPECT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(R(1).Sorties().entier(1, T::SortieNumero), 4);
    EXPECT_EQ(R(1).Sorties().octet(1, T::SortieStable), 1);
    EXPECT_EQ(R(1).Sorties().entier(1, T::SortieDureeImpulsion), 0);

    // Output 1 of device 5 is already on grid row 1, so giving it to row 2 is a duplicate.
    Repond(5, 1, true, 2);
    p.GridPeriphsDblClickCell(2, 0);
    EXPECT_EQ(Boites(), std::vector<std::string>{"doublon|0"}) << "another row's output";
    p.GridPeriphsDblClickCell(0, 0);
    // The three dialogs are the add, the accepted change and the refused one.
    EXPECT_EQ(selections.demandes.size(), 3u) << "the title row opens nothing";
}

TEST_F(PageTelecommande, RemovingRowOneOfThreeMovesTheOthersUp)
{
    Pose({{5, 1}, {5, 2}, {6, 3}});
    TFormTelecommande& p = Ouvre(1);
    // Grid row 1 is stored row 0, output 1 of device 5. After the save the other two rows sit at 0
    // and 1, and the vacated row 2 has device id 0.
    p.GridPeriphs->setCurrentCell(1, 1);
    p.BtnPeriphSupprClick();
    EXPECT_TRUE(messages.shown.empty()) << "no question";
    ASSERT_EQ(p.GridPeriphs->rowCount(), 3);
    EXPECT_EQ(p.GridPeriphs->item(1, 2)->text(), "2");
    EXPECT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(R(1).NombreSorties(), 2);
    EXPECT_EQ(R(1).Sorties().entier(0, T::SortieNumero), 2);
    EXPECT_EQ(R(1).Sorties().entier(1, T::SortieIdPeripherique), 6);
    EXPECT_EQ(R(1).Sorties().entier(2, T::SortieIdPeripherique), 0);
}

// A row of a deleted device before two others: dropped at load, so an add lands after the
// packed rows and never on a stored output; the page is modified from its load.
TEST_F(PageTelecommande, RowsOfADeletedDeviceArePackedAtLoad)
{
    Pose({{44, 1}, {5, 1}, {6, 1}});
    TFormTelecommande& p = Ouvre(1);
    EXPECT_TRUE(p.DonneesModifiees);
    EXPECT_EQ(p.NbSorties, 2);
    Repond(5, 7, true, 2);
    p.BtnPeriphAjtClick();
    EXPECT_TRUE(p.ValideDonnees(false));
    const T& r = R(1);
    EXPECT_EQ(r.NombreSorties(), 3);
    // The count is 3 again, as before the load, so it proves nothing by itself; the rows are
    // compared in order. The last pair checks that the row after the count is empty.
    const std::pair<int32_t, int32_t> attendu[] = {{5, 1}, {6, 1}, {5, 7}, {0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.Sorties().entier(i, T::SortieIdPeripherique), attendu[i].first) << i;
        EXPECT_EQ(r.Sorties().entier(i, T::SortieNumero), attendu[i].second) << i;
    }
}

// A record of random bytes with a 20-character label, a schedule and three rows: an output
// added and saved changes the count and the fourth row's fields, every other byte as loaded.
TEST_F(PageTelecommande, GoldenRoundTrip)
{
    // The fixed seed gives the same bytes at each run, so a failure can be reproduced.
    std::mt19937 alea(11);
    std::string octets = RecordAleatoire(T::Taille, alea);
    PoseEntier(octets, 4, 1);
    PoseTexte(octets, 8, "ABCDEFGHIJKLMNOPQRST");
    // The schedule fills bytes 29 to 700, one per quarter of the week (7 x 96 = 672), and ends
    // where the count begins. Each third quarter is set, which would reveal a shifted or reordered
    // copy.
    for (std::size_t q = 0; q < 672; ++q)
        PoseOctet(octets, 29 + q, q % 3 == 0 ? 1 : 0);
    PoseEntier(octets, 701, 3);
    // Rows after the third get device id 0, as a removed row has after a save, while their other
    // bytes stay random to show whether a save touches them.
    for (int i = 0; i < 132; ++i)
        PoseEntier(octets, ligne(i) + 8, i < 3 ? 5 : 0);
    for (int i = 0; i < 3; ++i) {
        PoseEntier(octets, ligne(i) + 12, i + 1);
        PoseOctet(octets, ligne(i) + 16, 0);
        PoseEntier(octets, ligne(i) + 17, 20 + i);
    }
    // Overwrites the whole record, id included. The id placed at offset 4 must be 1, or the later
    // lookups by R(1) would not find it.
    std::memcpy(R(1).octets(), octets.data(), octets.size());
    TFormTelecommande& p = Ouvre(1);
    EXPECT_FALSE(p.DonneesModifiees);
    EXPECT_EQ(p.EditLibelle->text(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(octetsDe(R(1)), octets) << "an unchanged save";
    Repond(6, 4, false, 12);
    p.BtnPeriphAjtClick();
    EXPECT_TRUE(p.ValideDonnees(false));
    // The expected bytes are edited on the same string: the count goes from 3 to 4, then the
    // fourth row at 828 gets its device at 836, output at 840, kind at 844 and duration at 845.
    // The row's remaining bytes must keep their random values.
    PoseEntier(octets, 701, 4);
    PoseEntier(octets, ligne(3) + 8, 6);
    PoseEntier(octets, ligne(3) + 12, 4);
    PoseOctet(octets, ligne(3) + 16, 0);
    PoseEntier(octets, ligne(3) + 17, 12);
    EXPECT_EQ(octetsDe(R(1)), octets);
}

} // namespace

namespace {

// A renamed record is sorted into place by its label and reloaded there, the tree refreshed.
TEST_F(PageTelecommande, ARenamedRecordIsSortedAndReloaded)
{
    Pose({{6, 2}});
    TFormTelecommande& p = Ouvre(1);
    EXPECT_EQ(p.IndexDonnees, 0);
    p.EditLibelle->setText("ZONE");
    EXPECT_TRUE(p.ValideDonnees(false));
    // "ZONE" sorts after "NUIT", so record 2 moves to index 0 and record 1 to index 1. The page
    // must follow its record to the new index, or its next save would land on the other one.
    EXPECT_EQ(Tables().ParametresTelecommandes[0].Libelle(), "NUIT");
    EXPECT_EQ(p.IndexDonnees, 1);
    EXPECT_EQ(R(1).Libelle(), "ZONE");
    EXPECT_EQ(R(1).Sorties().entier(0, T::SortieNumero), 2);
    EXPECT_EQ(p.NbSorties, 1);
    EXPECT_EQ(timerArbre, 1);
    EXPECT_FALSE(p.DonneesModifiees);
}

} // namespace
