// The boxes and a stop request: the Qt box open closes as cancelled and the later ones are
// answered at once; the console answers a box's cancel, or its last button where it has none.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/fermeture_signal.h"
#include "controls/shell/service_messages_qt.h"
#include "platform/message_service.h"
#include "tests/support/gui_app.h"

namespace {

// The message boxes shown now.
int BoitesVisibles()
{
    int n = 0;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        n += qobject_cast<QMessageBox*>(fenetre) && fenetre->isVisible();
    return n;
}

TEST(BoitesArret, AStopClosesTheOpenBoxAsCancelledAndAnswersTheNextAtOnce)
{
    zr8::test::guiApp();
    ServiceMessagesQt service;
    int ouvertes = 0;
    QTimer arret;
    arret.setSingleShot(true);
    QObject::connect(&arret, &QTimer::timeout, [&] {
        ouvertes = BoitesVisibles();
        FermeBoitesSurArret();
    });
    arret.start(200);
    EXPECT_EQ(service.affiche({"Lancer le programme de r\xE9glages ?", "quelvoZR8", zr8::BoiteOuiNon}),
              zr8::ReponseAnnuler);
    EXPECT_EQ(ouvertes, 1) << "the box was open when the stop came";

    // Later boxes are not shown: were one shown, this timer would close it and count it.
    int montrees = 0;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        montrees += BoitesVisibles();
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (auto* boite = qobject_cast<QMessageBox*>(fenetre); boite && boite->isVisible())
                boite->reject();
    });
    for (const int style : {int(zr8::BoiteOk), int(zr8::BoiteOuiNon), int(zr8::BoiteOkAnnuler)}) {
        garde.start(500);
        EXPECT_EQ(service.affiche({"Texte", "T", style}), style == zr8::BoiteOk ? zr8::ReponseOk : zr8::ReponseAnnuler);
    }
    zr8::arreteBoites(false);
    EXPECT_EQ(montrees, 0) << "no box shown after the stop";
}

TEST(BoitesArret, TheConsoleAnswersTheCancelOrTheLastButton)
{
    zr8::setMessageService(nullptr);
    const std::pair<int, int> cas[] = {
        {zr8::BoiteOk, zr8::ReponseOk},
        {zr8::BoiteOkAnnuler, zr8::ReponseAnnuler},
        {2, zr8::ReponseIgnorer},
        {zr8::BoiteOuiNonAnnuler, zr8::ReponseAnnuler},
        {zr8::BoiteOuiNon | zr8::BoiteIconeQuestion, zr8::ReponseNon},
        {5, zr8::ReponseAnnuler},
    };
    for (const auto& [style, reponse] : cas)
        EXPECT_EQ(zr8::messageService().affiche({"Texte", "T", style}), reponse) << style;
}

} // namespace
