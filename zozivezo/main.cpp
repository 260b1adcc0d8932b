// The settings program zozivezo.
#include <QApplication>

#include "libs/store/racine_programme.h"
#include "platform/qt/arguments_qt.h"
#include "zozivezo/entree.h"
#include "zozivezo/skin/service_messages_skin.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Boxes on screen, unless the run asks for them on the console.
    ServiceMessagesSkin boites;
    if (!zr8::messagesOnConsole())
        zr8::setMessageService(&boites);
    const int statut = VerifieRacineProgramme("zozivezo") ? WinMain(zr8::argumentsProgramme()) : 1;
    zr8::setMessageService(nullptr);
    return statut;
}
