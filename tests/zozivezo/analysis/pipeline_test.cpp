#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/entree.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using zr8::ChampEntier;
using zr8::ChampOctet;

namespace {

ParametresCamera cameraRemplie()
{
    ParametresCamera c{};
    c.FixeId(42);
    c.fixeTexteA(8, 21, "Entree principale du site"); // 25 characters
    c.ecrit(ChampEntier<40>{}, 7);
    c.ecrit(ChampEntier<44>{}, 2);
    c.ecrit(ChampEntier<48>{}, 2);
    c.fixeTexteA(52, 40, "192.168.1.20");
    c.fixeTexteA(92, 21, "admin");
    c.fixeTexteA(113, 21, "secret");
    c.FixePortHttp(8080);
    c.FixePortRtsp(554);
    c.ecrit(ChampOctet<413>{}, 1);
    c.FixeSensibiliteObjets(31);
    c.FixeApparitionObjets(32);
    c.FixeDisparitionObjets(33);
    c.ecrit(ChampOctet<628>{}, 1);
    c.FixeZoomSuivi(34);
    c.FixeDureeSuivi(35);
    c.FixeSensibiliteMouvement(36);
    c.FixeSensibiliteComptage(37);
    c.ecrit(ChampEntier<10309>{}, 99); // the int32 after the third sensitivity is not taken
    for (std::size_t z = 0; z < ParametresCamera::NbRegions; ++z) {
        c.FixeNbPointsRegions(z, int32_t(20 - z));
        for (std::size_t p = 0; p < ParametresCamera::NbPointsMaxRegion; ++p)
            c.FixePointRegion(z, p, int32_t(1000 * z + p), int32_t(2000 * z + 3 * p));
        c.FixeRegionsActives(z, uint8_t(z % 2));
    }
    c.FixeDetectionHorsRegions(1);
    c.FixeDetectionParRegion(1);
    c.ecrit(ChampOctet<10930>{}, 1);
    // The two bytes before the tracking byte are not taken.
    c.ecrit(ChampOctet<626>{}, 9);
    c.ecrit(ChampOctet<627>{}, 9);
    return c;
}

} // namespace

TEST(ParametresAcquisition, TakenFromTheCameraRecordAtItsOffsets)
{
    ParametresAcquisition p = ParametresAcquisitionCamera(cameraRemplie(), 0);
    EXPECT_EQ(p.LibelleCamera.str(), "Entree principale du");
    EXPECT_EQ(p.IndexCamera, 0);
    EXPECT_EQ(p.IndexModele, 7);
    EXPECT_EQ(p.Canal, 3);
    EXPECT_EQ(p.FamilleFlux, 2);
    EXPECT_EQ(p.AdresseCamera.str(), "192.168.1.20");
    EXPECT_EQ(p.Utilisateur.str(), "admin");
    EXPECT_EQ(p.MotDePasse.str(), "secret");
    EXPECT_EQ(p.PortHttp, 8080);
    EXPECT_EQ(p.PortRtsp, 554);
    EXPECT_EQ(p.PortRtpBase, 55555);
    EXPECT_EQ(p.AudioActif, 1);
    EXPECT_EQ(p.AnalyseSimplifiee, 1);
    EXPECT_EQ(p.ModeReglage, 1);
    const ReglagesAnalyse& a = p.ZozivezoAnalyse;
    EXPECT_EQ(a.SensibiliteMouvement, 36);
    EXPECT_EQ(a.Sensibilite2, 31);
    EXPECT_EQ(a.Complement2A, 32);
    EXPECT_EQ(a.Complement2B, 33);
    EXPECT_EQ(a.Sensibilite3, 37);
    EXPECT_EQ(a.TrackingActif, 1);
    EXPECT_EQ(a.ZoomMaxTracking, 34);
    EXPECT_EQ(a.DureeTracking, 35);
    EXPECT_EQ(a.ZonesExclusion, 1);
    EXPECT_EQ(a.ZonesActives, 1);
    for (std::size_t z = 0; z < 4; ++z) {
        EXPECT_EQ(a.NbPointsZone[z], int32_t(20 - z));
        EXPECT_EQ(a.RegionsActives[z], z % 2);
        for (std::size_t pt = 0; pt < 20; ++pt) {
            EXPECT_EQ(a.PointsZone[z][pt].x, int32_t(1000 * z + pt));
            EXPECT_EQ(a.PointsZone[z][pt].y, int32_t(2000 * z + 3 * pt));
        }
    }
    // Fields that stay 0.
    EXPECT_EQ(a.SeuilMouvement, 0);
    EXPECT_EQ(a.TaillePersonne, 0);
    EXPECT_EQ(a.OctetA, 0);
    EXPECT_EQ(a.OctetB, 0);
    EXPECT_EQ(p.AvecPtz, 0);
    EXPECT_EQ(p.LectureLente, 0);
    EXPECT_EQ(p.DetectionMouvement, 0);
    EXPECT_EQ(p.DetectionObjets, 0);
    EXPECT_EQ(p.AnalyseCirculation, 0);
    EXPECT_EQ(p.VarianteFlux, 0);
}

TEST(ParametresAcquisition, AnEmptyConfigurationGivesOnlyTheFixedValues)
{
    ParametresAcquisition p = ParametresAcquisitionCamera(ParametresCamera{}, 0);
    EXPECT_EQ(p.Canal, 1);
    EXPECT_EQ(p.PortRtpBase, 55555);
    EXPECT_EQ(p.ModeReglage, 1);
    EXPECT_TRUE(p.LibelleCamera.empty());
    EXPECT_EQ(p.IndexModele, 0);
}

TEST(PipelineApercu, FillsSlotZeroAndEveryThreadStopsOnTheStopByte)
{
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env("ZR8_ROOT", racine.path().string());
    std::filesystem::create_directory(racine / "DEVICES");
    CreeSemaphores();
    Etat().FlagFinApplication = 0;
    {
        PipelineApercu pipeline(cameraRemplie());
        MoteurAcquisition& m = Moteur();
        ASSERT_EQ(m.NombreThreadsRecupVideo.load(), 1);
        TH_RecupVideo* objet = m.ThreadsRecupVideo[0].load();
        ASSERT_NE(objet, nullptr);
        EXPECT_EQ(objet->NumeroCamera.load(), 42);
        EXPECT_EQ(objet->ModeReglage.load(), 1);
        EXPECT_EQ(objet->TamponAnalyse.Taille(), CapaciteAnalyseReglage);
        EXPECT_EQ(objet->LongueurAnalyse.load(), 0);
        TH_RecupVideo* reglage = m.ThreadRecupVideoReglage.load();
        ASSERT_NE(reglage, nullptr);
        EXPECT_NE(reglage, objet);
        EXPECT_EQ(reglage->NumeroCamera.load(), 42);
        EXPECT_EQ(reglage->IndexCamera.load(), 0);
        EXPECT_EQ(ThreadsAnalyse().NombreThreadsAnalyse.load(), 1);
        ASSERT_NE(ThreadsAnalyse().ThreadsAnalyse[0].load(), nullptr);
        EXPECT_EQ(ThreadsAnalyse().ThreadsAnalyse[0].load()->NumeroCamera.load(), 42);
        EXPECT_NE(ThreadsAnalyse().ThreadAffichageReglage.load(), nullptr);
        ASSERT_EQ(m.NombreThreadsAnaSimplifiee.load(), 1);
        EXPECT_EQ(m.ThreadsAnaSimplifiee[0].load()->NumeroCamera.load(), 42);
        EXPECT_EQ(m.ThreadsAnaSimplifiee[0].load()->Tampon.Taille(), CapaciteAnalyseSimplifiee);

        std::vector<zr8::WorkerThread*> threads = pipeline.Threads();
        ASSERT_EQ(threads.size(), 6u);
        for (zr8::WorkerThread* t : threads)
            EXPECT_FALSE(t->Finished());
        EXPECT_TRUE(ArreteThreads(threads, 5000));
        EXPECT_EQ(Etat().FlagFinApplication.load(), 1);
        for (zr8::WorkerThread* t : threads)
            EXPECT_TRUE(t->Finished());
    }
    EXPECT_EQ(Moteur().NombreThreadsRecupVideo.load(), 0);
    EXPECT_EQ(Moteur().ThreadRecupVideoReglage.load(), nullptr);
    EXPECT_EQ(ThreadsAnalyse().ThreadAffichageReglage.load(), nullptr);
    Etat().FlagFinApplication = 0;
}

namespace {

// A thread that ignores every stop until it is let go.
class Bloque final : public zr8::WorkerThread {
public:
    std::atomic<bool> lache{false};
    ~Bloque() override
    {
        lache = true;
        WaitFor(5000);
    }

protected:
    void Execute() override
    {
        while (!lache)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

} // namespace

TEST(ArreteThreads, ReportsAThreadThatDoesNotStopWithinTheWait)
{
    CreeSemaphores();
    Etat().FlagFinApplication = 0;
    Bloque bloque;
    bloque.Start();
    EXPECT_FALSE(ArreteThreads({&bloque}, 100));
    EXPECT_EQ(Etat().FlagFinApplication.load(), 1);
    EXPECT_TRUE(bloque.Terminated());
    bloque.lache = true;
    EXPECT_TRUE(ArreteThreads({&bloque}, 5000));
    EXPECT_TRUE(ArreteThreads({}, 0));
    Etat().FlagFinApplication = 0;
}
