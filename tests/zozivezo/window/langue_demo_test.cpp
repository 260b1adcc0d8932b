// The settings program on the demo: the texts it composes itself (the camera's channel, the
// preview's placeholder) follow a change of language made while a camera page is open.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "platform/cp1252.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/placeholders_apercu.h"

namespace {

// What the open camera page shows: its channel and its preview's picture. Read without letting
// the events run, so that no picture of the preview comes between two reads.
struct PageCamera {
    QString voie;
    QImage apercu;
};

PageCamera lit(TFormReglage& f)
{
    auto* page = dynamic_cast<TFormCamera*>(f.Hote->FicheCourante());
    if (!page)
        return {};
    const QLabel* image = ImageApercuCible();
    return {page->EditLibelleVoie->text(), image ? image->pixmap().toImage() : QImage()};
}

// CAM1's camera page.
void ouvreCam1(TFormReglage& f)
{
    f.RafraichitArbre("CAMERA", Tables().ParametresCameras[0].Id(), "SETUP");
    QApplication::processEvents();
}

} // namespace

// A camera page open in French, then the Language menu's English and German: the channel's text
// and the preview's "no picture" placeholder follow each change.
TEST(LangueDemo, TheChannelAndThePreviewsPlaceholderFollowAChangeOfLanguage)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    struct Changement {
        int langue;
        QString voie;
        std::string sansImage;
        PageCamera apres, redessinee;
    };
    Changement changements[] = {{2, "Channel 001", "No picture", {}, {}}, {3, "Kanal 001", "Kein Bild", {}, {}}};
    PageCamera francais;
    std::vector<std::string> sansImage;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        ouvreCam1(f);
        AfficheApercuSansImage();
        francais = lit(f);
        for (Changement& c : changements) {
            f.MenuLangClick(c.langue);
            c.apres = lit(f);
            sansImage.push_back(Message(66, "Pas d'image"));
            AfficheApercuSansImage();
            c.redessinee = lit(f);
        }
    }));
    EXPECT_EQ(francais.voie, "Voie 001");
    ASSERT_FALSE(francais.apercu.isNull());
    ASSERT_EQ(sansImage.size(), 2u);
    QImage precedente = francais.apercu;
    for (std::size_t i = 0; i < 2; ++i) {
        const Changement& c = changements[i];
        SCOPED_TRACE(c.langue);
        EXPECT_EQ(c.apres.voie, c.voie);
        EXPECT_EQ(sansImage[i], c.sansImage);
        EXPECT_NE(c.apres.apercu, precedente) << "the placeholder is drawn again in the new language";
        EXPECT_EQ(c.apres.apercu, c.redessinee.apercu) << "as the preview draws it in that language";
        precedente = c.apres.apercu;
    }
}

// A line said in French, then English and back to French: the messages pane says it in each.
TEST(LangueDemo, TheMessagesPaneLinesFollowAChangeOfLanguage)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    QStringList lignes;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        QApplication::processEvents(); // the lines said at the start reach the pane
        f.MemoMessages->clear();
        AfficheMessage(MessageSansReponse() + " : CAM1 (10.0.0.9)", "ConnecteCamera", 0, false);
        AfficheMessage("Journal : rien", "Test", 0, false);
        QApplication::processEvents();
        for (int langue : {2, 1}) {
            f.MenuLangClick(langue);
            lignes.append(f.MemoMessages->toPlainText());
        }
    }));
    EXPECT_EQ(lignes, (QStringList{"The camera does not answer : CAM1 (10.0.0.9)\nJournal : rien",
                                   QString::fromUtf8("La caméra ne répond pas : CAM1 (10.0.0.9)\nJournal : rien")}));
}
