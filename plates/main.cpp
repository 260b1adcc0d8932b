// The known-plates editor ZR8_ReglagePlaques.
#include <QApplication>

#include "plates/entree_plaques.h"
#include "controls/shell/langue_qt.h"
#include "controls/shell/service_messages_qt.h"
#include "libs/store/racine_programme.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The editor speaks French: so do Qt's own texts (edit menus) and its dates.
    zr8::AppliqueLangueQt(QLocale(QLocale::French, QLocale::France));
    // Boxes on screen, unless the run asks for them on the console.
    ServiceMessagesQt boites;
    if (!zr8::messagesOnConsole())
        zr8::setMessageService(&boites);
    const int statut = VerifieRacineProgramme("ZR8_ReglagePlaques") ? WinMain() : 1;
    zr8::setMessageService(nullptr);
    return statut;
}
