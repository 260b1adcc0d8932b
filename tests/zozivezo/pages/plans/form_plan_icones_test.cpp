// The icons of the plans page: their pictures (own, cut at the picture's edges, or the kind's
// default), their hints, the context menu's items, the move with the mouse and the removal.
#include "tests/zozivezo/pages/plans/fixture_plan.h"

#include <QMenu>

namespace zr8::test {
namespace {

namespace fs = std::filesystem;
using plans::GenreIcone;

// Flattens one level of submenus into "menu/entry" texts. A visible submenu whose entries are all
// hidden adds nothing to the list.
QStringList entreesVisibles(QMenu* menu)
{
    QStringList visibles;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->menu()) {
            for (QAction* b : a->menu()->actions())
                if (b->isVisible())
                    visibles << a->text() + "/" + b->text();
        } else {
            visibles << a->text();
        }
    }
    return visibles;
}

// The picture area is 500 pixels wide, so a 40 pixel icon can go no further than 460, and 460 *
// 100 / 500 gives 92. Upwards it stops at the picture's top, which is 0 percent.
TEST_F(PagePlan, AnIconDraggedPastTheRightEdgeStopsThereAndStores92Percent)
{
    placeBouton(plan(0), 0, 2, 1, 0, 10, 10); // 40 x 40
    ouvre(1);
    QLabel& icone = *page->IconesBoutons[0];
    // The 460 pixel limit and the 92 percent both rest on this size, so the test stops here if the
    // default picture has another one.
    ASSERT_EQ(icone.size(), QSize(40, 40));
    const QPoint depart = icone.pos();
    appuie(icone, {5, 5});
    survole(icone, {5 + 600, 5 - 200}); // far outside, right and up
    EXPECT_EQ(icone.x(), page->ImagePlan->x() + 500 - 40);
    EXPECT_EQ(icone.y(), page->ImagePlan->y());
    relache(icone, {5 + 600, 5 - 200});
    EXPECT_EQ(page->Tampon().Boutons().entier(0, P::IconeX), 92);
    EXPECT_EQ(page->Tampon().Boutons().entier(0, P::IconeY), 0);
    EXPECT_TRUE(modifiee());
    EXPECT_NE(icone.pos(), depart);
}

// At 33 percent the icon stands at 165 pixels. The move of 27 would make it 192, or 38 percent, so
// an unchanged 33 shows that the way taken in between is not stored.
TEST_F(PagePlan, AReleaseWhereThePressWasStoresNothing)
{
    placeCamera(plan(0), 0, 7, 33, 33);
    ouvre(1);
    QLabel& icone = *page->IconesCameras[0];
    const QPoint depart = icone.pos();
    // Taken before the press: a point relative to the icon would shift along with it during the
    // drag.
    const QPoint point = dansFenetre(icone, {3, 3}); // in the window: the icon moves
    appuie(icone, {3, 3});
    QTest::mouseMove(fenetreDe(icone), point + QPoint(27, 0));
    EXPECT_NE(icone.pos(), depart);
    QTest::mouseMove(fenetreDe(icone), point);
    QTest::mouseRelease(fenetreDe(icone), Qt::LeftButton, {}, point);
    EXPECT_EQ(icone.pos(), depart);
    EXPECT_EQ(page->Tampon().IconesCameras().entier(0, P::IconeX), 33);
    EXPECT_FALSE(modifiee());
}

TEST_F(PagePlan, IconPictures)
{
    image(Etat().Dossiers.RepBoutons / "grand.jpg", 120, 90, "JPG");
    image(Etat().Dossiers.RepBoutons / "petit.bmp", 30, 20, "BMP");
    writeFile(Etat().Dossiers.RepBoutons / "casse.bmp", "not a picture");
    // A readable 30 x 20 picture just above the buttons folder. The camera icon that names it
    // through ".." must still get the 40 x 24 default, which shows that the name is refused and
    // not merely that no file was found.
    writeFile(dossier / "x.bmp", readFile(Etat().Dossiers.RepBoutons / "petit.bmp"));
    placeCamera(plan(0), 0, 7, 90, 90, "grand.jpg"); // at 450, 337: cut to 50 x 38
    placeCamera(plan(0), 1, 7, 0, 0, "petit.bmp");
    placeCamera(plan(0), 2, 8, 0, 0, "efface.bmp"); // PTZ camera, file gone
    placeCamera(plan(0), 3, 7, 0, 0, "..\\x.bmp");
    placeCamera(plan(0), 4, 8, 0, 0, "casse.bmp");
    placeBouton(plan(0), 0, 8, 2, 0, 0, 0, "a/b.bmp");
    placeBouton(plan(0), 1, 8, 2, 0, 0, 0, "casse.bmp");
    // The counts of states and commands are not set here, yet their icons are expected below: the
    // page goes by the entry's id.
    plan(0).IconesEtats().fixeEntier(0, P::IconeId, 3);
    plan(0).IconesEtats().fixeEntier(0, P::IconeNumero, 4);
    plan(0).IconesCommandes().fixeEntier(0, P::IconeId, 3);
    plan(0).IconesCommandes().fixeEntier(0, P::IconeNumero, 2);
    ouvre(1);
    EXPECT_EQ(page->IconesCameras[0]->size(), QSize(50, 38));
    EXPECT_EQ(page->IconesCameras[1]->size(), QSize(30, 20));
    EXPECT_EQ(page->IconesCameras[2]->size(), QSize(28, 40)); // PTZ default
    EXPECT_EQ(page->IconesCameras[3]->size(), QSize(40, 24)); // fixed default
    EXPECT_EQ(page->IconesCameras[4]->size(), QSize(28, 40));
    EXPECT_EQ(page->IconesCommandes[0]->size(), QSize(40, 40)); // the 32 x 48 switch, cut
    EXPECT_EQ(page->IconesBoutons[0]->size(), QSize(40, 40));
    EXPECT_EQ(page->IconesCameras[0]->toolTip(), QString::fromLatin1("\xC9ntr\xE9" "e"));
    EXPECT_EQ(page->IconesCommandes[0]->toolTip(), QString::fromUtf8("Boîtier, Sortie 2"));
    EXPECT_EQ(page->IconesEtats[0]->toolTip(), QString::fromUtf8("Boîtier, Entrée 4"));
    EXPECT_EQ(page->IconesBoutons[0]->toolTip(), "Quai (preset 0)");
    // Icone numbers icons from 1 while the array starts at 0, so 3 is the icon at index 2.
    EXPECT_EQ(page->Icone(GenreIcone::Camera, 3), page->IconesCameras[2]);

    // The slot used for a PTZ camera's own picture shows the fixed default on another plan.
    placeCamera(plan(1), 2, 7, 0, 0, "efface.bmp");
    ouvre(2);
    EXPECT_EQ(page->IconesCameras[2]->size(), QSize(40, 24));
}

// The fixture names the preset at index 2, and a button storing 3 shows that name: the button's
// number is one more than the name's index. Preset 5 has no name, so its number is shown instead.
TEST_F(PagePlan, APresetButtonNamesItsPreset)
{
    placeBouton(plan(0), 0, 8, 2, 3, 0, 0);
    placeBouton(plan(0), 1, 8, 2, 5, 0, 0);
    ouvre(1);
    EXPECT_EQ(page->IconesBoutons[0]->toolTip(), "Quai (Porte)");
    EXPECT_EQ(page->IconesBoutons[1]->toolTip(), "Quai (preset 5)");
}

TEST_F(PagePlan, TheMenuOffersWhatActsOnThePressedThing)
{
    placeCamera(plan(0), 0, 7, 50, 50);
    plan(0).IconesEtats().fixeEntier(0, P::IconeId, 3);
    ouvre(1);
    // Called directly, this stands for a press on the background, where no icon is selected: each
    // kind offers only its "Ajouter", and the picture can be changed.
    page->ImagePlanMouseDown();
    const QStringList surImage = entreesVisibles(page->PopupMenuIcone);
    EXPECT_EQ(surImage, QStringList({QString::fromUtf8("Caméras/Ajouter"), "Commandes/Ajouter", "Etats/Ajouter",
                                     "Navigation plan / Preset/Ajouter", "Changer l'image"}));
    // With a state icon selected, "Supprimer" and "Propriétés" appear under its own kind alone,
    // and the entry that changes the picture goes away.
    pressionDroite(*page->IconesEtats[0]);
    EXPECT_EQ(page->GenreSelection(), GenreIcone::Etat);
    EXPECT_EQ(page->IndexSelection(), 0);
    EXPECT_EQ(entreesVisibles(page->PopupMenuIcone),
              QStringList({QString::fromUtf8("Caméras/Ajouter"), "Commandes/Ajouter", "Etats/Ajouter",
                           "Etats/Supprimer", QString::fromUtf8("Etats/Propriétés"),
                           "Navigation plan / Preset/Ajouter"}));
}

TEST_F(PagePlan, DeletingTheFirstOfThreeCameraIcons)
{
    placeCamera(plan(0), 0, 7, 10, 10);
    placeCamera(plan(0), 1, 8, 20, 20);
    placeCamera(plan(0), 2, 7, 30, 30);
    ouvre(1);
    // The removal acts on the selected icon and is given only a kind, so the press has to come
    // first.
    pressionDroite(*page->IconesCameras[0]);
    page->SupprimeIcone(GenreIcone::Camera);
    const auto v = page->Tampon().IconesCameras();
    EXPECT_EQ(v.entier(0, P::IconeId), 8);
    EXPECT_EQ(v.entier(1, P::IconeId), 7);
    EXPECT_EQ(v.entier(2, P::IconeId), 0);
    EXPECT_EQ(v.entier(15, P::IconeId), 0);
    EXPECT_EQ(v.compte(), 2);
    // The ids 7, 8, 7 became 8, 7 in the first two slots, so it is the third widget that must
    // disappear, not the first.
    EXPECT_FALSE(page->IconesCameras[2]->isVisibleTo(page.get()));
    EXPECT_TRUE(modifiee());
    // Another kind's removal does nothing on a camera selection.
    page->SupprimeIcone(GenreIcone::Etat);
    EXPECT_EQ(page->Tampon().IconesCameras().compte(), 2);
}

} // namespace
} // namespace zr8::test

namespace zr8::test {
namespace {

// A moved icon saved: the record differs from what was stored only by that icon's x and y; the
// reserved bytes and the unused tail are written back as they were read.
TEST_F(PagePlan, AMoveSavedChangesOnlyThatIconsPosition)
{
    placeCamera(plan(0), 0, 7, 10, 10);
    plan(0).IconesCommandes().fixeEntier(0, P::IconeId, 3);
    // The count matches the single command icon, because the clearing of dead entries recomputes
    // counts and a wrong one could show up as one more changed byte.
    plan(0).IconesCommandes().fixeCompte(1);
    // A marker in a reserved byte of the command entry, to prove that the save carries it through.
    plan(0).IconesCommandes().fixeOctet(0, 30, 0xAB);
    // Each marker is the low byte of its own offset, so a tail that was wiped or shifted would
    // differ from the copy taken below.
    for (std::size_t o = 4765; o < P::Taille; o += 97)
        plan(0).octets()[o] = uint8_t(o);
    // A copy by value, since plan(0) itself is overwritten by the save.
    const P avant = plan(0);
    ouvre(1);
    QLabel& icone = *page->IconesCameras[0];
    const QPoint point = dansFenetre(icone, {3, 3});
    appuie(icone, {3, 3});
    QTest::mouseMove(fenetreDe(icone), point + QPoint(100, 75));
    QTest::mouseRelease(fenetreDe(icone), Qt::LeftButton, {}, point + QPoint(100, 75));
    ASSERT_TRUE(page->ValideDonnees(false));
    std::vector<std::size_t> differents;
    for (std::size_t o = 0; o < P::Taille; ++o)
        if (avant.octets()[o] != plan(0).octets()[o])
            differents.push_back(o);
    // Each coordinate is an integer stored low byte first, and both the old and the new values are
    // under 256, so one byte changes in each.
    EXPECT_EQ(differents, (std::vector<std::size_t>{295, 299})); // x 10 -> 30; y 10 -> 29 (37 + 75 pixels of 375)
    EXPECT_EQ(plan(0).IconesCameras().entier(0, P::IconeX), 30);
    EXPECT_EQ(plan(0).IconesCameras().entier(0, P::IconeY), 29);
}

} // namespace
} // namespace zr8::test
