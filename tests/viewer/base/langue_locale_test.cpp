// The program's locale from the language named by text 1 of the table.
#include <gtest/gtest.h>

#include <filesystem>

#include "viewer/base/langue_locale.h"
#include "viewer/base/langues.h"

namespace fs = std::filesystem;

TEST(LangueLocale, TheLanguageNamedInItsOwnLanguageElseFrench)
{
    // The first name is split in two literals because the "a" after \xE7 would be read as another
    // hexadecimal digit. Case and outer blanks do not matter; an empty or unknown name gives
    // French.
    const std::pair<std::string, QLocale::Language> cas[] = {
        {"Fran\xE7" "ais", QLocale::French}, {"English", QLocale::English}, {"deutsch", QLocale::German},
        {" Espa\xF1ol ", QLocale::Spanish}, {"", QLocale::French}, {"Texte 1", QLocale::French}};
    for (const auto& [nom, langue] : cas)
        EXPECT_EQ(LocaleDeLangue(nom).language(), langue) << nom;
}

TEST(LangueLocale, TheShippedTableGivesFrenchDatesAndWeeksFromMonday)
{
    // The table comes first, since the locale is chosen from its text 1.
    ChargeLangues(0, fs::path(ZR8_SOURCE_DIR) / "viewer/base");
    AppliqueLocaleLangue();
    const QLocale locale;
    EXPECT_EQ(locale.language(), QLocale::French);
    EXPECT_EQ(locale.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(locale.monthName(3), "mars");
    // Qt numbers the days from Monday as 1, so 7 is Sunday.
    EXPECT_EQ(locale.dayName(7, QLocale::ShortFormat), "dim.");
    // The default locale belongs to the whole process; later tests must not inherit French.
    QLocale::setDefault(QLocale::c());
}
