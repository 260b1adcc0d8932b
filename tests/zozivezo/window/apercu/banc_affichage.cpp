/*
 * Builds a one-camera preview in slot 0 that a test can paint by hand. Setup places raw pointers
 * to the fixture's own objects in the program-wide tables, and teardown withdraws them before
 * freeing the objects. In between, the two picture helpers fill the analysis object's buffers
 * under the camera lock, ready for the paint to take.
 */
#include "banc_affichage.h"

#include "libs/codec/entete_bmp.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/tampons_analyse.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

std::vector<uint8_t> ImageBmp(int largeur, int hauteur, int graine)
{
    std::vector<uint8_t> image(size_t(TailleEnteteBmp + largeur * hauteur * 3));
    EcritEnteteBmp(image.data(), hauteur, largeur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            // Rows are stored bottom-up and packed without padding: in a 4 x 3 picture, pixel (0,
            // 0) starts 2 * 4 * 3 = 24 bytes after the header.
            uint8_t* p = image.data() + TailleEnteteBmp + ((hauteur - 1 - y) * largeur + x) * 3;
            p[0] = uint8_t(x + graine);
            p[1] = uint8_t(y + graine);
            p[2] = uint8_t(x + y + graine);
        }
    return image;
}

void BancAffichage::SetUp()
{
    zr8::setClock(&horloge);
    CreeSemaphores();
    ParametresAcquisition p{};
    apercu = std::make_unique<TH_RecupVideo>(true, &p, 0);
    Moteur().ThreadsRecupVideo[0] = apercu.get();
    Moteur().NombreThreadsRecupVideo = 1;
    apercu->Inactif = 0;
    apercu->EnDefaut = 0;
    analyse = std::make_unique<TH_analyse>(true, 1, 0, 0, ReglagesBoucleAnalyse{}, true);
    ThreadsAnalyse().ThreadsAnalyse[0] = analyse.get();
    affichage = std::make_unique<TH_AffichageReglage>(true);
    affichage->AffichageActif = 1;
    Etat().IndexVoieApercu = 0;
    Etat().Reglages.PingAvantConnexion = 0;
    Etat().Reglages.EtatPing = 0;
    // The measure is global, so samples from an earlier test would otherwise count in this one.
    MesureDebit() = {};
}

void BancAffichage::TearDown()
{
    // The drawing may be a member of the derived fixture, which dies after this call.
    InstalleDessinApercu(nullptr);
    ThreadsAnalyse().ThreadsAnalyse[0] = nullptr;
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;
    Etat().IndexVoieApercu = -1;
    affichage.reset();
    analyse.reset();
    apercu.reset();
    zr8::setClock(nullptr);
}

void BancAffichage::PoseImageDirecte(const std::vector<uint8_t>& image, int largeur, int hauteur)
{
    VerrouCamera verrou(0);
    // A failed copy returns here, before the ready byte is set.
    ASSERT_TRUE(CopieImage(analyse->ImageDirecte, analyse->TailleImageDirecte, image.data(), int32_t(image.size())));
    analyse->LargeurImageDirecte = largeur;
    analyse->HauteurImageDirecte = hauteur;
    analyse->ImageDirectePrete = 1;
}

void BancAffichage::PoseImageRetour(const std::vector<uint8_t>& image)
{
    VerrouCamera verrou(0);
    ASSERT_TRUE(CopieImage(analyse->ImageRetour, analyse->TailleImageRetour, image.data(), int32_t(image.size())));
    analyse->ImageRetourPrete = 1;
}
