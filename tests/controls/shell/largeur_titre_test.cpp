// A box is as wide as its title needs in the window manager's bar (bold, beside the bar's
// buttons), however short its text: no title is cut, nor the program's name that Qt adds after it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/shell/service_messages_qt.h"
#include "platform/message_service.h"
#include "tests/support/gui_app.h"

namespace {

struct BoiteVue {
    int largeur = 0;
    QFont gras;
};

// Shows a box titled `titre` (Windows-1252) and notes its width and its title font.
BoiteVue montre(const char* titre)
{
    ServiceMessagesQt service;
    BoiteVue vue;
    QTimer lecture;
    lecture.setSingleShot(true);
    QObject::connect(&lecture, &QTimer::timeout, [&] {
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (auto* boite = qobject_cast<QMessageBox*>(fenetre); boite && boite->isVisible()) {
                vue.gras = boite->font();
                vue.gras.setBold(true);
                vue.largeur = boite->width();
                boite->reject();
            }
    });
    lecture.start(200);
    service.affiche({"Fait", titre, zr8::BoiteOk});
    return vue;
}

// The bar's icon and three buttons take at least 100 pixels beside the title.
int Besoin(const BoiteVue& vue, const QString& titreAffiche)
{
    return QFontMetrics(vue.gras).horizontalAdvance(titreAffiche) + 100;
}

} // namespace

TEST(LargeurTitre, TheBoxIsWideEnoughForItsWholeTitle)
{
    zr8::test::guiApp();
    for (const char* titre : {"Sauvegarde", "quelvoZR8", "Restauration de la configuration",
                              "Les modifications ont \xE9t\xE9 enregistr\xE9""es dans le fichier de sauvegarde"}) {
        SCOPED_TRACE(titre);
        const BoiteVue vue = montre(titre);
        ASSERT_GT(vue.largeur, 0) << "the box was shown";
        EXPECT_GE(vue.largeur, Besoin(vue, QString::fromLatin1(titre)));
    }
}

// The plates editor names itself "ZR8 Réglages Plaques": its boxes' bars read the title, a dash
// and that name.
TEST(LargeurTitre, TheProgramsDisplayNameAfterTheTitleFitsToo)
{
    zr8::test::guiApp();
    const QString nomAvant = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QString::fromUtf8("ZR8 Réglages Plaques"));
    const BoiteVue vue = montre("Gestion des plaques d'immatriculation");
    QApplication::setApplicationDisplayName(nomAvant);
    ASSERT_GT(vue.largeur, 0) << "the box was shown";
    EXPECT_GE(vue.largeur, Besoin(vue, QString::fromUtf8("Gestion des plaques d'immatriculation — ZR8 Réglages Plaques")));
}
