// A box is as wide as its title needs in the window manager's bar (bold, beside the bar's
// buttons), however short its text: no title is cut.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/shell/service_messages_qt.h"
#include "platform/message_service.h"
#include "tests/support/gui_app.h"

TEST(LargeurTitre, TheBoxIsWideEnoughForItsWholeTitle)
{
    zr8::test::guiApp();
    ServiceMessagesQt service;
    for (const char* titre : {"Sauvegarde", "quelvoZR8", "Restauration de la configuration",
                              "Les modifications ont \xE9t\xE9 enregistr\xE9""es dans le fichier de sauvegarde"}) {
        SCOPED_TRACE(titre);
        int largeur = 0;
        int besoin = 0;
        QTimer lecture;
        lecture.setSingleShot(true);
        QObject::connect(&lecture, &QTimer::timeout, [&] {
            for (QWidget* fenetre : QApplication::topLevelWidgets())
                if (auto* boite = qobject_cast<QMessageBox*>(fenetre); boite && boite->isVisible()) {
                    QFont gras = boite->font();
                    gras.setBold(true);
                    // The bar's icon and three buttons take at least 100 pixels beside the title.
                    besoin = QFontMetrics(gras).horizontalAdvance(boite->windowTitle()) + 100;
                    largeur = boite->width();
                    boite->reject();
                }
        });
        lecture.start(200);
        service.affiche({"Fait", titre, zr8::BoiteOk});
        ASSERT_GT(besoin, 100) << "the box was shown";
        EXPECT_GE(largeur, besoin);
    }
}
