#pragma once
// The program's locale (dates, day and month names, first day of the week) follows the language
// of the loaded text table: text 1 of each column names its language in that language
// ("Français", "English", ...).
#include <QLocale>
#include <string>

// The locale whose language calls itself `nom`; French when none does (the shipped table's).
QLocale LocaleDeLangue(const std::string& nom);
// Makes the locale of the loaded table's language the program's default, and Qt's own texts
// (file dialogs, edit menus) that language's.
void AppliqueLocaleLangue();
