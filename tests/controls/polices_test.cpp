// The Windows family names the forms and look files ask for measure as the one bundled family,
// though this machine also has Arial-compatible (Liberation, Nimbus) faces that fontconfig
// would pick.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "tests/support/gui_app.h"

TEST(Polices, WindowsFamiliesResolveToTheBundledFamilyAndKeepTheirName)
{
    zr8::test::guiApp();
    const struct {
        const char* demandee;
        const char* obtenue;
    } cas[] = {{"Arial", "DejaVu Sans"},           {"Tahoma", "DejaVu Sans"},     {"Segoe UI", "DejaVu Sans"},
               {"MS Sans Serif", "DejaVu Sans"},   {"Helvetica", "DejaVu Sans"},  {"Verdana", "DejaVu Sans"},
               {"Courier New", "DejaVu Sans Mono"}, {"Times New Roman", "DejaVu Serif"}};
    const QString texte = QStringLiteral("Planning d'enregistrement");
    for (const auto& c : cas) {
        const QFont police(c.demandee, 9);
        EXPECT_EQ(QFontInfo(police).family(), c.obtenue) << c.demandee;
        EXPECT_EQ(police.family(), c.demandee) << "the name asked for is kept";
        EXPECT_EQ(QFontMetrics(police).horizontalAdvance(texte), QFontMetrics(QFont(c.obtenue, 9)).horizontalAdvance(texte))
            << c.demandee;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
}
