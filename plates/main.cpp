// The known-plates editor ZR8_ReglagePlaques.
#include <QApplication>

#include "plates/entree_plaques.h"
#include "controls/shell/langue_qt.h"
#include "controls/shell/service_messages_qt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The editor speaks French: so do Qt's own texts (edit menus) and its dates.
    zr8::AppliqueLangueQt(QLocale(QLocale::French, QLocale::France));
    ServiceMessagesQt boites;
    zr8::setMessageService(&boites);
    const int statut = WinMain();
    zr8::setMessageService(nullptr);
    return statut;
}
