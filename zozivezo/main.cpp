// The settings program zozivezo.
#include <QApplication>

#include "platform/qt/texte_qt.h"
#include "zozivezo/entree.h"
#include "zozivezo/skin/service_messages_skin.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ServiceMessagesSkin boites;
    zr8::setMessageService(&boites);
    // The parameters without the options the application object has taken, as the programs'
    // texts are kept (Windows-1252).
    std::vector<std::string> arguments;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i)
        arguments.push_back(zr8::depuisQString(liste[i]));
    const int statut = WinMain(arguments);
    zr8::setMessageService(nullptr);
    return statut;
}
