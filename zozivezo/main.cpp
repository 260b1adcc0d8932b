// The settings program zozivezo.
#include <QApplication>

#include "platform/qt/arguments_qt.h"
#include "zozivezo/entree.h"
#include "zozivezo/skin/service_messages_skin.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ServiceMessagesSkin boites;
    zr8::setMessageService(&boites);
    const int statut = WinMain(zr8::argumentsProgramme());
    zr8::setMessageService(nullptr);
    return statut;
}
