// The bottom band of the settings window: an empty memo says what it holds, and the
// data-modified picture sits in the button bar under the archive button.
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "controls/qjv_bouton.h"
#include "tests/support/gui_app.h"
#include "zozivezo/window/bande_messages.h"

TEST(BandeMessages, EmptyMemosSayWhatTheyHoldAndTheModifiedPictureSitsInTheBar)
{
    zr8::test::guiApp();
    QWidget fenetre;
    fenetre.resize(900, 80);
    auto* bande = new BandeMessages(&fenetre);
    bande->resize(900, 80);
    bande->ImageDataStatus->show();
    fenetre.show();
    for (const auto& [memo, texte] : {std::pair{bande->MemoMessages, "Aucun message"}, std::pair{bande->MemoAlarmes, "Aucune alarme"},
                                      std::pair{bande->MemoJournal, "Journal vide"}})
        EXPECT_EQ(memo->placeholderText().toStdString(), texte);
    EXPECT_EQ(bande->ImageDataStatus->parentWidget(), bande->PanelBoutons);
    const QRect image = bande->ImageDataStatus->geometry();
    const QRect archive = bande->BoutonArchiver->geometry();
    EXPECT_TRUE(bande->PanelBoutons->rect().contains(image));
    EXPECT_GE(image.top(), archive.bottom()) << "under the archive button";
    EXPECT_EQ(image.left(), archive.left());
}
