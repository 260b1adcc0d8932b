// Qt's own texts and the default locale follow the language applied last.
#include <QCoreApplication>
#include <QDate>
#include <gtest/gtest.h>

#include "controls/shell/langue_qt.h"
#include "tests/support/gui_app.h"

namespace {

QString annuler() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

} // namespace

TEST(LangueQt, EachCallReplacesTheLanguageOfQtsTextsAndDates)
{
    zr8::test::guiApp();
    ASSERT_TRUE(zr8::AppliqueLangueQt(QLocale(QLocale::French, QLocale::France)));
    EXPECT_EQ(annuler(), "Annuler");
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat), "05/03/2024");

    // English: Qt's own texts again, not the French translation left behind.
    zr8::AppliqueLangueQt(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(annuler(), "Cancel");
    EXPECT_EQ(QLocale().language(), QLocale::English);

    ASSERT_TRUE(zr8::AppliqueLangueQt(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(annuler(), "Abbrechen");
    QLocale::setDefault(QLocale::c());
}
