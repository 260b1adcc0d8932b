/*
 * Sets the program's default locale and swaps the one Qt translator, which a static pointer keeps
 * alive between calls.
 */
#include "controls/shell/langue_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zr8 {

bool AppliqueLangueQt(const QLocale& langue)
{
    static std::unique_ptr<QTranslator> installee;
    QLocale::setDefault(langue);
    // Removed from the application first, since the assignment below destroys it.
    if (installee)
        QCoreApplication::removeTranslator(installee.get());
    installee = std::make_unique<QTranslator>();
    if (installee->load(langue, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(installee.get()))
        return true;
    installee.reset();
    return false;
}

} // namespace zr8
