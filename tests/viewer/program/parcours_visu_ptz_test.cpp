// The PTZ panel as a user opens it on a desktop: from the "P" label of the PTZ camera's pane
// title bar, the panel shows all its groups at once, its frame on the screen; "Zoom +" and a
// "Centrage" arrow are clicked without resizing anything, and the recorder stand-in receives
// their commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <filesystem>

#include "platform/fichier_octets.h"
#include "support/attente.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/shell/voies/cmd_ptz.h"
#include "parcours_visu.h"

namespace fs = std::filesystem;
using parcours_visu::Visu;

namespace {

TCmdPtz* PanneauPtz()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TCmdPtz*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// The panel's groups lie whole inside it, and its frame, once the window manager has given it
// one, on the screen with its title bar.
bool PanneauEntier()
{
    TCmdPtz* p = PanneauPtz();
    if (!p || !p->screen() || p->frameGeometry().top() >= p->geometry().top() ||
        !p->screen()->availableGeometry().contains(p->frameGeometry()))
        return false;
    for (const QGroupBox* g : {p->GroupBox1, p->GroupBox2, p->GroupBox3, p->GroupePreset})
        if (!g->isVisible() || !p->rect().contains(g->geometry()))
            return false;
    return true;
}

bool JournalContient(const fs::path& journal, const std::string& mot)
{
    return zr8::readFileBytes(journal).value_or("").find(mot) != std::string::npos;
}

TEST(ParcoursVisu, ThePtzPanelOpensWholeAndZoomsAndCentres)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    const fs::path journal = p.Racine() / "recorder.log";
    visu.Lance([&] {
        ASSERT_TRUE(visu.VoiesAnimees(16, "pictures in the 16 live panes"));
        // Only the PTZ camera's title bar shows the label.
        ASSERT_TRUE(p.Clique("P"));
        ASSERT_TRUE(p.Attend(PanneauEntier, "the PTZ panel whole on the screen, all its groups in sight", 10000));
        QSize taille;
        p.SurProgramme([&] { taille = PanneauPtz()->size(); });
        ASSERT_TRUE(p.Clique("Zoom +"));
        EXPECT_TRUE(p.Attend([&] { return JournalContient(journal, "ZOO;CAM5;P;"); }, "the zoom step sent", 10000));
        ASSERT_TRUE(p.Clique("\u2191", "Centrage"));
        EXPECT_TRUE(p.Attend([&] { return JournalContient(journal, "PTZ;CAM5;X="); }, "the centring sent", 10000));
        p.SurProgramme([&] {
            EXPECT_EQ(PanneauPtz()->size(), taille) << "the panel kept its size";
        });
    });
}

} // namespace
