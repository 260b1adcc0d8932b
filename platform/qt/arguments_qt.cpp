/*
 * Converts Qt's argument list to the programs' own text form, skipping entry 0, the program's
 * name; the application object must exist first.
 */
#include "platform/qt/arguments_qt.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/qt/texte_qt.h"

namespace zr8 {

std::vector<std::string> argumentsProgramme()
{
    std::vector<std::string> arguments;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i)
        arguments.push_back(depuisQString(liste[i]));
    return arguments;
}

} // namespace zr8
