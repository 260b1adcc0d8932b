// A save stopped at each step of its commit (a child process that ends there), then the loader of
// each program that reads the data folder on what it left: each loads one whole set, the old one
// when the stop came before the marker was on disk, the new one after, never a mix of both.
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "dispatcher/tables_dispatch.h"
#include "plates/cameras_plaque.h"
#include "services/recorder/configuration_enregistreur.h"
#include "tests/libs/store/dossier_sauvegarde.h"
#include "viewer/panes/bdd/sources_bdd.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/dossiers.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/sauvegarde_configuration.h"

namespace {

namespace fs = std::filesystem;

// What a loader took from the two files a mix would tell apart: the camera labels of the camera
// file and the dispatcher port of the recorder file.
struct Vue {
    std::vector<std::string> cameras;
    int32_t port = 0;
    bool operator==(const Vue&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Vue& v)
{
    for (const std::string& c : v.cameras)
        os << c << ' ';
    return os << "port " << v.port;
}

const Vue Ancienne{{"CAM1"}, 7001};
const Vue Nouvelle{{"CAM1", "CAM2"}, 7002};

Vue vueZozivezo()
{
    VideTables();
    EXPECT_TRUE(ChargeEtVerifieParametres());
    Vue v;
    for (int32_t i = 0; i < Tables().NbCameras; ++i)
        v.cameras.push_back(Tables().ParametresCameras[std::size_t(i)].Libelle());
    v.port = Tables().ParametresEnregistreurs[0].PortAlarmeMonitoring();
    return v;
}

Vue vueVisualisateur(const fs::path& donnees)
{
    ContexteBdd contexte;
    contexte.Donnees = donnees;
    SourcesBdd sources(contexte);
    const FichiersSite& site = sources.Site(0);
    Vue v;
    for (const ParametresCamera& c : site.ListeCameras())
        v.cameras.push_back(c.Libelle());
    v.port = site.PremierEnregistreur() ? site.PremierEnregistreur()->PortAlarmeMonitoring() : 0;
    return v;
}

Vue vueDispatcheur(const fs::path& donnees)
{
    EtatDispatch etat;
    etat.DossierDonnees = donnees;
    Vue v;
    v.port = ConstruitTablesDispatch(etat);
    for (const CameraDispatch& c : etat.CamerasDispatch)
        v.cameras.push_back(c.Nom);
    return v;
}

Vue vueEnregistreur(const fs::path& donnees)
{
    std::string erreur;
    const auto configuration = LitConfigurationEnregistreur(donnees, erreur);
    Vue v;
    if (!configuration)
        return v;
    for (const CameraEnregistreur& c : configuration->cameras)
        v.cameras.push_back(c.libelle);
    v.port = configuration->portDispatcheur;
    return v;
}

// The plates editor reads the camera file alone: the port is the one on disk after its load.
Vue vuePlaques(const fs::path& donnees)
{
    Vue v;
    for (const ParametresCamera& c : LitCamerasPlaque(donnees))
        v.cameras.push_back(c.Libelle());
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    v.port = enregistreurs && !enregistreurs->empty() ? enregistreurs->front().PortAlarmeMonitoring() : 0;
    return v;
}

class LectureEnsemble : public DossierSauvegarde {
protected:
    void SetUp() override
    {
        DossierSauvegarde::SetUp();
        Etat().Dossiers = DossiersDe(racine.path());
        camera(1, "CAM1", 1).FixeActive(1);
        t.ParametresEnregistreurs[0].FixePortAlarmeMonitoring(Ancienne.port);
        ASSERT_TRUE(SauveTousParametres());
        fs::copy(donnees, racine / "ancien", fs::copy_options::recursive);
        camera(2, "CAM2", 2).FixeActive(1);
        t.ParametresEnregistreurs[0].FixePortAlarmeMonitoring(Nouvelle.port);
        nouvelles = std::make_unique<TablesParametres>(Tables());
    }
    void TearDown() override
    {
        FixeEtapesEnsemble({});
        DossierSauvegarde::TearDown();
    }

    // The old set on disk and the new one in the tables, as before a save.
    void avantSauvegarde()
    {
        fs::remove_all(donnees);
        fs::copy(racine / "ancien", donnees, fs::copy_options::recursive);
        Tables() = *nouvelles;
    }

    // Saves in a child process that ends at step `etape` of the commit; false when the save
    // ended before reaching it.
    bool arreteA(int etape)
    {
        const pid_t fils = ::fork();
        if (fils == 0) {
            FixeEtapesEnsemble([etape](int e) {
                if (e == etape)
                    ::_exit(0);
            });
            SauveTousParametres();
            ::_exit(3);
        }
        int statut = 0;
        EXPECT_EQ(::waitpid(fils, &statut, 0), fils);
        EXPECT_TRUE(WIFEXITED(statut));
        return WEXITSTATUS(statut) == 0;
    }

    // A copy of the data folder as the stopped save left it, for one program.
    fs::path copie(const std::string& programme)
    {
        const fs::path dossier = racine / programme / "DONNEES";
        fs::create_directories(dossier.parent_path());
        fs::copy(donnees, dossier, fs::copy_options::recursive);
        return dossier;
    }

    const fs::path donnees = racine / "DONNEES";
    std::unique_ptr<TablesParametres> nouvelles;
};

TEST_F(LectureEnsemble, EveryProgramLoadsTheOldOrTheNewSetWhereverTheSaveStopped)
{
    int etape = 0;
    for (;; ++etape) {
        avantSauvegarde();
        if (!arreteA(etape))
            break;
        const Vue attendue = etape == 0 ? Ancienne : Nouvelle; // from step 1 on, the marker is on disk
        const fs::path visu = copie("visu"), dis = copie("dis"), enr = copie("enr"), plaques = copie("plaques");
        EXPECT_EQ(vueVisualisateur(visu), attendue) << "viewer, step " << etape;
        EXPECT_EQ(vueDispatcheur(dis), attendue) << "dispatcher, step " << etape;
        EXPECT_EQ(vueEnregistreur(enr), attendue) << "recorder, step " << etape;
        EXPECT_EQ(vuePlaques(plaques), attendue) << "plates editor, step " << etape;
        EXPECT_EQ(vueZozivezo(), attendue) << "settings program, step " << etape;
        for (const fs::path& d : {visu, dis, enr, plaques, donnees})
            EXPECT_FALSE(fs::exists(MarqueurEnsemble(d))) << d << ", step " << etape;
        for (const fs::path& d : {visu, dis, enr, plaques})
            fs::remove_all(d.parent_path());
    }
    // Each of the sixteen-odd renames was a step of its own.
    EXPECT_GT(etape, 16);
}

// A program that loads while the set is being put in place waits for it, on the real clocks: the
// saving child pauses half-way with the lock, and goes on only once the loader found it taken.
TEST_F(LectureEnsemble, ALoadDuringACommitWaitsForTheWholeNewSet)
{
    avantSauvegarde();
    int pause[2], reprise[2];
    ASSERT_EQ(::pipe(pause), 0);
    ASSERT_EQ(::pipe(reprise), 0);
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        FixeEtapesEnsemble([&](int e) {
            char c = 0;
            if (e == 3 && (::write(pause[1], "p", 1) != 1 || ::read(reprise[0], &c, 1) != 1))
                ::_exit(2);
        });
        ::_exit(SauveTousParametres() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(pause[0], &c, 1), 1); // two files renamed, the lock held

    // The first retry of the loader's wait lets the child go on.
    class Reprise final : public zr8::Clock {
    public:
        explicit Reprise(int fd) : fd_(fd) {}
        int64_t nowMs() override { return reel_.nowMs(); }
        void sleepMs(int64_t ms) override
        {
            if (!repris_.exchange(true)) {
                EXPECT_EQ(::write(fd_, "r", 1), 1);
            }
            reel_.sleepMs(ms);
        }

    private:
        int fd_;
        zr8::SystemClock reel_;
        std::atomic<bool> repris_{false};
    } horloge(reprise[1]);
    zr8::setClock(&horloge);
    const Vue vue = vueDispatcheur(donnees);
    zr8::setClock(nullptr);
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(vue, Nouvelle);
    for (int fd : {pause[0], pause[1], reprise[0], reprise[1]})
        ::close(fd);
}

} // namespace
