// The simplified analysis loop in settings mode against the real motion-vector stand-in,
// fed an ffmpeg-made H.264 clip of a box moving over a still background.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "tests/support/loopback_port.h"
#include "tests/support/process/enfants.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

namespace fs = std::filesystem;

namespace {

// A textured 40 x 40 box over a still grainy picture, spanning rows 6 to 9 of the grid (y 100
// to 140 of 240), moving right and wrapping. The grain keeps the encoder from handing the box's
// motion on to flat background blocks.
constexpr const char* FiltreBoite = "color=c=gray:s=320x240:r=25:d=0.04,noise=alls=60,loop=loop=149:size=1:start=0,"
                                    "setpts=N/25/TB[fond];"
                                    "testsrc2=s=40x40:r=25:d=6[boite];"
                                    "[fond][boite]overlay=x='20+mod(t*80\\,240)':y=100:shortest=1";
constexpr int ImagesClip = 150;
// What only a fault takes longer than, however starved the machine.
constexpr int64_t AttenteMaxMs = 120000;

int64_t maintenantMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Live (not zombie) children of this process named VOVID264.
std::set<pid_t> programmesMV()
{
    std::set<pid_t> pids;
    for (const zr8::test::ProcessusEnfant& e : zr8::test::enfantsNommes(getpid(), "VOVID264"))
        pids.insert(e.pid);
    return pids;
}

class BoucleAnaSimplifiee : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_symlink(fs::path(ZR8_TEST_BIN_DIR) / "VOVID264", racine.path() / "VOVID264");
        const std::string commande = std::string("ffmpeg -v error -y -f lavfi -i \"") + FiltreBoite
                                     + "\" -c:v libx264 -bf 0 -g 25 -x264-params repeat-headers=1 -pix_fmt yuv420p -f h264 "
                                     + (racine.path() / "boite.h264").string();
        ASSERT_EQ(std::system(commande.c_str()), 0);
        clip = zr8::test::readFile(racine.path() / "boite.h264");
        CreeSemaphores();
        VideTables();
        Etat().FlagFinApplication = 0;
        Tables().NbEnregistreurs = 1;
        ASSERT_NE(portMV.port(), 0);
        Tables().ParametresEnregistreurs[0].FixePortDetectionSimplifiee(portMV.port());
        source = std::make_unique<TH_RecupVideo>(true, &record, 1);
        source->FamilleFlux = FamilleH264;
        source->AnalyseSimplifiee = 1;
        Moteur().NombreThreadsRecupVideo = 1;
        Moteur().ThreadRecupVideoReglage = source.get();
        demarreAnalyse(delaisCourts());
    }

    // Short waits, so that a silent program is seen soon.
    static DelaisAnaSimplifiee delaisCourts()
    {
        DelaisAnaSimplifiee d;
        d.Demarrage = 50;
        d.Reponse = 400;
        return d;
    }

    void demarreAnalyse(const DelaisAnaSimplifiee& d)
    {
        ana.reset();
        ana = std::make_unique<Th_ana_simplifiee>(true, 7, 0, d);
        ana->NbGrillesMajorite = 2;
        ana->SeuilActivite = 2;
    }
    void TearDown() override
    {
        ana.reset();
        Moteur().ThreadRecupVideoReglage = nullptr;
        Moteur().NombreThreadsRecupVideo = 0;
        source.reset();
        VideTables();
    }

    std::size_t morceau() const { return clip.size() * 120 / 6000 + 1; }

    // Hands the clip on from debut to fin in chunks of 120 ms of video, each once the loop has
    // taken the last, gathering every cell the detection grid shows meanwhile.
    void alimente(std::size_t debut, std::size_t fin)
    {
        for (std::size_t i = debut; i < fin; i += morceau())
            ajoute(i, std::min(morceau(), fin - i));
    }

    // Hands the clip on over and over until fini() holds; false when it never does (four passes).
    bool alimenteJusqua(const std::function<bool()>& fini)
    {
        std::size_t i = 0;
        for (std::size_t n = 0; n < 4 * (clip.size() / morceau() + 1); ++n) {
            ajoute(i, std::min(morceau(), clip.size() - i));
            if (fini())
                return true;
            i += morceau();
            if (i >= clip.size())
                i = 0;
        }
        return false;
    }

    void ajoute(std::size_t debut, std::size_t n)
    {
        {
            VerrouCamera verrou(0);
            source->TamponEntree.Ajoute(source->LongueurEntree, reinterpret_cast<const uint8_t*>(clip.data() + debut),
                                        int32_t(n), source->CapaciteTampon.load());
        }
        attendTraitement(2 * morceau());
    }

    // Waits until the loop has taken the chunk and worked the pending bytes down to reste, or
    // they stop going down (the last unit waits for the next one's start).
    void attendTraitement(std::size_t reste)
    {
        for (const int64_t limite = maintenantMs() + AttenteMaxMs; source->LongueurEntree > 0 && maintenantMs() < limite;)
            releve(5);
        for (int attente = 0; attente < 100; ++attente) {
            const int32_t avant = ana->TailleTamponTravail;
            releve(60);
            if (std::size_t(ana->TailleTamponTravail.load()) <= reste || ana->TailleTamponTravail == avant)
                return;
        }
    }

    // Watches the detection grid until the loop has analysed that many units.
    void attendAnalyse(int32_t unites)
    {
        for (const int64_t limite = maintenantMs() + AttenteMaxMs;
             ana->UnitesAnalysees < unites && maintenantMs() < limite;)
            releve(5);
    }

    // Watches the detection grid for ms milliseconds.
    void releve(int ms)
    {
        for (int t = 0; t < ms; ++t) {
            for (int c = 0; c < CotesGrille * CotesGrille; ++c)
                if (ana->GrilleDetection[c].load())
                    vues.insert(c);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool boiteVue() const
    {
        for (int c : vues)
            if (c / 16 >= 6 && c / 16 <= 9)
                return true;
        return false;
    }

    bool coinsVus() const
    {
        for (int c : vues)
            if ((c / 16 <= 2 || c / 16 >= 13) && (c % 16 <= 2 || c % 16 >= 13))
                return true;
        return false;
    }

    zr8::test::TempFolder racine;
    // The stand-in listens on this port; kept so that no other process takes it meanwhile.
    zr8::test::PortReserve portMV;
    zr8::test::ScopedEnv envRacine{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScopedEnv envRuntime{"ZR8_RUNTIME_DIR", (racine.path() / "run").string()};
    std::string clip;
    ParametresAcquisition record = ParametresAcquisitionCamera(ParametresCamera{}, 0);
    std::unique_ptr<TH_RecupVideo> source;
    std::unique_ptr<Th_ana_simplifiee> ana;
    std::set<int> vues;
};

} // namespace

TEST_F(BoucleAnaSimplifiee, TheMovingBoxShowsOnItsRowsAndTheStillCornersStayClear)
{
    // However slowly a busy machine starts the program and has it answer, every picture but the
    // last (which waits for a next one) is analysed before the grid is judged.
    DelaisAnaSimplifiee d = delaisCourts();
    d.Connexion = d.Reponse = AttenteMaxMs;
    demarreAnalyse(d);
    alimente(0, clip.size());
    attendAnalyse(ImagesClip - 1);
    EXPECT_GE(ana->UnitesAnalysees.load(), ImagesClip - 1) << "pictures analysed of " << ImagesClip;
    EXPECT_TRUE(boiteVue());
    EXPECT_FALSE(coinsVus());
    EXPECT_EQ(programmesMV().size(), 1u);
    ana.reset();
    EXPECT_TRUE(programmesMV().empty()) << "the stop leaves no motion-vector program";
}

TEST_F(BoucleAnaSimplifiee, AKilledOrSilentProgramIsStartedAgainAtTheNextUnit)
{
    std::set<pid_t> vus;
    const auto nouveau = [&] {
        for (pid_t p : programmesMV())
            if (vus.insert(p).second)
                return p;
        return pid_t(0);
    };
    pid_t premier = 0, second = 0;
    ASSERT_TRUE(alimenteJusqua([&] { return (premier = nouveau()) != 0; })) << "the program is started";
    kill(premier, SIGKILL);
    ASSERT_TRUE(alimenteJusqua([&] { return (second = nouveau()) != 0; })) << "started again after the kill";
    kill(second, SIGSTOP);
    ASSERT_TRUE(alimenteJusqua([&] { return nouveau() != 0; })) << "started again after the silence";
    vues.clear();
    alimente(0, clip.size() / 2);
    EXPECT_TRUE(boiteVue()) << "the analysis goes on";
    ana.reset();
    EXPECT_TRUE(programmesMV().empty());
}

TEST_F(BoucleAnaSimplifiee, NothingIsTakenFromAStreamThatIsNotH264OrNotWanted)
{
    const auto recoit = [&] {
        VerrouCamera verrou(0);
        source->TamponEntree.Ajoute(source->LongueurEntree, reinterpret_cast<const uint8_t*>(clip.data()), 4000,
                                    source->CapaciteTampon.load());
    };
    source->FamilleFlux = 1;
    recoit();
    releve(300);
    EXPECT_EQ(source->LongueurEntree.load(), 4000) << "an MPEG-4 stream is left alone";
    source->LongueurEntree = 0;
    source->FamilleFlux = FamilleH264;
    source->AnalyseSimplifiee = 0;
    recoit();
    releve(300);
    EXPECT_EQ(source->LongueurEntree.load(), 4000) << "the simplified analysis is not wanted";
    EXPECT_EQ(ana->TailleTamponTravail.load(), 0);
    EXPECT_TRUE(programmesMV().empty());
}
