// The known plate page over a few plates and cameras, offscreen, with scripted boxes and a
// scripted camera picker: the proposed Wiegand number, shown and sent before the first save, the
// save check, the camera limit, the re-sort after a rename, a golden round trip, and "Emettre" to
// a real UDP socket on loopback.
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "fixture_pages.h"
#include "platform/udp_socket.h"
#include "tests/support/fake_clock.h"
#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/plaque/form_plaque.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Starts from a blank record, so nothing of the plate that held this slot before remains. The
// number of plates is left alone: the caller sets NbPlaques.
void PosePlaque(int index, int32_t id, const char* texte, uint32_t wiegand, std::vector<int32_t> cameras)
{
    ParametresPlaque& p = Tables().ParametresPlaques[std::size_t(index)];
    p = ParametresPlaque{};
    p.FixeId(id);
    p.FixePlaque(texte);
    p.FixeNumeroWiegand(wiegand);
    FixeCameras(p, std::move(cameras));
}

// Three plates chosen for the numbering: 1000, 66535 and none. The highest plus one is 66536,
// whose low 16 bits are 1000 (66536 - 65536), already the code of plate 1, so plate 3 is offered
// 66537.
class PagePlaque : public PageCameras {
protected:
    void SetUp() override
    {
        PageCameras::SetUp();
        PosePlaque(0, 1, "AA-100-AA", 1000, {10});
        PosePlaque(1, 2, "BB-200-BB", 66535, {});
        PosePlaque(2, 3, "CC-300-CC", 0, {});
        Tables().NbPlaques = 3;
    }
    void TearDown() override
    {
        // The page is a child of panelForm, which belongs to the base fixture. Deleting it here
        // takes it off its parent, so it is not deleted a second time, and it goes while the page
        // callbacks are still set.
        delete page;
        PageCameras::TearDown();
    }
    void Ouvre(int32_t id)
    {
        // May be called several times in a test: the earlier page goes first, along with any edits
        // not saved.
        delete page;
        page = new TFormPlaque(&panelForm);
        page->resize(panelForm.size());
        // The id must be set before AfficheDonnees, which loads the plate it names. The panel is
        // shown as well, because a Qt child only counts as visible when its parents are, and a
        // test checks that the Ok button is hidden.
        page->IdDonnees = id;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
    }
    // Searches by id at each call, because a save can re-sort the table and a kept reference could
    // then point at another plate. The id must be in the table, as the index found is used
    // directly.
    ParametresPlaque& P(int32_t id) { return Tables().ParametresPlaques[std::size_t(CherchePlaque(id))]; }

    TFormPlaque* page = nullptr;
};

TEST_F(PagePlaque, APlateWithoutNumberShowsTheProposedOneFromItsLoadAndSavesIt)
{
    Ouvre(3);
    EXPECT_EQ(page->EditWiegand->text(), "66537") << "66536 would send the code of 1000";
    EXPECT_TRUE(page->EditWiegand->isReadOnly());
    EXPECT_FALSE(page->DonneesModifiees) << "opening the plate changes nothing";
    EXPECT_FALSE(page->ButtonOk->isVisible());
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_TRUE(messages.shown.empty()) << "leaving it untouched asks nothing";
    EXPECT_EQ(P(3).NumeroWiegand(), 0u) << "and stores nothing";
    page->EditLibelle->setText("CC-301-CC");
    page->ButtonOkClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(P(3).NumeroWiegand(), 66537u) << "the number shown is the one saved";
    EXPECT_EQ(page->EditWiegand->text(), "66537");
    EXPECT_FALSE(page->DonneesModifiees);

    // Plate 1 loses its number and plate 2 gets 999. The highest is now below 1000, so the
    // proposal starts at 1000, whose code nobody holds any more.
    for (int id : {1, 2})
        P(id).FixeNumeroWiegand(id == 1 ? 0 : 999);
    // The rename to CC-301-CC left plate 3 last in plate order, so slot 2 is still its own.
    PosePlaque(2, 3, "CC-300-CC", 0, {});
    Ouvre(3);
    EXPECT_EQ(page->EditWiegand->text(), "1000");
    page->EditLibelle->setText("CC-302-CC");
    page->ButtonOkClick();
    EXPECT_EQ(P(3).NumeroWiegand(), 1000u);
}

TEST_F(PagePlaque, EmettreBeforeTheFirstSaveSendsTheNumberShown)
{
    UdpSocket recepteur;
    ASSERT_TRUE(recepteur.open());
    // Port 0 lets the system pick a free port, so the camera's port can only be filled in from
    // localPort() after this call.
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    Tables().ParametresCameras[0].FixeAdresseWiegand("127.0.0.1");
    Tables().ParametresCameras[0].FixePortWiegand(recepteur.localPort());
    Tables().ParametresCameras[0].FixeWiegandPlaques(1);
    // The camera is put in the record before the page opens, because the page loads its list from
    // there. Id 10 is camera slot 0, the one aimed at the receiver above.
    FixeCameras(P(3), {10});
    Ouvre(3);
    ASSERT_EQ(page->EditWiegand->text(), "66537");
    page->BoutonEmettreClick();
    uint8_t recu[16] = {};
    ASSERT_EQ(recepteur.receive(recu, sizeof recu, 5000), 5);
    // 66537 travels as its low 16 bits, 1001: never the 0 the record still holds.
    EXPECT_EQ(std::vector<uint8_t>(recu, recu + 5), (std::vector<uint8_t>{0x23, 0x08, 0x03, 0xE9, 0x24}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texte(0), "CAM1: émis, numéro 66537 (1001 sur 16 bits) vers 127.0.0.1:" +
                            std::to_string(recepteur.localPort()) + " (UDP)");
    page->EditLibelle->setText("CC-303-CC");
    page->ButtonOkClick();
    EXPECT_EQ(P(3).NumeroWiegand(), 66537u) << "the number sent is the one the save stores";
}

TEST_F(PagePlaque, StoredNumbersShowAsUnsignedAndLeaveThePageUnchanged)
{
    // Above 2147483647, the largest signed 32-bit value: read as signed it would show as
    // -1294967296.
    P(2).FixeNumeroWiegand(3000000000u);
    Ouvre(2);
    EXPECT_EQ(page->EditWiegand->text(), "3000000000");
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PagePlaque, AStoredNumberSharingACodeStillSaves)
{
    P(2).FixeNumeroWiegand(66536); // same low 16 bits as plate 1's 1000, stored before the rule
    Ouvre(2);
    EXPECT_FALSE(page->DonneesModifiees);
    // Only the plate text changes. The number stays the stored one, so sharing its low 16 bits
    // with plate 1 is accepted; an equal full number would still be refused, as the next test
    // shows.
    page->EditLibelle->setText("BB-201-BB");
    page->ButtonOkClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(P(2).Plaque(), "BB-201-BB");
    EXPECT_EQ(P(2).NumeroWiegand(), 66536u);
}

TEST_F(PagePlaque, APlateEqualButForCaseIsRefusedBeforeAnyNumberLine)
{
    P(2).FixeNumeroWiegand(1000); // plate 2 holds plate 1's number too
    Ouvre(1);
    // Taken before the edits, so that the comparison at the end covers both refusals: neither may
    // write a byte to the record.
    const std::string avant = OctetsDe(P(1));
    page->EditLibelle->setText("bb-200-bb");
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(Boites(), std::vector<int>{46});
    EXPECT_EQ(Texte(0), "Saisie refusée :\r\n\r\nPlaque déjà saisie\r\n");
    EXPECT_EQ(Titre(0), "Erreur");
    // Emptied so that box 0 is again the first one of the next check.
    messages.shown.clear();
    // This text matches no other plate, which leaves only the number 1000, also held by plate 2,
    // to refuse.
    page->EditLibelle->setText("DD-400-DD");
    EXPECT_FALSE(page->ValideDonnees(false));
    EXPECT_EQ(Texte(0), "Saisie refusée :\r\n\r\nNuméro Wiegand déjà utilisé\r\n");
    EXPECT_EQ(OctetsDe(P(1)), avant);
}

TEST_F(PagePlaque, ANumberThatIsNoNumberIsRefusedNeitherSavedNorSent)
{
    UdpSocket recepteur;
    ASSERT_TRUE(recepteur.open());
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    // Plate 1 lists camera 10, which is slot 0. Its target is valid, so the silence checked at the
    // end can only come from the refused number.
    Tables().ParametresCameras[0].FixeAdresseWiegand("127.0.0.1");
    Tables().ParametresCameras[0].FixePortWiegand(recepteur.localPort());
    Ouvre(1);
    const std::string avant = OctetsDe(P(1));
    page->EditWiegand->setText("abc");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_FALSE(page->ValideDonnees(false));
    page->BoutonEmettreClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Texte(i), "Numéro Wiegand invalide : saisir un nombre entier de 0 à 4294967295");
        EXPECT_EQ(Titre(i), "Erreur");
    }
    EXPECT_EQ(OctetsDe(P(1)), avant);
    uint8_t recu[16] = {};
    EXPECT_EQ(recepteur.receive(recu, sizeof recu, 50), 0);
}

TEST_F(PagePlaque, AnEleventhCameraIsRefused)
{
    FixeCameras(P(1), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    Ouvre(1);
    // Camera 10 is already among the ten listed, so 20 is the one that would make eleven. The
    // refusal leaves the list at ten.
    ScriptePicker({10, 20});
    page->AjouteCameras();
    ASSERT_EQ(Boites(), std::vector<int>{13});
    EXPECT_EQ(Texte(0), "Nombre maximal atteint : 10 caméra(s) pour une plaque");
    EXPECT_EQ(Titre(0), "Caméras");
    EXPECT_EQ(page->Cameras().NbLignesCameras(), 10);
}

TEST_F(PagePlaque, ARenameResortsTheTableAndThePageKeepsItsPlate)
{
    Ouvre(1);
    page->EditLibelle->setFocus();
    // With the old text selected, the first key typed replaces it instead of adding to it.
    page->EditLibelle->selectAll();
    QTest::keyClicks(page->EditLibelle, "zz-1");
    EXPECT_EQ(page->EditLibelle->text(), "ZZ-1") << "typed letters become capitals";
    page->ButtonOkClick();
    // ZZ-1 sorts after BB-200-BB and CC-300-CC, so plate 1 moves from slot 0 to slot 2. The page's
    // index has to follow the move while its id stays 1; with the old index it would go on with
    // BB-200-BB.
    EXPECT_EQ(CherchePlaque(1), 2);
    EXPECT_EQ(page->IndexDonnees, 2);
    EXPECT_EQ(page->IdDonnees, 1);
    EXPECT_EQ(page->EditLibelle->text(), "ZZ-1");
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(Tables().ParametresPlaques[0].Plaque(), "BB-200-BB");
    ScriptePicker({11}); // the rename stays noted for the page's life: this save sorts again
    page->AjouteCameras();
    page->ButtonOkClick();
    EXPECT_EQ(timerArbre, 2);
}

TEST_F(PagePlaque, RoundTripKeepsTheOtherBytes)
{
    // The fixed seed gives the same random bytes at each run. Only the fields the page needs are
    // then given sensible values, so any other byte the save touched would show up in the final
    // comparison.
    std::mt19937 alea(108);
    std::string octets = RecordAleatoire(ParametresPlaque::Taille, alea);
    PoseEntier(octets, 4, 1);
    PoseTexte(octets, 8, "AA-100-AA");
    PoseEntier(octets, 29, 2);
    const int32_t cameras[10] = {11, 12};
    // All ten ids are written, 11 and 12 then eight zeros. At four bytes each they fill offsets 33
    // to 72, just before the number at 73.
    for (std::size_t k = 0; k < 10; ++k)
        PoseEntier(octets, 33 + 4 * k, cameras[k]);
    PoseEntier(octets, 73, 5000);
    // P(1) finds the slot through the old id. The new bytes hold id 1 too, so later calls still
    // find the record.
    std::memcpy(P(1).octets(), octets.data(), octets.size());
    Ouvre(1);
    EXPECT_FALSE(page->DonneesModifiees);
    // Row 1 is the first camera, 11. Removing it moves 12 up and the picker adds 20 behind it, so
    // the expected bytes change only at offsets 33 and 37; the count at 29 is still 2.
    page->GridCams->setCurrentCell(1, 0);
    page->RetireCamera();
    ScriptePicker({20});
    page->AjouteCameras();
    page->ButtonOkClick();
    PoseEntier(octets, 33, 12);
    PoseEntier(octets, 37, 20);
    EXPECT_EQ(OctetsDe(P(1)), octets);
}

// Each camera's box says what was sent and where, or why nothing left; a camera whose "Wiegand"
// box is unticked still gets the frame, and its box says that its plate reading sends none.
TEST_F(PagePlaque, EmettreSaysForEachCameraWhatItSentAndWhereOrWhyNothing)
{
    FakeClock horloge;
    // The pause after each frame is counted on this clock, so the test does not depend on real
    // time for it.
    setClock(&horloge);
    UdpSocket recepteur;
    ASSERT_TRUE(recepteur.open());
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    const std::string port = std::to_string(recepteur.localPort());
    const std::string ou = " (page « Lecture de Plaque » de la caméra)";
    const struct {
        const char* adresse;
        int32_t port;
        uint8_t caseWiegand;
        std::string dit;
    } cibles[] = {
        {"127.0.0.1", recepteur.localPort(), 1, "CAM1: émis, numéro 70000 (4464 sur 16 bits) vers 127.0.0.1:" + port + " (UDP)"},
        {"300.1.1.1", recepteur.localPort(), 1, "CAM2: non émis, adresse Wiegand « 300.1.1.1 » invalide" + ou},
        {"127.0.0.1", 0, 1, "CAM3: non émis, port Wiegand 0 hors de 1 à 65535" + ou},
        {"", recepteur.localPort(), 1, "CAM4: non émis, adresse Wiegand vide" + ou},
        {" 127.000.0.1 ", recepteur.localPort(), 0,
         "CAM5: émis, numéro 70000 (4464 sur 16 bits) vers 127.0.0.1:" + port +
             " (UDP) ; case « Wiegand » décochée : ses plaques lues ne sont pas émises"},
    };
    // Target i goes to camera slot i, whose id is 10 + i. The plate lists the ids in that order,
    // so box i answers target i.
    for (std::size_t i = 0; i < std::size(cibles); ++i) {
        ParametresCamera& camera = Tables().ParametresCameras[i];
        camera.FixeAdresseWiegand(cibles[i].adresse);
        camera.FixePortWiegand(cibles[i].port);
        camera.FixeWiegandPlaques(cibles[i].caseWiegand);
    }
    FixeCameras(P(1), {10, 11, 12, 13, 14});
    P(1).FixeNumeroWiegand(70000);
    Ouvre(1);
    page->BoutonEmettreClick();
    // Only CAM1 and CAM5 have a usable target, hence two frames. CAM5's address has blanks around
    // it and leading zeros, yet it is sent to, and named in its box, as 127.0.0.1.
    for (int trame = 0; trame < 2; ++trame) {
        uint8_t recu[16] = {};
        ASSERT_EQ(recepteur.receive(recu, sizeof recu, 1000), 5);
        EXPECT_EQ(std::vector<uint8_t>(recu, recu + 5), (std::vector<uint8_t>{0x23, 0x08, 0x11, 0x70, 0x24}));
    }
    uint8_t reste[16] = {};
    EXPECT_EQ(recepteur.receive(reste, sizeof reste, 50), 0) << "the bad targets got nothing";
    // One box for each camera, sent or not: a bad target in the middle does not stop the ones
    // after it.
    ASSERT_EQ(messages.shown.size(), std::size(cibles));
    for (std::size_t i = 0; i < std::size(cibles); ++i) {
        EXPECT_EQ(Texte(i), cibles[i].dit);
        EXPECT_EQ(Titre(i), "Numéro Wiegand");
    }
    EXPECT_FALSE(page->DonneesModifiees) << "sending saves nothing";

    // A plate without cameras sends nothing and says so.
    messages.shown.clear();
    Ouvre(2);
    page->BoutonEmettreClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texte(0), "Aucune caméra dans la liste : rien n'est émis");
    EXPECT_EQ(recepteur.receive(reste, sizeof reste, 50), 0);
    setClock(nullptr);
}

} // namespace
