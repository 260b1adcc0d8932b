// The bottom band of the settings window: an empty memo says what it holds, and the
// data-modified picture sits in the button bar under the archive button.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "tests/support/gui_app.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/window/bande_messages.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"

namespace {

// The band, 900 × 80, in a window of its own.
struct Bande {
    Bande()
    {
        fenetre.resize(900, 80);
        bande = new BandeMessages(&fenetre);
        bande->resize(900, 80);
    }
    QApplication& application = zr8::test::guiApp(); // before any widget
    QWidget fenetre;
    BandeMessages* bande;
};

} // namespace

TEST(BandeMessages, EmptyMemosSayWhatTheyHoldAndTheModifiedPictureSitsInTheBar)
{
    Bande b;
    BandeMessages* bande = b.bande;
    bande->ImageDataStatus->show();
    b.fenetre.show();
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

// Each memo button shows its memo over the whole memo area (not at the size it was made with),
// and draws itself selected; the buttons stand in two even columns within the band.
TEST(BandeMessages, EachMemoButtonShowsItsMemoFillingTheBand)
{
    Bande b;
    BandeMessages* bande = b.bande;
    b.fenetre.show();
    QApplication::processEvents();
    const auto place = [bande](const QWidget* memo) { return QRect(memo->mapTo(bande, QPoint(0, 0)), memo->size()); };
    const QRect zone = place(bande->MemoMessages);
    EXPECT_EQ(zone, QRect(bande->PanelBoutons->geometry().right() + 1, 0, 900 - bande->PanelBoutons->width(), 80));
    const struct {
        const char* nom;
        TQJBouton* bouton;
        QPlainTextEdit* memo;
    } cas[] = {{"Historique", bande->ButtonHistorique, bande->MemoJournal},
               {"Alarmes", bande->ButtonAlarmes, bande->MemoAlarmes},
               {"Messages", bande->ButtonMessages, bande->MemoMessages}};
    for (const auto& c : cas) {
        c.bouton->OnClick(c.bouton);
        QApplication::processEvents();
        for (QPlainTextEdit* m : {bande->MemoMessages, bande->MemoAlarmes, bande->MemoJournal})
            EXPECT_EQ(m->isVisible(), m == c.memo) << c.nom;
        EXPECT_EQ(place(c.memo), zone) << c.nom;
        EXPECT_EQ(c.bouton->property("Tag").toInt(), 1) << c.nom;
    }
    const QRect archive = bande->BoutonArchiver->geometry();
    for (TQJBouton* b : {bande->ButtonMessages, bande->ButtonAlarmes, bande->ButtonHistorique}) {
        EXPECT_EQ(b->size(), archive.size()) << b->Caption().toStdString();
        EXPECT_EQ(b->x(), bande->ButtonMessages->x());
        EXPECT_TRUE(bande->PanelBoutons->rect().contains(b->geometry()));
    }
    EXPECT_EQ(archive.top(), bande->ButtonMessages->y());
}

// The journal is written in UTF-8 and shown as written; a line an earlier version wrote in
// Windows-1252 before it is shown right too.
TEST(BandeMessages, TheJournalShowsItsOldAndNewLinesWithTheirAccents)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    const std::string nomAvant = Etat().NomProgramme;
    Etat().NomProgramme = "zozivezo";
    zr8::test::writeFile(dossier / "zozivezo.log", "17/12/2026 10:00:00 Echec red\xE9marrage cam\xE9ra\n");
    EcritJournal(zr8::ansi("Echec redémarrage caméra"));
    EXPECT_NE(zr8::test::readFile(dossier / "zozivezo.log").find(" Echec red\xC3\xA9marrage cam\xC3\xA9ra\n"), std::string::npos);

    Bande b;
    b.bande->ChargeJournal();
    const QStringList lignes = b.bande->MemoJournal->toPlainText().split('\n', Qt::SkipEmptyParts);
    Etat().NomProgramme = nomAvant;
    ASSERT_EQ(lignes.size(), 2);
    for (const QString& ligne : lignes)
        EXPECT_TRUE(ligne.endsWith(QString::fromUtf8("Echec redémarrage caméra"))) << ligne.toStdString();
}
