// The tree's node actions, the camera assignment and the camera choices over a camera database
// built from records.
#include <cstring>

#include "arbre_fixture.h"
#include "support/scripted_messages.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/shell/arbre/noeuds_arbre.h"

namespace {

// Positions of the top branches in the live tree, used as the parent of a node. The playback tree
// has no screens branch, so there the cameras are under parent 0 and the plans under parent 1, as
// the playback cases below write out.
constexpr int Ecrans = 0, Cameras = 1, Plans = 2;

using Noeuds = ArbreFixture;

// The other tests rely on this content: camera 0 is C1, camera 1 is C2 and plan 0 is Hall. The
// assertions stop here if the database was not read, before a name is compared.
TEST_F(Noeuds, DatabaseGivesTheTwoScreensCamerasAndPlan)
{
    ASSERT_EQ(NombreCameras, 2);
    ASSERT_EQ(NombreEcransMonitoring, 2);
    ASSERT_EQ(NombrePlans, 1);
    EXPECT_STREQ(TableCameras[0].NomCamera, "C1");
}

TEST_F(Noeuds, BranchNodeCancelsSelectionsAndClosesThumbnail)
{
    ActivateTreeNode({.Niveau = 0, .Parent = -1, .Index = Cameras});
    // The helper compares the selected camera, plan and icon in that order; -1 means nothing is
    // selected.
    Selections(-1, -1, -1, "branch");
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(Live().VignetteActive, 0);
    EXPECT_EQ(razBarre, 1);
}

TEST_F(Noeuds, NothingWhileTheTreeIsRebuilt)
{
    Live().ArbreEnConstruction = 1;
    // A branch, a camera and a screen node: each would change a selection or a counter if the tree
    // were not being rebuilt.
    for (const NoeudChoisi n : {NoeudChoisi{0, -1, 0}, NoeudChoisi{1, Cameras, 0}, NoeudChoisi{1, Ecrans, 0}})
        ActivateTreeNode(n);
    // 7 is the value the selections hold before the test acts. It differs from the -1 of a
    // cancelled selection, so it shows that nothing was written.
    Selections(7, 7, 7, "rebuild");
    EXPECT_EQ(fermetures + vignettes + initMonitoring + razBarre, 0);
    EXPECT_EQ(TableVoies[VoieApercu].NomCamera[0], '\0');
}

// The preview pane gets the camera unless the panels are drawn by DirectX or the link is slow;
// the thumbnail shows the still picture either way.
TEST_F(Noeuds, LiveCameraStartsThePreviewUnlessDirectXOrSlowLink)
{
    struct Cas {
        const char* nom;
        uint8_t directX, lente;
        bool apercu;
    } cas[] = {{"plain", 0, 0, true}, {"DirectX", 1, 0, false}, {"slow link", 0, 1, false}};
    for (const Cas& c : cas) {
        VideVoie(TableVoies[VoieApercu]);
        // The pane starts active, so the 0 expected with DirectX or a slow link proves that
        // activation made it idle.
        TableVoies[VoieApercu].VoieActive = 1;
        Visu().Mots.ModeDirectX = c.directX;
        Lecteur().LiaisonLente = c.lente;
        vignettes = 0;
        const int64_t debut = horloge.nowMs();
        Arbre().SourisArbreX = 30;
        Arbre().SourisArbreY = 40;
        ActivateTreeNode({1, Cameras, 0});
        const FicheVoie& v = TableVoies[VoieApercu];
        Selections(0, -1, -1, c.nom);
        EXPECT_EQ(v.VoieActive, c.apercu ? 1 : 0) << c.nom;
        EXPECT_STREQ(v.NomCamera, c.apercu ? "C1" : "") << c.nom;
        if (c.apercu) {
            EXPECT_EQ(v.PortEnregistreur, 6100);
            EXPECT_EQ(v.CodecDirect, 2);
            EXPECT_EQ(v.NumeroCamera, 1);
            // The fake clock moves by the waits alone, so the elapsed time is exactly the sum of
            // the two delays.
            EXPECT_EQ(horloge.nowMs() - debut, AttenteApercuMs + AttenteDemarrageApercuMs);
        }
        EXPECT_EQ(vignettes, 1) << c.nom;
        EXPECT_EQ(Vignette().VignetteX, 30);
        EXPECT_EQ(Vignette().VignetteY, 40 + DecalageVignetteY);
        // Request type 0 is a camera's still picture; a plan asks with type 1.
        EXPECT_EQ(Vignette().VignetteDemandeType, 0);
        EXPECT_EQ(std::string(Vignette().VignetteDemandeImage.begin(), Vignette().VignetteDemandeImage.end()),
                  "BM still of C1");
    }
}

TEST_F(Noeuds, CameraWithoutStillPictureStillAsksForTheThumbnail)
{
    // Bytes of an earlier request are put in first: they must be dropped, or C2 would appear under
    // another camera's picture.
    Vignette().VignetteDemandeImage = {1, 2, 3};
    ActivateTreeNode({1, Cameras, 1});
    EXPECT_EQ(vignettes, 1);
    EXPECT_TRUE(Vignette().VignetteDemandeImage.empty());
    EXPECT_STREQ(TableVoies[VoieApercu].NomCamera, "C2");
}

TEST_F(Noeuds, RefusedRightLeavesThePreviewAlone)
{
    zr8::test::ScriptedMessages boites;
    Droits().AccesLibre = 0; // nobody is logged on
    ActivateTreeNode({1, Cameras, 0});
    // The selection is cancelled, not left at its starting 7, yet neither the new camera nor its
    // thumbnail follows.
    EXPECT_EQ(CameraSelectionnee, -1);
    EXPECT_EQ(vignettes, 0);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0);
}

TEST_F(Noeuds, PlanWhileAPaneShowsOneCancelsEverySelection)
{
    struct Cas {
        const char* nom;
        uint8_t live;
        NoeudChoisi noeud;
    } cas[] = {{"live", 1, {1, Plans, 0}}, {"playback", 0, {1, 1, 0}}};
    for (const Cas& c : cas) {
        Lecteur().ModeLive = c.live;
        TableVoies[2].AffichePlan = 1;
        // 3 is neither -1 nor the index of the plan asked for, so a cancelled, an untouched and a
        // changed selection can be told apart. It is set again before TreeClick, which must refuse
        // in the same way.
        CameraSelectionnee = PlanSelectionne = 3;
        ActivateTreeNode(c.noeud);
        Selections(-1, -1, -1, c.nom);
        CameraSelectionnee = PlanSelectionne = 3;
        TreeClick(c.noeud);
        Selections(-1, -1, -1, c.nom);
        EXPECT_EQ(vignettes, 0) << c.nom;
        // Once no pane shows a plan, the same node selects plan 0 and asks for its thumbnail,
        // which shows that the pane was the reason for the refusal.
        TableVoies[2].AffichePlan = 0;
        ActivateTreeNode(c.noeud);
        EXPECT_EQ(PlanSelectionne, 0) << c.nom;
        EXPECT_EQ(Vignette().VignetteDemandeType, 1) << c.nom;
        EXPECT_TRUE(Vignette().CheminVignette.ends_with("Hall.bmp")) << Vignette().CheminVignette;
        EXPECT_EQ(vignettes, 1) << c.nom;
        vignettes = 0;
    }
}

TEST_F(Noeuds, PlaybackPlanIgnoredWhilePlaying)
{
    Lecteur().ModeLive = 0;
    lecture = true;
    ActivateTreeNode({1, 1, 0});
    // Still 7 and not -1: while playing, the node is ignored before the selections are cancelled.
    EXPECT_EQ(PlanSelectionne, 7);
    EXPECT_EQ(vignettes, 0);
}

TEST_F(Noeuds, ScreenLoadsPanesWithTheTreeDifferences)
{
    // The three flags are raised on all panes, those outside the screen and the preview included,
    // so that the zero sum at the end means they were really cleared.
    for (int voie = 0; voie < NombreVoies; ++voie)
        TableVoies[voie].VoieActive = TableVoies[voie].CameraEnDefaut = TableVoies[voie].FluxInterrompu = 1;
    TableVoies[1].CodecDirect = 2;
    // Pane 7 lies beyond the five panes of the screen; its recording must be dropped when the pane
    // is emptied.
    TableVoies[7].EnregistrementLance = TableVoies[7].EnregistrementEnCours = 1;
    ActivateTreeNode({1, Ecrans, 0});
    EXPECT_EQ(NombreVoiesMosaique.load(), 5);
    EXPECT_EQ(Live().MosaiqueCourante.load(), 13);
    Selections(-1, -1, -1, "screen");
    EXPECT_GE(fermetures, 1);
    EXPECT_EQ(initMonitoring, 1);
    EXPECT_EQ(Arbre().PlanVisibleEcran, 1);
    EXPECT_STREQ(TableVoies[0].NomCamera, "C1");
    EXPECT_EQ(TableVoies[0].PortEnregistreur, 6100);
    // The plan pane keeps its other camera fields: only the plan and the names are written.
    const FicheVoie& plan = TableVoies[1];
    EXPECT_EQ(plan.AffichePlan, 1);
    EXPECT_EQ(plan.PlanACharger, 1);
    EXPECT_STREQ(plan.NomCamera, "Hall");
    // The codec 2 set before loading is still there, which shows the plan did not go through a
    // full reset of the pane.
    EXPECT_EQ(plan.CodecDirect, 2);
    EXPECT_STREQ(TableVoies[2].NomCamera, "C2");
    // The screen fills panes 0 to 4; the rest of the sixteen lose their camera, with -1 as key and
    // number.
    for (int voie = 5; voie < 16; ++voie) {
        EXPECT_EQ(TableVoies[voie].CleCamera, -1) << voie;
        EXPECT_EQ(TableVoies[voie].CleGlobale, -1) << voie;
        EXPECT_EQ(TableVoies[voie].EnregistrementLance, 0) << voie;
        EXPECT_EQ(TableVoies[voie].NumeroCamera, -1) << voie;
    }
    // The sum is 0 only if all three flags are. Panes that received a camera are idle too at this
    // point.
    for (int voie = 0; voie < NombreVoies; ++voie)
        EXPECT_EQ(TableVoies[voie].VoieActive + TableVoies[voie].CameraEnDefaut + TableVoies[voie].FluxInterrompu, 0)
            << voie;
}

TEST_F(Noeuds, TreeClickSetsTheSelectionOnly)
{
    struct Cas {
        const char* nom;
        uint8_t live;
        NoeudChoisi noeud;
        int32_t camera, plan;
    } cas[] = {
        {"live screen", 1, {1, Ecrans, 1}, -1, -1},  {"live camera", 1, {1, Cameras, 1}, 1, -1},
        {"live plan", 1, {1, Plans, 0}, -1, 0},      {"branch", 1, {0, -1, 1}, -1, -1},
        {"playback camera", 0, {1, 0, 1}, 1, -1},    {"playback plan", 0, {1, 1, 0}, -1, 0},
    };
    for (const Cas& c : cas) {
        Lecteur().ModeLive = c.live;
        // 7 is no expected result in any case, so each of the three selections must have been
        // written by the click.
        CameraSelectionnee = PlanSelectionne = IconeSelectionnee = 7;
        TreeClick(c.noeud);
        Selections(c.camera, c.plan, -1, c.nom);
    }
    // Unlike ActivateTreeNode, a click neither asks for a thumbnail nor closes one.
    EXPECT_EQ(vignettes + fermetures, 0);
}

// Sound comes on only when the camera allows it and the all-sound button is down: of the four
// combinations, just the last gives 1.
TEST_F(Noeuds, AssignmentSoundFollowsRightAndAllSoundButton)
{
    struct Cas {
        uint8_t sonAutorise;
        bool toutSon;
        uint8_t sonActif;
    } cas[] = {{0, false, 0}, {0, true, 0}, {1, false, 0}, {1, true, 1}};
    std::vector<std::tuple<int, bool, bool>> icones;
    Liens().IconesSon = [&](int e, bool son, bool noSon) { icones.emplace_back(e, son, noSon); };
    TableVoies[3].EmplacementAffichage = 5;
    for (const Cas& c : cas) {
        TableCameras[1].SonAutorise = c.sonAutorise;
        toutSon = c.toutSon;
        // Raised before each assignment, so a pane that had sound must lose it when the new camera
        // or the button does not allow it.
        TableVoies[3].SonActif = 1;
        AffecteCameraVoie(3, 1);
        EXPECT_EQ(TableVoies[3].SonActif, c.sonActif) << int(c.sonAutorise) << c.toutSon;
        // Display position 5 becomes icon 6, as the icons count from 1. The first icon flag stays
        // false even when sound is active; the second follows the camera's right alone.
        EXPECT_EQ(icones.back(), std::make_tuple(6, false, c.sonAutorise != 0));
    }
}

TEST_F(Noeuds, AssignmentStartsThePaneInLiveOnly)
{
    for (const uint8_t live : {1, 0}) {
        Lecteur().ModeLive = live;
        // A pane that was playing back and showing a plan loses both states in either mode; the
        // mode decides only whether the pane becomes active.
        TableVoies[3].LectureActive = 1;
        TableVoies[3].AffichePlan = 1;
        racines = 0;
        const int64_t debut = horloge.nowMs();
        AffecteCameraVoie(3, 1);
        const FicheVoie& v = TableVoies[3];
        EXPECT_STREQ(v.NomCamera, "C2");
        EXPECT_EQ(v.AffichePlan, 0);
        EXPECT_EQ(v.VoieActive, live);
        EXPECT_EQ(v.LectureActive, 0);
        // The delay is spent in playback as well, not just when the pane starts.
        EXPECT_EQ(horloge.nowMs() - debut, AttenteAffectationMs);
        EXPECT_EQ(racines, 1);
    }
}

TEST_F(Noeuds, PaneSelectionStaysInsideTheMosaic)
{
    // The order of the pairs matters. The mosaic has four panes, so 2 and 3 are accepted; 4, -1
    // and 15 are refused and leave the 3 selected just before.
    for (const auto& [voie, attendue] : std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 3}, {-1, 3}, {15, 3}}) {
        SelectionneVoie(voie);
        EXPECT_EQ(PositionMagneto().VoieSelectionnee, attendue) << voie;
    }
}

TEST_F(Noeuds, CameraChoiceOnlyInMultiSiteAndFillsTheSelectedPane)
{
    FixeVoieSelectionnee(2);
    EXPECT_FALSE(ChoixCameraPossible());
    Visu().Mots.ModeMultiSites = 1;
    EXPECT_TRUE(ChoixCameraPossible());
    FixeVoieSelectionnee(4);
    EXPECT_FALSE(ChoixCameraPossible()) << "pane beyond the mosaic";
    FixeVoieSelectionnee(2);
    // Only C2 is given the site "Nord", so asking for C2 under "Sud" must fail although a camera
    // of that name exists.
    std::strcpy(TableCameras[1].NomSite, "Nord");
    int liberes = 0;
    // The hook counts pane 2 alone; the total of 2 expected below covers the refused call and the
    // accepted one together.
    Liens().LibereBoutonsPlan = [&](int voie) { liberes += voie == 2; };
    EXPECT_FALSE(ChoixCameraVoie("Sud", "C2"));
    EXPECT_TRUE(ChoixCameraVoie("Nord", "C2"));
    EXPECT_STREQ(TableVoies[2].NomCamera, "C2");
    EXPECT_EQ(TableVoies[2].VoieActive, 1);
    EXPECT_EQ(liberes, 2);
    EXPECT_EQ(initTaille, 1);
    EXPECT_EQ(racines, 0) << "the tree selection is left out";
}

TEST_F(Noeuds, SdCardPageOfTheSelectedPane)
{
    FixeVoieSelectionnee(1);
    std::strcpy(TableVoies[1].AdresseCamera, "127.0.0.7");
    // A pane whose camera has no SD card gives an empty address, even though the camera's own
    // address is known.
    EXPECT_EQ(AdresseCarteSD(), "");
    TableVoies[1].CarteSD = 1;
    EXPECT_EQ(AdresseCarteSD(), "http://127.0.0.7/playback.html");
}

// The settings program names an accented camera's thumbnail in UTF-8 ("CAFÉ.bmp"): the viewer
// reads that one, and renames once a thumbnail an earlier version named with the record's
// Windows-1252 bytes.
TEST_F(Noeuds, AnAccentedCamerasThumbnailIsReadUnderItsUtf8Name)
{
    // C3 89 is the capital E with acute accent in UTF-8; C9 alone is the same letter in
    // Windows-1252, as the camera record holds it.
    const auto utf8 = donnees / "CAF\xC3\x89.bmp", ancien = donnees / "CAF\xC9.bmp";
    const std::string octets = "BM still of CAFE";
    for (const auto& ecrite : {utf8, ancien}) {
        SCOPED_TRACE(ecrite.string());
        // The first pass leaves a file under the UTF-8 name. If it stayed, the second pass would
        // find it and never need the rename.
        std::filesystem::remove(utf8);
        zr8::test::writeFile(ecrite, octets);
        const auto chemin = CheminImageCamera(donnees, false, "", "CAF\xC9");
        ASSERT_TRUE(chemin);
        EXPECT_EQ(*chemin, utf8);
        EXPECT_EQ(LitImageVignette(*chemin), std::vector<uint8_t>(octets.begin(), octets.end()));
        // In the second pass this tells a rename from a copy: the old name must be gone once the
        // new one is returned.
        EXPECT_FALSE(std::filesystem::exists(ancien));
    }
}

// The still picture's name comes from records: it never leaves DONNEES.
TEST_F(Noeuds, StillPicturePathStaysInsideTheDataFolder)
{
    // Both kinds of slash are tried, in the camera name and in the site name, which becomes part
    // of the path only in multi-site mode.
    struct Cas {
        bool multi;
        const char *site, *camera;
    } cas[] = {{false, "", "..\\x"}, {false, "", "../../etc/passwd"}, {false, "", ".."},
               {true, "..", "C1"},   {true, "../..", "C1"},          {true, "Nord", "..\\..\\x"}};
    const auto racine = std::filesystem::weakly_canonical(donnees);
    for (const Cas& c : cas) {
        const auto chemin = CheminImageCamera(donnees, c.multi, c.site, c.camera);
        // Giving no path at all is an accepted answer for such a name; only a path that is
        // returned has to lie inside the folder.
        if (!chemin)
            continue;
        // weakly_canonical resolves the ".." parts even when the file does not exist, so the
        // comparison is made on the real destination.
        const auto complet = std::filesystem::weakly_canonical(*chemin);
        // The added "/" keeps a neighbouring folder whose name merely begins like the data folder
        // from passing as inside it.
        EXPECT_EQ(complet.string().rfind(racine.string() + "/", 0), 0u) << c.camera << " -> " << complet;
    }
    EXPECT_EQ(CheminImageCamera(donnees, false, "", "C1"), donnees / "C1.bmp");
}

} // namespace

namespace {

// The multi-zone tree: a camera node's index is counted from its group's first camera unless
// the tree is sorted by camera; the thumbnail is asked for with no picture.
TEST_F(Noeuds, MultiZoneNodeIndexesFromTheGroupsFirstCamera)
{
    EtatBdd& bdd = Bdd();
    // The database state is shared with the other tests, so a copy is kept and put back at the
    // end.
    const EtatBdd garde = bdd;
    bdd.ModeMultiZones = 1;
    // Group 0 starts at camera 0 and group 1 at camera 1. Sorted by server, node 0 of group 1 is
    // camera 1 + 0 = 1, which exists; node 1 is 1 + 1 = 2, past the two cameras, so no thumbnail
    // is asked for. Sorted by camera, index 1 is taken as it is. Parent 7 has no entry in the
    // list, yet index 1 still finds a camera.
    bdd.Resultat.PremiereCameraGroupe = {0, 1};
    struct Cas {
        TriZones tri;
        NoeudChoisi noeud;
        int vignettes;
    } cas[] = {{TriZones::ParServeur, {1, 1, 0}, 1}, {TriZones::ParServeur, {1, 1, 1}, 0},
               {TriZones::ParCamera, {1, 1, 1}, 1}, {TriZones::ParZone, {1, 7, 1}, 1}};
    for (const Cas& c : cas) {
        bdd.Tri = c.tri;
        vignettes = initTaille = 0;
        TableVoies[VoieApercu].VoieActive = 1;
        ActivateTreeNode(c.noeud);
        Selections(-1, -1, -1, "multi-zone");
        EXPECT_EQ(vignettes, c.vignettes) << c.noeud.Parent << "," << c.noeud.Index;
        // The preview is made idle only when the node leads to a camera; otherwise it keeps
        // running.
        EXPECT_EQ(TableVoies[VoieApercu].VoieActive, c.vignettes ? 0 : 1);
        EXPECT_TRUE(Vignette().VignetteDemandeImage.empty());
        EXPECT_EQ(initTaille, 1);
    }
    bdd = garde;
}

} // namespace
