// The access-control, measurement and face-recognition pages over a few points and cameras,
// offscreen, with scripted boxes and a scripted camera picker: the label made from the access
// code, the save checks, the cameras per point and per camera, and golden round trips.
#include <gtest/gtest.h>
#include <random>

#include "tests/zozivezo/pages/cameras/fixture_pages.h"
#include "tests/support/attente_qt.h"
#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/points/form_acces.h"
#include "zozivezo/pages/points/form_mesures.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Opens point pages on records placed straight into the global tables, acts on them as a user
// would, and compares the boxes shown and the stored records with what is expected. Pose clears a
// slot before filling it, so nothing from an earlier case remains, and leaves the table's count to
// the caller. The access page rewrites its label on a timer after a code change, so its tests wait
// for that timer before they read the label or save. The round-trip tests compare whole records
// byte by byte, which also catches a write outside the expected fields.
template <class T> T& Pose(std::array<T, 100>& table, int index, int32_t id, const char* libelle,
                           std::vector<int32_t> cameras = {})
{
    T& p = table[std::size_t(index)];
    p = T{};
    p.FixeId(id);
    p.FixeLibelle(libelle);
    FixeCameras(p, std::move(cameras));
    return p;
}

// Holds one open page at a time over the camera fixture. Each Ouvre deletes the page before it, so
// a pointer from an earlier call must not be used after the next one.
class PagePoints : public PageCameras {
protected:
    void TearDown() override
    {
        // Deleted before the base class cleans up, while the panel that is its parent still
        // exists.
        delete page;
        PageCameras::TearDown();
    }
    template <class F> F* Ouvre(int32_t id)
    {
        delete page;
        auto* f = new F(&panelForm);
        page = f;
        page->resize(panelForm.size());
        // The id must be set before AfficheDonnees, which loads the record it names.
        page->IdDonnees = id;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
        return f;
    }
    void Ajoute(std::vector<int32_t> cameras)
    {
        // The picker's answer is prepared first, because the click asks for it at once.
        ScriptePicker(std::move(cameras));
        page->ButtonSelectClick();
    }
    // The access page's label write, 10 ms after a code change.
    bool AttendLibelle(TFormAcces& acces) { return attend([&] { return !acces.TimerCode->isActive(); }); }

    // Null until a test opens a page; deleting it in that state does nothing.
    FichePointCameras* page = nullptr;
};

TEST_F(PagePoints, ANewAccessControlShowsItsStoredLabelUntilItsCodeIsChanged)
{
    ASSERT_GT(InitialiseAcces(0), 0);
    Tables().NbAcces = 1;
    const int32_t nouveau = Tables().ParametresControlesAcces[0].Id();
    // Built by hand and not through Ouvre, since the code has to be read before any record is
    // loaded.
    auto* acces = new TFormAcces(&panelForm);
    page = acces;
    ASSERT_EQ(acces->SpinNumero->value(), 10) << "the code shown before any load";
    acces->IdDonnees = nouveau;
    acces->AfficheDonnees();
    EXPECT_EQ(acces->EditLibelle->text(), "ACCES 1") << "the default label as stored";
    EXPECT_FALSE(acces->TimerCode->isActive()) << "the load's code makes no label";
    EXPECT_FALSE(acces->DonneesModifiees);
    EXPECT_TRUE(acces->ButtonOk->isHidden());
    // One step up gives "porte 1", so the code loaded from the new record was 0 and no longer the
    // 10 shown at first.
    acces->SpinNumero->stepBy(1);
    ASSERT_TRUE(AttendLibelle(*acces));
    EXPECT_EQ(acces->EditLibelle->text(), "porte 1");
    // The label is made from the code here, so the user cannot type in it.
    EXPECT_FALSE(acces->EditLibelle->isEnabled());
    EXPECT_TRUE(acces->DonneesModifiees);
    EXPECT_FALSE(acces->ButtonOk->isHidden());
}

TEST_F(PagePoints, SteppingTheCodeRemakesTheLabelAndBackIsUnchanged)
{
    Pose(Tables().ParametresControlesAcces, 0, 1, "porte 4").FixeCode(4);
    Tables().NbAcces = 1;
    TFormAcces* acces = Ouvre<TFormAcces>(1);
    ASSERT_TRUE(AttendLibelle(*acces));
    EXPECT_EQ(acces->EditLibelle->text(), "porte 4");
    EXPECT_FALSE(acces->DonneesModifiees);
    acces->SpinNumero->stepBy(1);
    ASSERT_TRUE(AttendLibelle(*acces));
    EXPECT_EQ(acces->EditLibelle->text(), "porte 5");
    EXPECT_TRUE(acces->DonneesModifiees);
    EXPECT_TRUE(acces->LibelleModifie);
    acces->SpinNumero->stepBy(-1);
    ASSERT_TRUE(AttendLibelle(*acces));
    EXPECT_EQ(acces->EditLibelle->text(), "porte 4");
    // The page compares its values with the stored ones, so going from 4 to 5 and back counts as
    // no change, unlike the flag below, which keeps its value.
    EXPECT_FALSE(acces->DonneesModifiees);
    EXPECT_TRUE(acces->LibelleModifie) << "stays set for the page's life";
}

TEST_F(PagePoints, ATakenCodeIsReportedByCodeOrByLabel)
{
    // In the first case only the code 5 is taken. In the second both the code and the label made
    // from it, "porte 5", are taken, and the label is the one reported.
    const struct {
        const char* libelleAutre;
        int boite;
        const char* texte;
    } cas[] = {
        {"Entrée", 46, "Saisie refusée :\r\n\r\nCode déjà utilisé\r\n"},
        {"porte 5", 46, "Saisie refusée :\r\n\r\nLibellé déjà utilisé\r\n"},
    };
    for (const auto& c : cas) {
        Pose(Tables().ParametresControlesAcces, 0, 1, "porte 4").FixeCode(4);
        // Stored labels are in code page 1252 while the source text is UTF-8, so the accent in
        // "Entrée" has to be converted.
        Pose(Tables().ParametresControlesAcces, 1, 2, utf8ToCp1252(c.libelleAutre).c_str()).FixeCode(5);
        Tables().NbAcces = 2;
        messages.shown.clear();
        TFormAcces* acces = Ouvre<TFormAcces>(1);
        ASSERT_TRUE(AttendLibelle(*acces));
        acces->SpinNumero->setValue(5);
        // Without this wait the save could run while the label is still "porte 4", and the second
        // case would not meet the taken label.
        ASSERT_TRUE(AttendLibelle(*acces));
        const std::string avant = OctetsDe(Tables().ParametresControlesAcces[0]);
        acces->ButtonOkClick();
        ASSERT_EQ(Boites(), std::vector<int>{c.boite}) << c.libelleAutre;
        EXPECT_EQ(Texte(0), c.texte);
        EXPECT_EQ(Titre(0), "Erreur");
        // A refused save must leave the record as it was, byte for byte, and the change still
        // pending in the page.
        EXPECT_EQ(OctetsDe(Tables().ParametresControlesAcces[0]), avant);
        EXPECT_TRUE(acces->DonneesModifiees);
    }
}

TEST_F(PagePoints, AccessRoundTripWritesTheCodeAt73AndKeepsOtherBytes)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 alea(116);
    // The bytes outside the fields set below stay random, so a save that cleared or moved them
    // would show in the comparison.
    std::string octets = RecordAleatoire(ParametresControleAcces::Taille, alea);
    PoseEntier(octets, 4, 3);
    PoseTexte(octets, 8, "porte 12");
    // Ten ids of 4 bytes start at 33 and end just before 73, where the code is. The slots hold 10,
    // 12, 14 and 99, then zeros, and the count at 29 is 4 to match.
    for (std::size_t k = 0; k < 10; ++k)
        PoseEntier(octets, 33 + 4 * k, k < 3 ? int32_t(10 + 2 * k) : (k == 3 ? 99 : 0));
    PoseEntier(octets, 29, 4);
    PoseEntier(octets, 73, 12);
    Tables().NbAcces = 1;
    std::memcpy(Tables().ParametresControlesAcces[0].octets(), octets.data(), octets.size());
    TFormAcces* acces = Ouvre<TFormAcces>(3);
    ASSERT_TRUE(AttendLibelle(*acces));
    EXPECT_EQ(acces->SpinNumero->value(), 12);
    EXPECT_EQ(Ids(*acces->GridCams), (std::vector<int32_t>{10, 12, 14})) << "camera 99 does not exist";
    // The highest code the field accepts; it also makes the longest label, "porte 65535".
    acces->SpinNumero->setValue(65535);
    ASSERT_TRUE(AttendLibelle(*acces));
    acces->ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty());

    // The expected record is the original with the saved fields changed. Camera 99 was dropped on
    // loading, so the count falls from 4 to 3 and its slot becomes 0.
    PoseTexte(octets, 8, "porte 65535");
    PoseEntier(octets, 29, 3);
    PoseEntier(octets, 73, 65535);
    for (std::size_t k = 0; k < 10; ++k)
        PoseEntier(octets, 33 + 4 * k, k < 3 ? int32_t(10 + 2 * k) : 0);
    EXPECT_EQ(OctetsDe(Tables().ParametresControlesAcces[0]), octets);
    EXPECT_EQ(acces->SpinNumero->maximum(), 65535);
    EXPECT_EQ(acces->SpinNumero->minimum(), 0);
}

TEST_F(PagePoints, MeasurementAndFaceLabelsKeepTheirCaseAreUniqueWithoutRegardToCaseAndMustNotBeEmpty)
{
    Pose(Tables().ParametresMesures, 0, 1, "Point A");
    Pose(Tables().ParametresMesures, 1, 2, "Four");
    Tables().NbMesures = 2;
    Pose(Tables().ParametresRecoFaces, 0, 1, "Point A");
    Pose(Tables().ParametresRecoFaces, 1, 2, "Four");
    Tables().NbRecoFaces = 2;
    // Both pages share one base class, so the same checks run on each, with the record of id 2
    // open.
    for (int genre = 0; genre < 2; ++genre) {
        FichePointCameras* f = genre == 0 ? static_cast<FichePointCameras*>(Ouvre<TFormMesures>(2))
                                          : static_cast<FichePointCameras*>(Ouvre<TFormRecoFace>(2));
        messages.shown.clear();
        EXPECT_EQ(f->EditLibelle->text(), "Four");
        EXPECT_FALSE(f->DonneesModifiees);
        // Differs from the other record's "Point A" by case alone, and is still refused as already
        // used.
        f->EditLibelle->setText("point a");
        f->ButtonOkClick();
        ASSERT_EQ(Boites(), std::vector<int>{46});
        EXPECT_EQ(Texte(0), "Saisie refusée :\r\n\r\nLibellé déjà utilisé\r\n");

        messages.shown.clear();
        // Spaces alone count as an empty label.
        f->EditLibelle->setText("   ");
        f->ButtonOkClick();
        ASSERT_EQ(Boites(), std::vector<int>{39});
        EXPECT_EQ(Texte(0), "Champs obligatoires manquants :\r\n\r\nLibellé\r\n");

        messages.shown.clear();
        // The label differs from the stored "Four" only by case, and the record does not clash
        // with itself, so the save goes through.
        f->EditLibelle->setText("FOUR");
        EXPECT_TRUE(f->DonneesModifiees) << "a change of case alone is a change";
        f->ButtonOkClick();
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(f->DonneesModifiees);
    }
    // The search functions give the position in the table for an id, which is then used as the
    // index.
    EXPECT_EQ(Tables().ParametresMesures[std::size_t(ChercheMesure(2))].Libelle(), "FOUR");
    EXPECT_EQ(Tables().ParametresRecoFaces[std::size_t(ChercheRecoFace(2))].Libelle(), "FOUR");
    EXPECT_EQ(Tables().ParametresMesures[std::size_t(ChercheMesure(1))].Libelle(), "Point A");
}

TEST_F(PagePoints, MeasurementAndFaceRoundTripsLeaveOffset73AsLoaded)
{
    std::mt19937 alea(7);
    for (int genre = 0; genre < 2; ++genre) {
        // One record size and one set of offsets serve both kinds here; only the target table
        // changes.
        std::string octets = RecordAleatoire(ParametresMesure::Taille, alea);
        PoseEntier(octets, 4, 1);
        PoseTexte(octets, 8, "POINT A");
        PoseEntier(octets, 29, 1);
        for (std::size_t k = 0; k < 10; ++k)
            PoseEntier(octets, 33 + 4 * k, k == 0 ? 11 : 0);
        // Points into the table itself, so after the save the same pointer shows the new bytes.
        uint8_t* cible = genre == 0 ? Tables().ParametresMesures[0].octets() : Tables().ParametresRecoFaces[0].octets();
        Tables().NbMesures = Tables().NbRecoFaces = 1;
        std::memcpy(cible, octets.data(), octets.size());
        if (genre == 0)
            Ouvre<TFormMesures>(1);
        else
            Ouvre<TFormRecoFace>(1);
        // Camera 11 already fills the first slot at 33, so 13 goes to the second, at 33 + 4 = 37,
        // and the count becomes 2.
        Ajoute({13});
        page->EditLibelle->setText("Point B, long de plus de vingt");
        EXPECT_EQ(page->EditLibelle->text().size(), 20);
        page->ButtonOkClick();
        ASSERT_TRUE(messages.shown.empty());
        // The field stops at 20 characters, which cuts the text in the middle of "plus".
        PoseTexte(octets, 8, "Point B, long de plu");
        PoseEntier(octets, 29, 2);
        PoseEntier(octets, 37, 13);
        // Offset 73 was never set in the expected bytes, so it still holds its random value there,
        // and the saved record must hold the same.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(cible), octets.size()), octets) << genre;
    }
}

TEST_F(PagePoints, PickingTwelveCamerasAddsTheFirstTen)
{
    Pose(Tables().ParametresRecoFaces, 0, 1, "Hall");
    Tables().NbRecoFaces = 1;
    Ouvre<TFormRecoFace>(1);
    // Twelve are picked and ten kept; the two left over are dropped without a box.
    Ajoute({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Ids(*page->GridCams), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(page->DonneesModifiees);

    // Camera 10 is already in the list and 20 finds no room, yet a single box appears for the
    // pair.
    Ajoute({10, 20}); // already listed, then full
    ASSERT_EQ(Boites(), std::vector<int>{13});
    EXPECT_EQ(Texte(0), "Nombre maximal atteint");
    EXPECT_EQ(Titre(0), "Caméras");
    // Ten cameras take eleven rows, so one row of the grid is not a camera.
    EXPECT_EQ(page->GridCams->rowCount(), 11);
}

TEST_F(PagePoints, ACameraOnTenOtherFacePointsIsRefusedAndTheNextAdded)
{
    // The first point is the one opened and has no camera. Camera 11 is on the ten others, 12 on
    // points 2 to 10, which makes nine, and 13 on point 11 alone.
    for (int i = 0; i < 11; ++i)
        Pose(Tables().ParametresRecoFaces, i, i + 1, ("F" + std::to_string(i)).c_str(),
             i == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{11, i < 10 ? 12 : 13});
    Tables().NbRecoFaces = 11;
    Ouvre<TFormRecoFace>(1);
    Ajoute({11, 12, 13});
    ASSERT_EQ(Boites(), std::vector<int>{-1});
    EXPECT_EQ(Texte(0), "Une caméra ne peut être affectée à plus de 10 reconnaissances faciales");
    EXPECT_EQ(Titre(0), "Caméras");
    // Only other points count towards the limit of ten, so 12, on nine of them, can still be
    // added. The refusal of 11 does not stop the cameras picked after it.
    EXPECT_EQ(Ids(*page->GridCams), (std::vector<int32_t>{12, 13})) << "12 is on 9 others, 13 on one";
}

TEST_F(PagePoints, RemovingWithoutARowSaysMessageNine)
{
    Pose(Tables().ParametresMesures, 0, 1, "Cuve", {10});
    Tables().NbMesures = 1;
    Ouvre<TFormMesures>(1);
    // Clears the current cell, so the removal has no row to work on; it must return false and
    // leave camera 10 in the grid.
    page->GridCams->setCurrentCell(-1, -1);
    EXPECT_FALSE(page->ButtonSupprClick());
    ASSERT_EQ(Boites(), std::vector<int>{9});
    EXPECT_EQ(Ids(*page->GridCams), std::vector<int32_t>{10});
}

} // namespace
