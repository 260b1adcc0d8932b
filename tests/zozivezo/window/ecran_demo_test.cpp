// Every page of the settings program on the demo configuration, as a new user sees it on a
// 1280 × 800 screen (no tree label cut either) and in a 1100 × 800 window: no stray caption, no
// cut text, no misplaced control, readable texts.
#include <gtest/gtest.h>

#include "pages_verifiees.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/programme_demo.h"

namespace {

// The demo program in a window of `taille`: every page, then the whole tree expanded. With
// `arbreEntier`, no tree label may be cut; in a narrower window the tree gives way to the pages and
// a cut label must show whole on hover.
void verifieToutesLesPages(QSize taille, bool arbreEntier)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    PagesVerifiees verifiees;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        f.resize(taille);
        verifiees = VerifiePages(f, arbreEntier);
    }));
    EXPECT_GT(verifiees.pages, 20u);
    EXPECT_TRUE(verifiees.defauts.empty()) << verifiees.defauts.size() << " defects:\n" << Liste(verifiees.defauts);
}

} // namespace

TEST(EcranDemo, EveryPageOfTheTreeShowsNoVisibleDefect)
{
    for (const auto& [taille, arbreEntier] : {std::pair{QSize(1280, 800), true}, std::pair{QSize(1100, 800), false}}) {
        SCOPED_TRACE(std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
        verifieToutesLesPages(taille, arbreEntier);
    }
}
