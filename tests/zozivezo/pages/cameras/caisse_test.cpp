// The cash register page over a few registers and cameras, offscreen, with scripted boxes and a
// scripted camera picker: the load, the models and their camera limits, the limit of registers
// per camera, the save check and its conflict question, and a golden round trip of every field.
#include <gtest/gtest.h>
#include <random>

#include "fixture_pages.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Writes one register straight into the table, blanking the old record first so nothing of an
// earlier test or round survives. It leaves NbCaisses alone: the caller must set the count to
// cover the slots it filled.
void PoseCaisse(int index, int32_t id, const char* libelle, int32_t code, int32_t modele, std::vector<int32_t> cameras)
{
    ParametresCaisse& c = Tables().ParametresCaisses[std::size_t(index)];
    c = ParametresCaisse{};
    c.FixeId(id);
    c.FixeLibelle(libelle);
    c.FixeCodeCaisse(code);
    c.FixeModele(modele);
    FixeCameras(c, std::move(cameras));
}

// Each test starts from three registers with ids and codes 1 to 3 in slots 0 to 2, all of model 0,
// and only the first lists cameras. Tests change the tables before calling Ouvre, since the page
// reads them when it loads.
class PageCaisse : public PageCameras {
protected:
    void SetUp() override
    {
        PageCameras::SetUp();
        PoseCaisse(0, 1, "CAISSE 1", 1, 0, {10, 11, 12});
        PoseCaisse(1, 2, "Nord", 2, 0, {});
        PoseCaisse(2, 3, "Sud", 3, 0, {});
        Tables().NbCaisses = 3;
    }
    void TearDown() override
    {
        // The page is a child of panelForm, so it is freed here, before the base fixture tears
        // down.
        delete page;
        PageCameras::TearDown();
    }
    void Ouvre(int32_t id)
    {
        // Ouvre may be called several times in a test: the previous page goes with its unsaved
        // edits, and on the first call the pointer is null, which delete accepts.
        delete page;
        page = new TFormCaisse(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
    }
    void Ajoute(std::vector<int32_t> cameras)
    {
        // The picker's answer has to be queued before AjouteCameras, which consumes it during the
        // call.
        ScriptePicker(std::move(cameras));
        page->AjouteCameras();
    }
    // Looks the register up by id at each call, because a save can re-sort the table and leave an
    // older reference on another register. The id must exist.
    ParametresCaisse& C(int32_t id) { return Tables().ParametresCaisses[std::size_t(ChercheCaisse(id))]; }
    // The note comes back in cp1252, so tests convert it before comparing it with their UTF-8
    // literals.
    std::string Note() const { return depuisQString(page->LabelNotaBene->text()); }

    TFormCaisse* page = nullptr;
};

TEST_F(PageCaisse, ANewRegisterLoadsUnchangedWithItsLabelAsStored)
{
    // The new record goes into slot 3, just past the three in use, and the count is raised
    // afterwards. "CAISSE 1" is taken but "CAISSE 2" is not, while codes 1 to 3 are all used,
    // hence label number 2 with code 4.
    ASSERT_GT(InitialiseCaisse(3), 0);
    Tables().NbCaisses = 4;
    const ParametresCaisse& nouvelle = Tables().ParametresCaisses[3];
    ASSERT_EQ(nouvelle.Libelle(), "CAISSE 2");
    const std::string avant = OctetsDe(nouvelle);
    Ouvre(nouvelle.Id());
    EXPECT_EQ(page->EditLibelle->text(), "CAISSE 2") << "the label keeps its case";
    EXPECT_EQ(page->SpinNumero->value(), 4) << "the smallest free code";
    EXPECT_EQ(page->LstModeles->currentIndex(), 0);
    EXPECT_EQ(page->ModeleSelectionne(), 0);
    EXPECT_TRUE(page->cbFlagOuverture->isVisible());
    EXPECT_EQ(cp1252ToUtf8(Note()), "Ce modèle accepte 5 caméra(s)");
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isVisible());
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(OctetsDe(Tables().ParametresCaisses[3]), avant);
}

TEST_F(PageCaisse, ModelListItemsCarryTheirIndexAfterATab)
{
    Ouvre(1);
    ASSERT_EQ(page->LstModeles->count(), 3);
    // The model's name is padded to 100 characters, then a tab and the index follow. The table
    // holds models 0 to 2, so position 3 below finds nothing.
    EXPECT_EQ(page->LstModeles->itemText(2), QString("Strator Neo").leftJustified(100) + "\t2");
    EXPECT_EQ(page->PositionModele(1), 1);
    EXPECT_EQ(page->PositionModele(3), -1);
    EXPECT_EQ(page->SpinNumero->minimum(), 1);
    EXPECT_EQ(page->SpinNumero->maximum(), 999999);
}

TEST_F(PageCaisse, LeoTwoTakesFiveCamerasAndRefusesASixth)
{
    FixeCameras(C(1), {10, 11, 12, 13, 14});
    Ouvre(1);
    // The list is already full with five cameras, so the silence also shows that a duplicate is
    // dropped before the limit is checked.
    Ajoute({12}); // already listed: nothing added, nothing said
    EXPECT_TRUE(messages.shown.empty());
    Ajoute({15});
    ASSERT_EQ(Boites(), std::vector<int>{13});
    EXPECT_EQ(Texte(0), "Nombre maximal atteint : 5 caméra(s) pour ce modèle de caisse");
    EXPECT_EQ(Titre(0), "Caméras");
    EXPECT_EQ(Ids(*page->GridCams), (std::vector<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_FALSE(page->DonneesModifiees);
}

// Changing the model does not trim the camera list: the three cameras stay on the page, and the
// limit of one is enforced only at Ok, which then leaves the record untouched and the edits
// pending.
TEST_F(PageCaisse, StratorNeoRefusesThreeCamerasAndItsNoteShowsOne)
{
    Ouvre(1);
    const std::string avant = OctetsDe(C(1));
    page->LstModeles->setCurrentIndex(2);
    EXPECT_EQ(cp1252ToUtf8(Note()), "Ce modèle accepte 1 caméra(s)");
    EXPECT_TRUE(page->cbFlagOuverture->isVisible());
    page->ButtonOkClick();
    ASSERT_EQ(Boites(), std::vector<int>{39});
    EXPECT_EQ(Texte(0),
              "Champs obligatoires manquants :\r\n\r\n1 caméra(s) associée(s) au plus pour ce modèle de caisse\r\n");
    EXPECT_EQ(Titre(0), "Erreur");
    EXPECT_EQ(OctetsDe(C(1)), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageCaisse, ACameraOnFiveOtherRegistersIsRefused)
{
    // `autres` counts the other registers that already list camera 15. With 4, register 1 becomes
    // the fifth and the camera is accepted; with 5 it would be the sixth and is refused; with 6
    // the limit is already exceeded and an extra message comes first.
    const struct {
        int autres;
        std::vector<int> boites;
    } cas[] = {{4, {}}, {5, {13}}, {6, {-1, 13}}};
    for (const auto& c : cas) {
        // All seven other registers are rewritten in each round, so the lists of the previous
        // round do not count towards the limit.
        for (int i = 0; i < 7; ++i)
            PoseCaisse(1 + i, 2 + i, std::string(1, char('A' + i)).c_str(), 2 + i, 0,
                       i < c.autres ? std::vector<int32_t>{11, 15} : std::vector<int32_t>{});
        Tables().NbCaisses = 8;
        // Register 1's default list holds camera 11, which the others also list; emptying it
        // leaves camera 15 as the only one under test.
        FixeCameras(C(1), {});
        messages.shown.clear();
        Ouvre(1);
        Ajoute({15});
        EXPECT_EQ(Boites(), c.boites) << c.autres;
        if (c.autres == 6) {
            EXPECT_EQ(Texte(0), "Une caméra ne peut être affectée à plus de 5 caisses");
        }
        EXPECT_EQ(Ids(*page->GridCams), c.autres < 5 ? std::vector<int32_t>{15} : std::vector<int32_t>{}) << c.autres;
    }
}

TEST_F(PageCaisse, TheCheckRefusesDuplicatesAndAnEmptyLabel)
{
    // Register 1 is checked against "Nord" (code 2) and "Sud" (code 3). Labels compare without
    // regard to case, a label of blanks counts as missing, and the register's own code 1 is no
    // duplicate. When a missing label and a used code occur together, one box reports both under
    // the refusal heading.
    const struct {
        const char* libelle;
        int code;
        int boite;
        const char* texte;
    } cas[] = {
        {"nORD", 1, 46, "Saisie refusée :\r\n\r\nLibellé déjà utilisé\r\n"},
        {"Ouest", 3, 46, "Saisie refusée :\r\n\r\nNuméro déjà utilisé\r\n"},
        {"   ", 1, 39, "Champs obligatoires manquants :\r\n\r\nLibellé\r\n"},
        {"", 2, 46, "Saisie refusée :\r\n\r\nLibellé\r\nNuméro déjà utilisé\r\n"},
    };
    for (const auto& c : cas) {
        Ouvre(1);
        const std::string avant = OctetsDe(C(1));
        messages.shown.clear();
        page->EditLibelle->setText(c.libelle);
        page->SpinNumero->setValue(c.code);
        EXPECT_FALSE(page->ValideDonnees(false)) << c.libelle;
        ASSERT_EQ(Boites(), std::vector<int>{c.boite}) << c.libelle;
        EXPECT_EQ(Texte(0), c.texte);
        EXPECT_EQ(OctetsDe(C(1)), avant);
    }
}

TEST_F(PageCaisse, OtherModelsAskAConflictQuestionAndNoWritesNothing)
{
    // Only register 2 now differs from the edited register's model 0, so the question counts 1.
    C(2).FixeModele(1);
    Ouvre(1);
    const std::string avant = OctetsDe(C(1));
    page->EditAdresseIp->setText("192.168.1.20");
    messages.answers = {ReponseNon};
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texte(0), "Conflit : 1 caisse(s) sont de modèle différent.\r\n\r\nConfirmez-vous votre saisie (O/N) ?");
    EXPECT_EQ(messages.shown[0].style, BoiteOuiNon);
    EXPECT_EQ(OctetsDe(C(1)), avant);
    EXPECT_TRUE(page->ButtonOk->isVisible());
    // The refused edit is still on the page, so a second Ok saves the address without typing it
    // again.
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    EXPECT_EQ(C(1).AdresseIp(), "192.168.1.20");
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCaisse, OmcHidesTheOpeningBoxWhoseTickIsStillComparedAndSaved)
{
    // Registers 1 and 3 take the model that register 2 is about to choose; otherwise Ok would ask
    // the conflict question.
    for (int id : {1, 3})
        C(id).FixeModele(1);
    Ouvre(2);
    page->LstModeles->setCurrentIndex(1);
    EXPECT_FALSE(page->cbFlagOuverture->isVisible());
    page->cbFlagOuverture->setChecked(true);
    EXPECT_TRUE(page->DonneesModifiees);
    page->ButtonOkClick();
    EXPECT_TRUE(messages.shown.empty()) << "every other register is an OMC one";
    EXPECT_EQ(C(2).Modele(), 1);
    EXPECT_EQ(C(2).OuvertureAuto(), 1);
    // The save made the ticked state the new reference, so unticking counts as a change even
    // though the box is hidden.
    page->cbFlagOuverture->setChecked(false);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageCaisse, AStoredModelOutsideTheTableSelectsNothingActsAsLeoTwoAndSavesZero)
{
    // Valid models are 0 to 2. Opening a record with 7 does not count as an edit, and the stored
    // value is replaced only at the save.
    C(2).FixeModele(7);
    Ouvre(2);
    EXPECT_EQ(page->LstModeles->currentIndex(), -1);
    EXPECT_FALSE(page->cbFlagOuverture->isVisible());
    EXPECT_EQ(cp1252ToUtf8(Note()), "Ce modèle accepte 5 caméra(s)");
    EXPECT_FALSE(page->DonneesModifiees);
    // Register 2 starts empty: the first five cameras are kept and only 15 is refused, so a partly
    // refused selection is not rolled back.
    Ajoute({10, 11, 12, 13, 14, 15});
    EXPECT_EQ(Boites(), std::vector<int>{13}) << "the sixth is refused under model 0's limit";
    page->ButtonOkClick();
    EXPECT_EQ(C(2).Modele(), 0);
    EXPECT_EQ(C(2).ListeCameras().compte(), 5);
}

TEST_F(PageCaisse, RemoveCameraNeedsACameraCellSelected)
{
    Ouvre(1);
    // A freshly loaded page has no camera cell selected, so this call only shows a message.
    page->RetireCamera();
    ASSERT_EQ(Boites(), std::vector<int>{9});
    EXPECT_EQ(Titre(0), "Supprimer");
    // Row 0 is not a camera: rows 1 to 3 hold 10, 11 and 12, so row 2 removes 11. The grid and the
    // working list must both lose it.
    page->GridCams->setCurrentCell(2, 1);
    EXPECT_TRUE(page->RetireCamera());
    EXPECT_EQ(Ids(*page->GridCams), (std::vector<int32_t>{10, 12}));
    EXPECT_EQ(page->Cameras().Travail, (ListeCamerasTravail{10, 12}));
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageCaisse, RoundTripOfEveryFieldKeepsTheOtherBytesAndResortsByCode)
{
    // The record starts as random bytes from a fixed seed, then each field gets a known value.
    // Bytes outside the fields stay random, so the final comparison catches a save that clears or
    // overwrites them.
    std::mt19937 alea(54);
    std::string octets = RecordAleatoire(ParametresCaisse::Taille, alea);
    PoseEntier(octets, 4, 1);
    PoseTexte(octets, 8, "CAISSE 1");
    PoseEntier(octets, 29, 1);
    PoseTexte(octets, 33, "192.168.0.9");
    PoseEntier(octets, 73, 3);
    const int32_t cameras[10] = {10, 99, 12};
    for (std::size_t k = 0; k < 10; ++k)
        PoseEntier(octets, 77 + 4 * k, cameras[k]);
    PoseEntier(octets, 117, 0);
    PoseOctet(octets, 121, 0);
    // The raw copy bypasses the setters, which lets the record hold a missing camera, 99, between
    // two existing ones.
    std::memcpy(C(1).octets(), octets.data(), octets.size());
    Ouvre(1);
    EXPECT_EQ(Ids(*page->GridCams), (std::vector<int32_t>{10, 12})) << "camera 99 does not exist";
    EXPECT_TRUE(page->DonneesModifiees) << "the stored list differs from the packed one";

    page->SpinNumero->setValue(77);
    page->EditLibelle->setText("Caisse Ouest");
    page->EditAdresseIp->setText("10.1.1.1");
    page->LstModeles->setCurrentIndex(2);
    page->cbFlagOuverture->setChecked(true);
    // With 99 dropped at the load, row 2 is camera 12. Removing it leaves one camera, the most
    // that model 2 accepts.
    page->GridCams->setCurrentCell(2, 0);
    page->RetireCamera();
    messages.answers = {ReponseOui}; // two registers of another model
    page->ButtonOkClick();

    // The expected record is built on the same random buffer, changing just the edited fields.
    PoseEntier(octets, 29, 77);
    PoseTexte(octets, 8, "Caisse Ouest");
    PoseTexte(octets, 33, "10.1.1.1");
    PoseEntier(octets, 73, 1);
    // The camera slots after the first must be zeroed: the old 99 and 12 may not linger behind a
    // count of 1.
    for (std::size_t k = 0; k < 10; ++k)
        PoseEntier(octets, 77 + 4 * k, k == 0 ? 10 : 0);
    PoseEntier(octets, 117, 2);
    PoseOctet(octets, 121, 1);
    // The codes are now 2, 3 and 77, so register 1 moves from slot 0 to slot 2, and the page's
    // index must follow it.
    EXPECT_EQ(ChercheCaisse(1), 2) << "sorted by code after the label change";
    EXPECT_EQ(OctetsDe(C(1)), octets);
    EXPECT_EQ(page->IndexDonnees, 2);
    EXPECT_EQ(page->EditLibelle->text(), "Caisse Ouest") << "the reload keeps the label's case";
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);

    // The label flag stays set: a later change of the code alone sorts again.
    page->SpinNumero->setValue(1);
    // The other two registers are still of model 0, so this save asks the question again. Code 1
    // then brings the register back to slot 0.
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    EXPECT_EQ(ChercheCaisse(1), 0);
    EXPECT_EQ(timerArbre, 2);
}

} // namespace
