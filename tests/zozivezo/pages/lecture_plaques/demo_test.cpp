// The settings program on the demo configuration with a plate engine, as a new user would try
// it: CAM1's "Lecture de Plaque" shows the live picture of an MJPEG camera played by ffmpeg,
// ticking "Réduire l'image analysée" shows the red picker over it, and "Lire une plaque" answers
// from the stand-in engine the program started, leaving a JPEG of the zone in the work folder.
#include <QCoreApplication>
#include <fstream>
#include <gtest/gtest.h>

#include "libs/codec/photo_jpeg.h"
#include "platform/fichier_octets.h"
#include "platform/folders.h"
#include "tests/support/attente_qt.h"
#include "tests/support/programme_demo.h"
#include "tests/support/http/serveur_local.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "libs/store/tables/recherche.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

using namespace zr8::test;

TEST(LecturePlaquesDemo, TheLivePictureThePickerAndAReadingFromTheStandIn)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg);
    const uint16_t portMoteur = PortLibre();
    ProgrammeDemo demo(OptionsDemo{.PortPlaques = int32_t(portMoteur) - DecalagePortPlaques});
    ASSERT_TRUE(demo.Ecrite());
    // The engine gets its usual 10 s to start before the client connects.
    const uint16_t portCamera = PortLibre();
    Programme camera(*ffmpeg, ArgumentsFfmpegMjpeg("640x480", 10, true,
                                                   "http://127.0.0.1:" + std::to_string(portCamera) + "/video.mjpg"));
    ASSERT_TRUE(AttendEcoute(portCamera));

    bool fait = false;
    ASSERT_TRUE(demo.Lance([&](TFormReglage& f) {
        ParametresCamera& cam1 = Tables().ParametresCameras[std::size_t(ChercheCamera(1))];
        cam1.FixePortHttp(portCamera);
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "1", "LEC_PLAQUE"));
        auto* page = dynamic_cast<TFormPlaques*>(f.Hote->FicheCourante());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(attend([page] { return page->LargeurImage > 0 && !page->Image->pixmap().isNull(); }, 20000))
            << "the live picture arrives";
        EXPECT_EQ(page->LargeurImage, 640);
        EXPECT_EQ(page->HauteurImage, 480);
        page->ComboTailleReductionX->setCurrentIndex(3);
        page->ComboTailleReductionY->setCurrentIndex(2);
        page->cbReduction->click();
        SelecteurZone* rouge = SelecteurZone::De(CouleurZone::Rouge);
        ASSERT_NE(rouge, nullptr);
        EXPECT_TRUE(rouge->isVisible());
        EXPECT_EQ(rouge->size(), QSize(160, 180)) << "1/3 and 1/2 of the picture panel";
        EXPECT_EQ(rouge->pos(), page->PanelImage->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(attend([] { return Plaques().ThreadPlaques && Plaques().ThreadPlaques->Connecte(); }, 25000))
            << "the program started the engine and its client";
        demo.Boites.shown.clear();
        page->BoutonLirePlaqueClick();
        ASSERT_EQ(demo.Boites.shown.size(), 1u);
        EXPECT_EQ(demo.Boites.shown[0].texte, "Plaque non lue");
        const auto travail = zr8::workFolder();
        ASSERT_TRUE(travail);
        const auto octets = zr8::readFileBytes(*travail / "tmp.jpg");
        ASSERT_TRUE(octets);
        const auto jpeg = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size());
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(jpeg->largeur, 213);
        EXPECT_EQ(jpeg->hauteur, 240);
        // Saved, so that the window closes without a question.
        page->ButtonOkClick();
        EXPECT_FALSE(page->DonneesModifiees);
        fait = true;
        // The window closes without the stop sequence, which would end the engine.
        ArreteMoteurPlaques();
    }));
    EXPECT_TRUE(fait);
}

} // namespace
