/*
 * Turns the language name held in text 1 of the loaded table into a Qt locale and applies it, so
 * the table must be loaded first.
 */
#include "viewer/base/langue_locale.h"

#include "controls/shell/langue_qt.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/langues.h"

QLocale LocaleDeLangue(const std::string& nom)
{
    const QString cherche = zr8::versQString(nom).trimmed();
    for (const QLocale& locale :
         cherche.isEmpty() ? QList<QLocale>{}
                           : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        if (locale.language() != QLocale::C &&
            locale.nativeLanguageName().compare(cherche, Qt::CaseInsensitive) == 0)
            return QLocale(locale.language());
    return QLocale(QLocale::French, QLocale::France);
}

void AppliqueLocaleLangue()
{
    std::string nom;
    // Without a table the name stays empty, which leads to French.
    TexteLangue(1, nom);
    zr8::AppliqueLangueQt(LocaleDeLangue(nom));
}
