// The plan record's icon rules: free slots, removals, the clearing of entries whose target is
// gone, the icons' modification test, the percent of a dropped icon, and which files the
// pictures of a plan and of its icons are read from.
#include <gtest/gtest.h>
#include <filesystem>

#include "tests/support/temp_folder.h"
#include "zozivezo/pages/plans/regles_plan.h"

namespace {

using namespace plans;
using P = ParametresPlan;
namespace fs = std::filesystem;

// Sets the id and the in-use flag but not the count, which each test sets when it matters. The
// name is written over the old bytes without clearing them, so a shorter one would keep the end of
// the previous one.
void placeCamera(P& p, std::size_t i, int32_t camera, const char* image = "")
{
    auto v = Icones(p, GenreIcone::Camera);
    v.fixeEntier(i, P::IconeId, camera);
    v.fixeEntier(i, P::IconeEnregistreur, 1);
    for (std::size_t k = 0; image[k]; ++k)
        v.fixeOctet(i, P::IconeLibelle + k, uint8_t(image[k]));
}

// For genre 1 the target is a plan, for genre 2 a camera whose preset is given. The count is left
// alone here too.
void placeBouton(P& p, std::size_t i, int32_t cible, uint8_t genre, uint8_t preset = 0)
{
    auto v = Icones(p, GenreIcone::Bouton);
    v.fixeEntier(i, P::BoutonCible, cible);
    v.fixeOctet(i, P::BoutonGenre, genre);
    v.fixeOctet(i, P::BoutonPreset, preset);
}

// Three tests of existence, in the order camera, device, plan: cameras 7, 8 and 9, device 3 and
// plan 2 are the ones that exist.
CiblesPlan cibles()
{
    return {[](int32_t id) { return id == 7 || id == 8 || id == 9; }, [](int32_t id) { return id == 3; },
            [](int32_t id) { return id == 2; }};
}

TEST(ReglesPlan, EntriesWhoseTargetIsGoneAreClearedAndTheCountsRecomputed)
{
    P p;
    placeCamera(p, 0, 7);
    placeCamera(p, 1, 40); // camera removed
    placeCamera(p, 2, 9);
    Icones(p, GenreIcone::Commande).fixeEntier(0, P::IconeId, 3);
    Icones(p, GenreIcone::Commande).fixeEntier(1, P::IconeId, 4); // device removed
    // Placed at index 5 with nothing before it: the recomputed count is 1, the number of entries
    // in use and not the position of the last one.
    Icones(p, GenreIcone::Etat).fixeEntier(5, P::IconeId, 3);
    placeBouton(p, 0, 2, 1);  // plan
    placeBouton(p, 1, 5, 1, 3); // plan removed
    placeBouton(p, 2, 8, 2, 4); // preset of a camera
    // Target 2 is an existing plan, but no rule covers genre 7, so the entry is cleared all the
    // same.
    placeBouton(p, 3, 2, 7);  // unknown kind
    // A deliberately wrong count: the clearing must arrive at 2 from the entries themselves and
    // not by subtracting from 12.
    Icones(p, GenreIcone::Camera).fixeCompte(12);

    // The value returned is the number of entries kept, the same as the count written into the
    // record.
    EXPECT_EQ(NettoieIcones(p, GenreIcone::Camera, cibles()), 2);
    EXPECT_EQ(NettoieIcones(p, GenreIcone::Commande, cibles()), 1);
    EXPECT_EQ(NettoieIcones(p, GenreIcone::Etat, cibles()), 1);
    EXPECT_EQ(NettoieIcones(p, GenreIcone::Bouton, cibles()), 2);

    EXPECT_EQ(p.IconesCameras().compte(), 2);
    EXPECT_EQ(p.IconesCameras().entier(1, P::IconeId), 0);
    // The whole entry is wiped, not just its id. A flag left at 1 would keep the slot from being
    // taken as free.
    EXPECT_EQ(p.IconesCameras().entier(1, P::IconeEnregistreur), 0);
    EXPECT_EQ(p.IconesCommandes().entier(1, P::IconeId), 0);
    EXPECT_EQ(p.Boutons().octet(1, P::BoutonGenre), 0);
    EXPECT_EQ(p.Boutons().octet(1, P::BoutonPreset), 0);
    EXPECT_EQ(p.Boutons().octet(3, P::BoutonGenre), 0);
    EXPECT_EQ(p.Boutons().octet(2, P::BoutonPreset), 4);
}

// The answer is an index starting at 0, or -1 when the kind is full. States have 16 slots; the
// buttons have at least 50, since index 49 is still offered once 49 are filled.
TEST(ReglesPlan, FreeSlotsPerKind)
{
    P p;
    EXPECT_EQ(PremierLibre(p, GenreIcone::Camera), 0);
    placeCamera(p, 0, 7);
    // A camera slot still flagged in use is not free.
    Icones(p, GenreIcone::Camera).fixeEntier(1, P::IconeEnregistreur, 1);
    EXPECT_EQ(PremierLibre(p, GenreIcone::Camera), 2);
    for (std::size_t i = 0; i < 16; ++i)
        Icones(p, GenreIcone::Etat).fixeEntier(i, P::IconeId, 3);
    EXPECT_EQ(PremierLibre(p, GenreIcone::Etat), -1);
    for (std::size_t i = 0; i < 49; ++i)
        placeBouton(p, i, 2, 1);
    EXPECT_EQ(PremierLibre(p, GenreIcone::Bouton), 49);
}

TEST(ReglesPlan, RemovingTheFirstOfThreeCameraIconsMovesTheOthersDown)
{
    P p;
    placeCamera(p, 0, 7, "a.bmp");
    placeCamera(p, 1, 8, "b.bmp");
    placeCamera(p, 2, 9);
    // A fourth icon in the last slot, where nothing follows to take its place: after the move down
    // it must be empty, or the icon would be there twice.
    placeCamera(p, 15, 9);
    p.IconesCameras().fixeCompte(3);
    ASSERT_TRUE(SupprimeIcone(p, GenreIcone::Camera, 0));
    EXPECT_EQ(p.IconesCameras().entier(0, P::IconeId), 8);
    EXPECT_EQ(p.IconesCameras().octet(0, P::IconeLibelle), 'b');
    EXPECT_EQ(p.IconesCameras().entier(1, P::IconeId), 9);
    EXPECT_EQ(p.IconesCameras().entier(15, P::IconeId), 0);
    EXPECT_EQ(p.IconesCameras().entier(15, P::IconeEnregistreur), 0);
    // Four slots were filled but the count said 3, and it is now 2: a removal takes one off the
    // stored count, whereas the clearing of dead entries counts again.
    EXPECT_EQ(p.IconesCameras().compte(), 2);
    // There are 16 camera slots, so 16 is the first index past the end. Both bad indexes are
    // refused with false.
    EXPECT_FALSE(SupprimeIcone(p, GenreIcone::Camera, 16));
    EXPECT_FALSE(SupprimeIcone(p, GenreIcone::Camera, -1));
    // A button is removed only while the plan counts one.
    placeBouton(p, 0, 2, 1);
    EXPECT_FALSE(SupprimeIcone(p, GenreIcone::Bouton, 0));
    p.Boutons().fixeCompte(1);
    EXPECT_TRUE(SupprimeIcone(p, GenreIcone::Bouton, 0));
    EXPECT_EQ(p.Boutons().entier(0, P::BoutonCible), 0);
}

// The comparison covers what the user can change on an icon. Counts, reserved bytes and the case
// of picture names are left out, so a difference in those alone does not make the plan modified.
TEST(ReglesPlan, IconChangesAreFoundButNotCountsReservedBytesOrTheCaseOfNames)
{
    P a;
    placeCamera(a, 0, 7, "Cam.bmp");
    placeBouton(a, 0, 2, 1);
    Icones(a, GenreIcone::Commande).fixeEntier(0, P::IconeId, 3);
    const P original = a;

    struct Cas {
        const char* nom;
        std::function<void(P&)> change;
        bool different;
    };
    // Each case makes one change, so a wrong result points at one field. Two of them touch entries
    // that hold no icon, state 4 and button 49: empty slots are compared as well, up to the last
    // button.
    const Cas cas[] = {
        {"picture name case", [](P& p) { placeCamera(p, 0, 7, "CAM.BMP"); }, false},
        {"counts", [](P& p) { p.IconesCameras().fixeCompte(9); }, false},
        {"command reserved", [](P& p) { Icones(p, GenreIcone::Commande).fixeOctet(0, 30, 1); }, false},
        {"button reserved", [](P& p) { Icones(p, GenreIcone::Bouton).fixeOctet(0, 40, 1); }, false},
        {"camera picture", [](P& p) { placeCamera(p, 0, 7, "Cbm.bmp"); }, true},
        {"camera x", [](P& p) { Icones(p, GenreIcone::Camera).fixeEntier(0, P::IconeX, 3); }, true},
        {"in-use flag", [](P& p) { Icones(p, GenreIcone::Camera).fixeEntier(0, P::IconeEnregistreur, 0); }, true},
        {"stable", [](P& p) { Icones(p, GenreIcone::Commande).fixeOctet(0, P::CommandeBascule, 1); }, true},
        {"pulse", [](P& p) { Icones(p, GenreIcone::Commande).fixeEntier(0, P::CommandeDureeImpulsion, 9); }, true},
        {"state input", [](P& p) { Icones(p, GenreIcone::Etat).fixeEntier(4, P::IconeNumero, 2); }, true},
        {"button preset", [](P& p) { Icones(p, GenreIcone::Bouton).fixeOctet(49, P::BoutonPreset, 2); }, true},
        {"button picture", [](P& p) { Icones(p, GenreIcone::Bouton).fixeOctet(0, P::BoutonTexte, 'x'); }, true},
    };
    for (const Cas& c : cas) {
        // A new copy for each case, so that changes do not add up.
        P b = original;
        c.change(b);
        EXPECT_EQ(IconesDifferentes(original, b), c.different) << c.nom;
    }
}

TEST(ReglesPlan, PercentOfADroppedIcon)
{
    struct Cas {
        int decalage, image, icone, attendu;
    };
    // The offset is first held between 0 and the picture's size less the icon's, then turned into
    // a percent rounded down: 187 * 100 / 375 is 49.87 and gives 49. A picture of size 0 gives 0
    // instead of a division by zero.
    const Cas cas[] = {
        {460, 500, 40, 92},  // at the right edge
        {480, 500, 40, 92},  // past it: capped
        {-15, 500, 40, 0},   // before the left edge
        {250, 500, 40, 50},
        {187, 375, 24, 49},
        {10, 0, 40, 0},      // no picture size
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PourcentPosition(c.decalage, c.image, c.icone), c.attendu) << c.decalage;
    // The same limits in pixels, for a picture that starts at 10: the last position is 10 + 500 -
    // 40 = 470, and the first is 10 itself.
    EXPECT_EQ(BornePosition(700, 10, 500, 40), 470);
    EXPECT_EQ(BornePosition(-5, 10, 500, 40), 10);
    EXPECT_EQ(BornePosition(100, 10, 500, 40), 100);
}

TEST(ReglesPlan, IconPicturesStayInTheButtonsFolder)
{
    // The test creates neither this folder nor the file: the path is built from the name alone,
    // without looking at the disk.
    const fs::path rep = "/tmp/BOUTONS";
    EXPECT_EQ(FichierIcone(rep, "cam.bmp"), rep / "cam.bmp");
    // Refused are an empty name, either kind of slash, ".." by itself and a drive letter. Only a
    // bare file name is joined to the folder.
    for (const char* hostile : {"", "..\\x.bmp", "a/b.bmp", "..", "c:\\x.bmp"})
        EXPECT_FALSE(FichierIcone(rep, hostile)) << hostile;
}

TEST(ReglesPlan, PlanPictureSources)
{
    zr8::test::TempFolder t;
    const fs::path plans = t / "PLANS", racine = t / "drives";
    fs::create_directories(plans);
    fs::create_directories(racine / "c" / "images");

    // A bare name is already in the plans folder, so it is read there and nothing is copied.
    const auto nu = SourceImage("hall.bmp", plans, racine);
    ASSERT_TRUE(nu);
    EXPECT_EQ(nu->source, plans / "hall.bmp");
    EXPECT_FALSE(nu->copie);

    // The drive letter becomes a folder under the root and the backslashes become separators. The
    // copy goes into the plans folder under the last part of the path.
    const auto chemin = SourceImage("c:\\images\\plan.bmp", plans, racine);
    ASSERT_TRUE(chemin);
    EXPECT_EQ(chemin->source, racine / "c" / "images" / "plan.bmp");
    EXPECT_EQ(chemin->destination, plans / "plan.bmp");
    EXPECT_TRUE(chemin->copie);

    // In order: no name, a relative path with a folder, a drive path that climbs above its root, a
    // path without a file name, and a step to the parent folder.
    for (const char* refuse : {"", "img\\p.bmp", "c:\\..\\..\\etc\\passwd", "c:\\images\\", "..\\p.bmp"})
        EXPECT_FALSE(SourceImage(refuse, plans, racine)) << refuse;
}

} // namespace

namespace {

TEST(ReglesPlan, LongPictureNamesAreNumberedInTheButtonsFolder)
{
    zr8::test::TempFolder rep;
    using plans::NomFichierLibre;
    // 27 characters: the button keeps 13, the camera icon 12.
    EXPECT_EQ(NomFichierLibre("camera-hall-accueil-est.bmp", rep.path(), 20), "camera-hall-a001.bmp");
    // The limit covers the whole name. Three digits and ".bmp" take 7 characters, which leaves 13
    // of the original name under a limit of 20 and 12 under 19.
    EXPECT_EQ(NomFichierLibre("camera-hall-accueil-est.bmp", rep.path(), 19), "camera-hall-001.bmp");
    // Once the first number is taken, the next one is tried.
    zr8::test::writeFile(rep / "camera-hall-a001.bmp", "x");
    EXPECT_EQ(NomFichierLibre("camera-hall-accueil-est.bmp", rep.path(), 20), "camera-hall-a002.bmp");
    // Exactly 20 characters: kept by the button, numbered for the camera icon.
    EXPECT_EQ(NomFichierLibre("vingt-caracteres.bmp", rep.path(), 20), "vingt-caracteres.bmp");
    // One character too many is enough for the name to be cut and numbered, even though no file
    // has it.
    EXPECT_EQ(NomFichierLibre("vingt-caracteres.bmp", rep.path(), 19), "vingt-caract001.bmp");
    // The twelve letters are what a limit of 19 keeps of the long name below, so these files take
    // the numbers 001 to 998. No name is given after that, not even one with 999.
    for (int n = 1; n <= 998; ++n) {
        char nom[32];
        std::snprintf(nom, sizeof nom, "abcdefghijkl%03d.jpg", n);
        zr8::test::writeFile(rep / nom, "");
    }
    EXPECT_EQ(NomFichierLibre("abcdefghijklmnopqrstu.jpg", rep.path(), 19), std::nullopt) << "never an existing name";
}

// A name that fits but that a picture of the folder has already, case ignored and as the disk
// spells it (UTF-8), is numbered too: a picked picture never replaces another.
TEST(ReglesPlan, ATakenShortNameIsNumberedCaseIgnored)
{
    zr8::test::TempFolder rep;
    using plans::NomFichierLibre;
    zr8::test::writeFile(rep / "PORTE.bmp", "autre");
    zr8::test::writeFile(rep / "café.bmp", "autre");
    EXPECT_EQ(NomFichierLibre("porte.bmp", rep.path(), 20), "porte001.bmp");
    // The asked name is in Latin-1 and in capitals, the file on disk in UTF-8 and lower case: both
    // must be brought to one form before they are compared. The expected literal is split so that
    // the digits are not read as part of the hex escape.
    EXPECT_EQ(NomFichierLibre("CAF\xC9.bmp", rep.path(), 20), "CAF\xC9" "001.bmp");
    zr8::test::writeFile(rep / "porte001.bmp", "autre");
    // The number is added to the name as it was typed, with its capital. 001 is skipped because
    // "porte001.bmp" exists, whatever its case.
    EXPECT_EQ(NomFichierLibre("Porte.bmp", rep.path(), 20), "Porte002.bmp");
    EXPECT_EQ(NomFichierLibre("quai.bmp", rep.path(), 20), "quai.bmp");
}

// Where a picked picture goes: a picture of the folder whose name fits stays where it is; one
// whose name does not fit is copied under a numbered name (the record names a file that
// exists); a picture from elsewhere is copied under a free name.
TEST(ReglesPlan, APickedPictureIsKeptOrCopiedUnderAFreeName)
{
    zr8::test::TempFolder racine;
    const fs::path rep = racine / "Boutons";
    fs::create_directories(rep);
    fs::create_directories(racine / "ailleurs");
    // The first and third cases share a name and differ by folder. A picture already in the folder
    // does not clash with itself, while the same name coming from elsewhere does and is numbered.
    const struct {
        fs::path source;
        const char* nom;
        const char* attendu;
        bool copie;
    } cas[] = {
        {rep / "porte.bmp", "porte.bmp", "porte.bmp", false},
        {rep / "camera-hall-accueil-est.bmp", "camera-hall-accueil-est.bmp", "camera-hall-a001.bmp", true},
        {racine / "ailleurs" / "porte.bmp", "porte.bmp", "porte001.bmp", true},
        {racine / "ailleurs" / "quai.bmp", "quai.bmp", "quai.bmp", true},
    };
    // Only the files in the buttons folder are created. The sources under "ailleurs" do not exist,
    // so the place is decided from their paths, and the copying is left to the caller.
    zr8::test::writeFile(rep / "porte.bmp", "x");
    zr8::test::writeFile(rep / "camera-hall-accueil-est.bmp", "x");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source.string());
        const std::optional<PlaceImage> place = PlaceImageChoisie(c.source, c.nom, rep, 20);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->nom, c.attendu);
        EXPECT_EQ(place->copie, c.copie);
        // When nothing is copied, the file to use is the source itself; otherwise it is the new
        // name inside the folder.
        EXPECT_EQ(place->fichier, c.copie ? rep / c.attendu : c.source);
    }
    // On this platform a backslash can be part of a file name, but in a record it would read as a
    // separator, so no place is given.
    EXPECT_EQ(PlaceImageChoisie(racine / "ailleurs" / "a\\b.bmp", "a\\b.bmp", rep, 20), std::nullopt)
        << "a name that would leave the folder";
}

// The arguments are the wanted left edge, the dialog's width and the desktop's width. 1700 is
// pulled back to 1920 - 653 = 1267, while 300 fits and stays. A desktop narrower than the dialog
// gives 0 and not -153, so the left edge remains in view.
TEST(ReglesPlan, ADialogStaysOnTheDesktop)
{
    EXPECT_EQ(plans::GaucheDialogue(1700, 653, 1920), 1267);
    EXPECT_EQ(plans::GaucheDialogue(300, 653, 1920), 300);
    EXPECT_EQ(plans::GaucheDialogue(300, 653, 500), 0);
}

} // namespace
