// The viewer Visualisateur.

#include "controls/shell/service_messages_qt.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "viewer/entree_visu.h"
#include "viewer/shell/application_visu.h"

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    // Questions, refusals and errors on screen, unless the run asks for them on the console.
    ServiceMessagesQt boites;
    if (!zr8::messagesOnConsole())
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
