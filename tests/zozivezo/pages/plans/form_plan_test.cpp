// The plans page: the load that clears icons whose target is gone, the label check, the save of
// the whole record and the re-sort after a rename, the background picture's copy into the plans
// folder, and the cancel that restores everything.
#include "tests/zozivezo/pages/plans/fixture_plan.h"

#include "tests/support/octets_enregistrement.h"

namespace zr8::test {
namespace {

namespace fs = std::filesystem;

// Only cameras 7 and 8, device 3 and plans 1 and 2 exist, so camera 40, device 9 and plan 99 lead
// nowhere. Clearing them at load already counts as a modification, although the user has touched
// nothing.
TEST_F(PagePlan, IconsOfAGoneCameraDeviceOrPlanAreClearedAtLoadAndTheSaveRemovesThem)
{
    placeCamera(plan(0), 0, 7, 10, 10);
    placeCamera(plan(0), 1, 40, 20, 20); // camera removed
    plan(0).IconesCommandes().fixeEntier(0, P::IconeId, 9);
    plan(0).IconesCommandes().fixeCompte(1);
    placeBouton(plan(0), 0, 99, 1, 0, 30, 30); // plan removed
    placeBouton(plan(0), 1, 2, 1, 0, 40, 40);
    ouvre(1);
    EXPECT_TRUE(modifiee());
    EXPECT_TRUE(page->IconesCameras[0]->isVisibleTo(page.get()));
    EXPECT_FALSE(page->IconesCameras[1]->isVisibleTo(page.get()));
    EXPECT_FALSE(page->IconesBoutons[0]->isVisibleTo(page.get()));
    EXPECT_EQ(page->IconesBoutons[1]->toolTip(), "Parking");
    // No picture is set on this plan either: the icons that remain are enough to keep the warning
    // away.
    EXPECT_FALSE(page->ImageWarning->isVisibleTo(page.get()));

    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_FALSE(modifiee());
    EXPECT_EQ(plan(0).IconesCameras().entier(1, P::IconeId), 0);
    EXPECT_EQ(plan(0).IconesCameras().compte(), 1);
    EXPECT_EQ(plan(0).IconesCommandes().compte(), 0);
    // A cleared entry leaves a hole: the second button stays at index 1. A removal by the user
    // moves the following icons down instead.
    EXPECT_EQ(plan(0).Boutons().entier(0, P::BoutonCible), 0);
    EXPECT_EQ(plan(0).Boutons().entier(1, P::BoutonCible), 2);
    // The save also flags the whole configuration as changed.
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

// Plan 2 has neither icon nor picture. Opening it changes nothing in the buffer, so the OK button
// stays hidden even though the warning is shown.
TEST_F(PagePlan, AnEmptyPlanShowsTheWarningAndIsNotModified)
{
    ouvre(2);
    EXPECT_FALSE(modifiee());
    EXPECT_TRUE(page->ImageWarning->isVisibleTo(page.get()));
    EXPECT_TRUE(page->LabelNoCam->isVisibleTo(page.get()));
}

// The label is compared without its outer spaces and without regard to case, so "  pARKING "
// collides with "Parking" of plan 2. A label of spaces alone counts as empty.
TEST_F(PagePlan, LabelCheck)
{
    struct Cas {
        const char* saisie;
        std::string attendu; // the box's text
    };
    // The expected texts are in Latin-1, one byte per accented letter, as the boxes receive them.
    const Cas cas[] = {
        {"  pARKING ", "Valeur en double\r\n\r\nCe libell\xE9 est d\xE9j\xE0 utilis\xE9"},
        {"   ", "Champ obligatoire\r\n\r\nLibell\xE9\r\n"},
    };
    for (const Cas& c : cas) {
        ouvre(1);
        page->EditLibelle->setText(c.saisie);
        // Cleared just before the check, so that the count of one covers this save only.
        boites.shown.clear();
        EXPECT_FALSE(page->ValideDonnees(false)) << c.saisie;
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, c.attendu);
        // A refused save leaves the stored record as it was and the page still modified, so the
        // typing can be corrected.
        EXPECT_EQ(plan(0).Libelle(), "Hall");
        EXPECT_TRUE(modifiee());
    }
}

TEST_F(PagePlan, ALongLabelIsSavedAsItsFirst20CharactersAndARenameResorts)
{
    ouvre(2);
    page->EditLibelle->setText("Aire de livraison nord 12"); // 25 characters
    ASSERT_TRUE(page->ValideDonnees(false));
    // "Aire..." now comes before "Hall": the page still shows plan 2, at its new index.
    EXPECT_EQ(plan(0).Id(), 2);
    EXPECT_EQ(plan(0).Libelle(), "Aire de livraison no");
    EXPECT_EQ(plan(1).Id(), 1);
    // The page follows its record through the sort: plan 2 was at index 1 and is now at 0. Keeping
    // the old index would make the page edit "Hall".
    EXPECT_EQ(page->IndexDonnees, 0);
    // The field shows the label as stored, without the five characters that were cut.
    EXPECT_EQ(page->EditLibelle->text(), "Aire de livraison no");
    EXPECT_FALSE(modifiee());
}

// With true the page asks before saving. A "no" still returns true, meaning the caller may go on,
// and the page no longer counts as modified.
TEST_F(PagePlan, DecliningTheSaveQuestionWritesNothing)
{
    ouvre(1);
    page->EditLibelle->setText("Accueil");
    boites.answers = {ReponseNon};
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_EQ(plan(0).Libelle(), "Hall");
    EXPECT_FALSE(page->DonneesModifiees);
}

// The plans folder's "rdc.bmp" may be another plan's picture: the copy takes a free name.
TEST_F(PagePlan, APictureChosenElsewhereIsCopiedUnderAFreeNameAndOnlyItsNameStored)
{
    const fs::path ailleurs = dossier / "ailleurs";
    fs::create_directories(ailleurs);
    image(ailleurs / "rdc.bmp", 64, 48, "BMP");
    // Its content is no picture, only a marker: still reading "old" later proves that the copy did
    // not overwrite it.
    writeFile(Etat().Dossiers.RepPlans / "rdc.bmp", "old");
    ouvre(1);
    QString depart, filtre;
    // Replaces the file dialog. It records the folder the dialog would start in and answers with
    // the picture kept outside the plans folder.
    page->ChoixFichier = [&](QWidget*, const QString& d, const QString& f) {
        depart = d;
        filtre = f;
        return QString::fromStdString((ailleurs / "rdc.bmp").string());
    };
    page->ChoisitImagePlan();
    EXPECT_EQ(depart.toStdString(), Etat().Dossiers.RepPlans.string());
    EXPECT_EQ(readFile(Etat().Dossiers.RepPlans / "rdc.bmp"), "old");
    // The copy is compared byte for byte: the picture is copied as a file and not encoded again.
    EXPECT_EQ(readFile(Etat().Dossiers.RepPlans / "rdc001.bmp"), readFile(ailleurs / "rdc.bmp"));
    EXPECT_EQ(page->EditCheminImage->text(), "rdc001.bmp");
    EXPECT_FALSE(page->ImagePlan->pixmap().isNull());
    EXPECT_TRUE(modifiee());
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(plan(0).ImagePlan(), "rdc001.bmp");

    // A failing choice keeps the previous name; a file that is no picture leaves no copy.
    page->ChoixFichier = [&](QWidget*, const QString&, const QString&) { return QString("/nulle/part.bmp"); };
    page->ChoisitImagePlan();
    writeFile(ailleurs / "faux.bmp", "pas une image");
    page->ChoixFichier = [&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString((ailleurs / "faux.bmp").string());
    };
    page->ChoisitImagePlan();
    EXPECT_EQ(page->EditCheminImage->text(), "rdc001.bmp");
    EXPECT_FALSE(fs::exists(Etat().Dossiers.RepPlans / "faux.bmp"));
    // None of the three choices, including the two that fail, opened a message box.
    EXPECT_TRUE(boites.shown.empty());
}

// The fixture points ZR8_DRIVES at the "drives" folder, so "c:\images\plan.bmp" is read from
// drives/c/images/plan.bmp. The full path stays in the field, and the copy made at load does not
// count as a modification.
TEST_F(PagePlan, AStoredRecorderPathIsCopiedAtEachLoadAndItsNameKept)
{
    const fs::path source = dossier / "drives" / "c" / "images";
    fs::create_directories(source);
    image(source / "plan.bmp", 50, 50, "BMP");
    plan(0).FixeImagePlan("c:\\images\\plan.bmp");
    ouvre(1);
    EXPECT_TRUE(fs::exists(Etat().Dossiers.RepPlans / "plan.bmp"));
    EXPECT_FALSE(page->ImagePlan->pixmap().isNull());
    EXPECT_EQ(page->EditCheminImage->text(), "c:\\images\\plan.bmp");
    EXPECT_FALSE(modifiee());
    // With the copy gone, opening the same plan again must make a new one: the copy belongs to
    // each load, not to the first.
    fs::remove(Etat().Dossiers.RepPlans / "plan.bmp");
    ouvre(1);
    EXPECT_TRUE(fs::exists(Etat().Dossiers.RepPlans / "plan.bmp"));
}

// For the first two names a readable picture does exist at the place they lead to, so an empty
// pixmap means that the name was refused. The name itself is still shown as stored.
TEST_F(PagePlan, HostilePictureNamesOpenNothing)
{
    image(Etat().Dossiers.RepPlans / "p.bmp", 20, 20, "BMP");
    fs::create_directories(Etat().Dossiers.RepPlans / "img");
    image(Etat().Dossiers.RepPlans / "img" / "p.bmp", 20, 20, "BMP");
    for (const char* nom : {"img\\p.bmp", "..\\PLANS\\p.bmp", "c:\\..\\p.bmp"}) {
        plan(0).FixeImagePlan(nom);
        ouvre(1);
        EXPECT_TRUE(page->ImagePlan->pixmap().isNull()) << nom;
        EXPECT_EQ(page->EditCheminImage->text(), nom);
    }
}

TEST_F(PagePlan, CancelAnsweredYesRestoresIconsLabelAndPicture)
{
    placeCamera(plan(0), 0, 7, 10, 10);
    placeCamera(plan(0), 1, 8, 20, 20);
    // No such file is created: the test needs only the name, to see it come back after the cancel.
    plan(0).FixeImagePlan("hall.bmp");
    image(Etat().Dossiers.RepPlans / "autre.bmp", 20, 20, "BMP");
    ouvre(1);
    page->EditLibelle->setText("Accueil");
    page->ChoixFichier = [&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString((Etat().Dossiers.RepPlans / "autre.bmp").string());
    };
    page->ChoisitImagePlan();
    pressionDroite(*page->IconesCameras[0]);
    page->SupprimeIcone(plans::GenreIcone::Camera);
    // The removal moved camera 8 into the first slot, so the cancel has both an order and a count
    // of icons to restore.
    EXPECT_EQ(page->Tampon().IconesCameras().entier(0, P::IconeId), 8);
    EXPECT_TRUE(modifiee());

    // The cancel asks for confirmation, and this answer lets it go ahead.
    boites.answers = {ReponseOui};
    page->ButtonCancelClick();
    EXPECT_EQ(page->EditLibelle->text(), "Hall");
    EXPECT_EQ(page->EditCheminImage->text(), "hall.bmp");
    EXPECT_EQ(page->Tampon().IconesCameras().entier(0, P::IconeId), 7);
    EXPECT_TRUE(page->IconesCameras[1]->isVisibleTo(page.get()));
    EXPECT_FALSE(modifiee());
}

} // namespace
} // namespace zr8::test
