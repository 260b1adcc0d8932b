// The size animator: progress by the clock, exact end value, one finish event, one animation at
// a time, and no step reaching a destroyed target or coming from a destroyed animator.
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "controls/spk_animator.h"

#include "support/fake_clock.h"
#include "support/gui_app.h"

using zr8::test::guiApp;

namespace {

// Animates an 80 x 60 widget on a clock that moves only when a test advances it, so the expected
// sizes are exact and no test sleeps. fins counts the finish events.
class AnimateurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        cible = std::make_unique<QWidget>();
        cible->setGeometry(100, 50, 80, 60);
        animateur.Options.Target = cible.get();
        animateur.OnFinishAnimation = [this](QObject* s) {
            EXPECT_EQ(s, &animateur);
            ++fins;
        };
    }

    // The clock moves first, so that a step run by processEvents reads the new time.
    void avance(int ms)
    {
        horloge.advance(ms);
        QCoreApplication::processEvents();
    }

    // Declared before the animator, which is given its address, and so destroyed after it.
    zr8::test::FakeClock horloge;
    TSpkAnimator animateur{&horloge};
    std::unique_ptr<QWidget> cible;
    int fins = 0;
};

} // namespace

TEST_F(AnimateurTest, DefaultOptions)
{
    TSpkAnimator a;
    EXPECT_EQ(a.Options.AnimationTime, 500);
    EXPECT_EQ(a.Options.AnimationType, atWidth);
    EXPECT_TRUE(a.Options.Square);
    EXPECT_EQ(a.Options.SquareMode, smPlus);
    EXPECT_EQ(a.Options.Target, nullptr);
    EXPECT_TRUE(a.CanAnimate());
    EXPECT_FALSE(a.OnFinishAnimation);
}

TEST_F(AnimateurTest, ZeroTimeAppliesTheEndValueOnceAndFinishesOnce)
{
    animateur.Options.AnimationTime = 0;
    ASSERT_TRUE(animateur.animate(80, 140));
    EXPECT_FALSE(animateur.CanAnimate());
    // Runs the pending step without moving the time; until then the animator still counts as busy.
    avance(0);
    EXPECT_EQ(cible->width(), 140);
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(animateur.CanAnimate());
    avance(10);
    EXPECT_EQ(fins, 1);
}

// The distance left is the square of the time left: at 20 percent 0.8 x 0.8 x 100 = 64, at 50
// percent 25. At 99 percent only 0.01 is left, yet 1 is expected: the end value waits for the full
// time.
TEST_F(AnimateurTest, ValuesFollowTheClockAndLandOnTheEnd)
{
    animateur.Options.AnimationType = atLeft;
    animateur.Options.SquareMode = smMinus;
    ASSERT_TRUE(animateur.animate(100, 0));
    std::vector<int> gauches;
    // These steps add up to 499 ms, one short of the end.
    for (int ms : {0, 100, 150, 100, 100, 49}) {
        avance(ms);
        gauches.push_back(cible->x());
    }
    // 0, 20, 50, 70, 90 and 99 percent of 500 ms: fast at first, slow at the end.
    EXPECT_EQ(gauches, (std::vector<int>{100, 64, 25, 9, 1, 1}));
    EXPECT_EQ(fins, 0);
    avance(1);
    EXPECT_EQ(cible->x(), 0);
    EXPECT_EQ(cible->y(), 50);
    EXPECT_EQ(fins, 1);
}

TEST_F(AnimateurTest, ASecondAnimationIsRefusedWhileOneRuns)
{
    animateur.Options.AnimationType = atHeight;
    ASSERT_TRUE(animateur.animate(60, 200));
    // The refused call must not disturb the running one, whose height still ends at 200 and not
    // 10.
    EXPECT_FALSE(animateur.animate(60, 10));
    animateur.Options.AnimationType = atWidth; // the running animation kept its own copy
    // 100 ms past the end: the height must stop at 200 all the same.
    avance(600);
    EXPECT_EQ(cible->height(), 200);
    EXPECT_EQ(cible->width(), 80);
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(animateur.CanAnimate());
    EXPECT_TRUE(animateur.animate(200, 10));
}

TEST_F(AnimateurTest, TheFinishEventMayStartTheNextAnimation)
{
    animateur.Options.AnimationTime = 0;
    animateur.OnFinishAnimation = [this](QObject*) {
        // The animator must already be free when it raises the event, or this call would be
        // refused. The count stops the chain after the second animation.
        if (++fins == 1) {
            EXPECT_TRUE(animateur.animate(140, 20));
        }
    };
    ASSERT_TRUE(animateur.animate(80, 140));
    // One pass for each of the two animations.
    avance(0);
    avance(0);
    EXPECT_EQ(fins, 2);
    EXPECT_EQ(cible->width(), 20);
}

TEST_F(AnimateurTest, ADestroyedTargetIsNeverTouched)
{
    ASSERT_TRUE(animateur.animate(80, 300));
    avance(100);
    // Destroyed 100 ms into a 500 ms run.
    cible.reset();
    avance(100);
    avance(400);
    // The run still ends with its one event, and the animator is free again.
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(animateur.CanAnimate());
}

TEST_F(AnimateurTest, ADestroyedAnimatorTakesNoFurtherStep)
{
    // A separate animator, so that it can be destroyed halfway through its run.
    auto local = std::make_unique<TSpkAnimator>(&horloge);
    local->Options.Target = cible.get();
    local->OnFinishAnimation = [this](QObject*) { ++fins; };
    ASSERT_TRUE(local->animate(80, 300));
    avance(250);
    // The width at the moment of destruction; a step coming later would change it.
    const int largeur = cible->width();
    EXPECT_GT(largeur, 80);
    local.reset();
    avance(500);
    EXPECT_EQ(cible->width(), largeur);
    // Destruction cuts the run short without a finish event.
    EXPECT_EQ(fins, 0);
}
