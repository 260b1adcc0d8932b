// The viewer Visualisateur.

#include "controls/shell/service_messages_qt.h"
#include "libs/store/racine_programme.h"
#include "platform/qt/arguments_qt.h"
#include "platform/qt/fil_principal_qt.h"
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
    const int statut = VerifieRacineProgramme("Visualisateur") ? WinMain(zr8::argumentsProgramme()) : 1;
    zr8::setMessageService(nullptr);
    return statut;
}
