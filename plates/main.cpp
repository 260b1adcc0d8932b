// The known-plates editor ZR8_ReglagePlaques.
#include <QApplication>

#include "plates/entree_plaques.h"
#include "controls/shell/service_messages_qt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ServiceMessagesQt boites;
    zr8::setMessageService(&boites);
    const int statut = WinMain();
    zr8::setMessageService(nullptr);
    return statut;
}
