// The graphs of the 16 video panels built at start and stopped at close, and the switch of a
// pane between its picture and its panel, on the main window's pane groups (offscreen), the
// panel fed with an ffmpeg-made H.264 stream after its rebuild; the trace read back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/viewer/live/ecran_voies_fixture.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "viewer/panes/panneau/bascule_directx.h"
#include "viewer/panes/panneau/graphes_directx.h"

using namespace live_test;

namespace {

// The main window's surfaces with one panel operation made to fail as a panel may.
class SurfacesDefaillantes final : public SurfacesLecteur {
public:
    using SurfacesLecteur::SurfacesLecteur;
    // Fails on request for one panel and passes every other call to the real surfaces. The two
    // failures are distinct on purpose: an exception and a false return lead the switch to
    // opposite results in the tests below.
    bool ConstruitGraph(int s, int32_t mode) override
    {
        if (s == emplacement && construction == Echec::Exception)
            throw std::runtime_error("graphe indisponible");
        if (s == emplacement && construction == Echec::Refus)
            return false;
        return SurfacesLecteur::ConstruitGraph(s, mode);
    }
    enum class Echec { Aucun, Exception, Refus };
    // Numbered from 1 like the panels, so the default 0 matches none of them. Pane n, counted from
    // 0, is panel n + 1.
    int emplacement = 0;
    Echec construction = Echec::Aucun;
};

class BasculeDirectX : public EcranVoiesTest {
protected:
    // The graphs built at start, as the main window's creation does.
    void Demarre()
    {
        CreeGraphesDirectX(Lecteur().DirectXH264Seul);
    }
    // The picture is in front when both tags are 0 and exactly one of the two widgets is hidden.
    // isHidden reads the widget's own flag, so the check also holds when the parent window is not
    // shown.
    void ExpectSurImage(int s)
    {
        EXPECT_EQ(surfaces->Tag(s), 0);
        EXPECT_EQ(Panneau(s).Tag, 0);
        EXPECT_TRUE(Panneau(s).isHidden());
        EXPECT_FALSE(Image(s).isHidden());
    }
    void ExpectSurPanneau(int s)
    {
        EXPECT_EQ(surfaces->Tag(s), 1);
        EXPECT_EQ(Panneau(s).Tag, 1);
        EXPECT_FALSE(Panneau(s).isHidden());
        EXPECT_TRUE(Image(s).isHidden());
    }
    // Stands in for the plain Publie() and must run before Demarre. The reference is taken before
    // the pointer is moved away, and lets a test arm the failure later; Publie receives the
    // ownership.
    SurfacesDefaillantes& Defaillantes()
    {
        auto s = std::make_unique<SurfacesDefaillantes>(fenetre, formes);
        SurfacesDefaillantes& d = *s;
        Publie(std::move(s));
        return d;
    }
};

TEST_F(BasculeDirectX, WithoutTheOptionNothingIsBuiltSwitchedOrStopped)
{
    Visu().Mots.ModeDirectX = 0;
    Lecteur().DirectXH264Seul = 0;
    Publie();
    Demarre();
    EXPECT_EQ(Lecteur().DirectXH264Seul, 0);
    EXPECT_EQ(Graphes().GraphesDirectXCrees, 0);
    for (int s = 1; s <= 16; ++s) {
        EXPECT_EQ(Graphes().GrapheCree[s - 1], 0);
        // -1 means that no build has succeeded for this panel; the start sets 2 and a switch to
        // the panel sets 0.
        EXPECT_EQ(Graphes().ModeGraphe[s - 1], -1);
        EXPECT_FALSE(Panneau(s).ConstruitGraph(ModeH264)) << "no graph was created";
    }
    Graphes().GrapheCree[0] = 1; // even a graph marked built is left alone
    BasculeAffichageDirectX(0, true, 2);
    ExpectSurImage(1);
    ArreteGraphesDirectX();
    // An empty trace shows that no stop or build was even attempted, not merely that the display
    // did not change.
    EXPECT_EQ(Trace(), "");
}

TEST_F(BasculeDirectX, TheStartBuildsAndPlaysEveryPanelThenHidesItAndTheCloseStopsThem)
{
    Lecteur().DirectXH264Seul = 0;
    Publie();
    Demarre();
    // The option was 0 before the start, so it is the creation of the graphs that turns it on.
    EXPECT_EQ(Lecteur().DirectXH264Seul, 1);
    EXPECT_EQ(Graphes().GraphesDirectXCrees, 1);
    for (int s = 1; s <= 16; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Graphes().GrapheCree[s - 1], 1);
        EXPECT_EQ(Graphes().ModeGraphe[s - 1], 2);
        EXPECT_TRUE(Panneau(s).EnLecture);
        EXPECT_EQ(Panneau(s).ModeCodec, ModeH264);
        // The graph is playing, yet the panel is behind the picture: the start prepares the panels
        // without showing them.
        ExpectSurImage(s);
    }
    ArreteGraphesDirectX();
    for (int s = 1; s <= 16; ++s)
        EXPECT_FALSE(Panneau(s).EnLecture) << s;
}

TEST_F(BasculeDirectX, APanelThatFailsAtStartIsTracedAndTheNextOnesAreBuilt)
{
    SurfacesDefaillantes& d = Defaillantes();
    d.emplacement = 3;
    d.construction = SurfacesDefaillantes::Echec::Exception;
    Demarre();
    EXPECT_EQ(Lignes("DX 3 : graphe indisponible\r\n"), 1) << Trace();
    // The mode is written after the build, so the exception leaves it at -1, while the creation
    // flag below was already set.
    EXPECT_EQ(Graphes().ModeGraphe[2], -1);
    EXPECT_EQ(Graphes().GrapheCree[2], 1) << "created before the build failed";
    EXPECT_EQ(Graphes().ModeGraphe[3], 2);
    // The last panel is checked too, to show that the loop went on to its end after the failure.
    EXPECT_EQ(Graphes().ModeGraphe[15], 2);
}

TEST_F(BasculeDirectX, SwitchingTwiceRebuildsTwiceButShowsAndSizesOnceAndTheRebuiltGraphDecodes)
{
    Publie();
    Demarre();
    const int64_t avant = horloge.nowMs();
    BasculeAffichageDirectX(4, true, 2);
    // Read on the fixture's clock, where the pause is the only thing that moves the time, hence an
    // exact 100 ms.
    EXPECT_EQ(horloge.nowMs() - avant, 100) << "the pause between stop and build";
    // The panel is already in front, so this second call stops and builds the graph again but
    // skips the showing and the sizing: two traces of each kind below against one sizing.
    BasculeAffichageDirectX(4, true, 2);
    // The trace is in UTF-8, and the two escaped bytes are its e with an acute accent.
    EXPECT_EQ(Lignes("DX 5 : Graph stopp\xC3\xA9\r\n"), 2) << Trace();
    EXPECT_EQ(Lignes("DX 5 : Graph construit\r\n"), 2);
    EXPECT_EQ(dimensionnements[4], 1);
    ExpectSurPanneau(5);
    EXPECT_EQ(Graphes().ModeGraphe[4], 0);
    // The neighbouring panel has not moved, which would betray a confusion between panes counted
    // from 0 and panels counted from 1.
    ExpectSurImage(4);

    zr8::test::TempFolder flux;
    // Without B-frames the decoder has no later picture to wait for before it gives out the first
    // one.
    ASSERT_TRUE(codec_test::EncodeMire(flux / "a.h264", 320, 240, 1,
                                       {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"}, "h264"));
    const codec_test::Octets image = codec_test::Lit(flux / "a.h264");
    const auto longueur = static_cast<int32_t>(image.size());
    Panneau(5).SetPointeur(image.data(), &longueur);
    int32_t largeur = 0, hauteur = 0;
    Panneau(5).GetSize(&largeur, &hauteur);
    // The sizes start at 0, so 320 by 240 can only come from the stream: the graph really decodes
    // after two rebuilds.
    EXPECT_EQ(largeur, 320);
    EXPECT_EQ(hauteur, 240);

    BasculeAffichageDirectX(4, false, 2);
    ExpectSurImage(5);
    EXPECT_FALSE(Panneau(5).EnLecture) << "the graph is stopped";
    // Going back to the picture does not size the panel again.
    EXPECT_EQ(dimensionnements[4], 1);
}

TEST_F(BasculeDirectX, AFailureThrownInsideTheRebuildStillBringsThePanelToTheFrontUntraced)
{
    SurfacesDefaillantes& d = Defaillantes();
    Demarre();
    // Armed after the start, so that all the panels are built normally and only the rebuild of the
    // switch fails.
    d.emplacement = 2;
    d.construction = SurfacesDefaillantes::Echec::Exception;
    BasculeAffichageDirectX(1, true, 2);
    // An exception in the rebuild is swallowed and the switch carries on: the panel is shown and
    // sized, but neither the success trace nor the new mode is written.
    ExpectSurPanneau(2);
    EXPECT_EQ(dimensionnements[1], 1);
    EXPECT_EQ(Lignes("graphe indisponible"), 0) << Trace();
    EXPECT_EQ(Lignes("DX 2 : Graph construit"), 0);
    EXPECT_EQ(Graphes().ModeGraphe[1], 2) << "the mode of the start is kept";
}

TEST_F(BasculeDirectX, AFailedBuildLeavesThePaneOnItsPicture)
{
    SurfacesDefaillantes& d = Defaillantes();
    Demarre();
    d.emplacement = 7;
    // Unlike an exception, a refused build ends the switch before the panel is shown or sized. The
    // stop comes before the build, so its trace is there all the same.
    d.construction = SurfacesDefaillantes::Echec::Refus;
    BasculeAffichageDirectX(6, true, 2);
    ExpectSurImage(7);
    EXPECT_EQ(dimensionnements[6], 0);
    EXPECT_EQ(Lignes("DX 7 : Graph stopp\xC3\xA9\r\n"), 1) << Trace();
    EXPECT_EQ(Lignes("DX 7 : Graph construit"), 0);
}

TEST_F(BasculeDirectX, AFailureOutsideTheRebuildIsTracedAndEndsTheSwitch)
{
    Publie();
    Demarre();
    // Replaces the fixture's counting callback. The sizing is done outside the protected rebuild,
    // so its exception reaches the outer handler, which traces it under panel 3 for pane 2.
    surfaces->Dimensionne = [](int) { throw std::runtime_error("taille impossible"); };
    BasculeAffichageDirectX(2, true, 2);
    EXPECT_EQ(Lignes("DX 3 : taille impossible\r\n"), 1) << Trace();
}

TEST_F(BasculeDirectX, PanesOutOfRangeOrWithoutAGraphAreLeftAlone)
{
    Publie();
    // Valid panes run from 0 to 15, so -1 and 16 are the nearest values outside. Demarre is not
    // called here, which is why pane 0 has no graph.
    for (int voie : {-1, 16, 0})
        BasculeAffichageDirectX(voie, true, 2); // pane 0: no graph built yet
    ExpectSurImage(1);
    EXPECT_EQ(Trace(), "");
}

TEST_F(BasculeDirectX, ThePanelStretchesForTheEnlargedPaneOrWithAjusterElseKeepsItsAspect)
{
    struct Cas {
        bool ajuster;
        uint8_t vueAgrandie;
        int32_t voieAgrandie;
        int32_t aspect;
    };
    // For pane 3, an aspect of 1 keeps the proportions and 0 stretches. Enlarging pane 3 itself
    // gives 0, enlarging pane 5 leaves it at 1, and the ticked box gives 0 whichever pane is
    // enlarged.
    for (const Cas& c : {Cas{false, 0, 0, 1}, Cas{true, 0, 0, 0}, Cas{false, 1, 3, 0}, Cas{false, 1, 5, 1},
                         Cas{true, 1, 5, 0}}) {
        // The cast makes the byte print as a number; a uint8_t would go out as a character.
        SCOPED_TRACE(testing::Message() << c.ajuster << " " << int(c.vueAgrandie) << " " << c.voieAgrandie);
        // Surfaces and graphs are set up anew for each case, so the aspect read below comes from
        // this switch and not from the one before.
        Publie();
        Demarre();
        controles.CaseAjuster->setChecked(c.ajuster);
        Live().VueAgrandie = c.vueAgrandie;
        Live().VoieAgrandie = c.voieAgrandie;
        BasculeAffichageDirectX(3, true, 2);
        EXPECT_EQ(surfaces->Aspect(4), c.aspect);
        BasculeAffichageDirectX(3, false, 2);
    }
}

} // namespace
