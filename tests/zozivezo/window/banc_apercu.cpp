/*
 * Builds the surroundings a preview connection needs in a test, and takes them down again. SetUp
 * points the global engine, analysis and state at objects the fixture owns, with slot 0 as the
 * previewed channel, then makes the connection on the scripted pinger and the counting view.
 * TearDown empties those globals before the objects they point to are destroyed.
 */
#include "banc_apercu.h"

#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/tables/tables_parametres.h"

void HorlogeEnregistreuse::sleepMs(int64_t ms)
{
    // Threads other than the one that built the clock sleep for real, 5 ms at most, and leave
    // before the unlocked list of waits and the hook.
    if (std::this_thread::get_id() != principal_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<int64_t>(ms, 5)));
        return;
    }
    // Time moves before the hook runs: after a first wait of 200, the hook reads 1000200.
    maintenant_ += ms;
    attentes_.push_back(ms);
    if (SurAttente)
        SurAttente(ms);
}

int HorlogeEnregistreuse::NombreAttentes(int64_t ms) const
{
    return int(std::count(attentes_.begin(), attentes_.end(), ms));
}

zr8::ResultatPing PingeurScripte::Ping(const std::string& adresse, int delaiMs)
{
    Adresses.push_back(adresse);
    DernierDelai = delaiMs;
    return Resultat;
}

void BancApercu::SetUp()
{
    env = std::make_unique<zr8::test::ScopedEnv>("ZR8_ROOT", racine.path().string());
    zr8::setClock(&horloge);
    VideTables();
    ParametresAcquisition p{};
    apercu = std::make_unique<TH_RecupVideo>(true, &p, 0);
    edite = std::make_unique<TH_RecupVideo>(true, &p, 0);
    Moteur().ThreadsRecupVideo[0] = apercu.get();
    Moteur().NombreThreadsRecupVideo = 1;
    Moteur().ThreadRecupVideoReglage = edite.get();
    Etat().IndexVoieApercu = 0;
    analyse = std::make_unique<TH_analyse>(true, 1, 0, 0);
    affichage = std::make_unique<TH_AffichageReglage>(true);
    ThreadsAnalyse().ThreadsAnalyse[0] = analyse.get();
    ThreadsAnalyse().ThreadAffichageReglage = affichage.get();
    Etat().Reglages.PingAvantConnexion = 1;
    Etat().Reglages.EtatPing = 0;
    Etat().Reglages.DelaiPing = 4000;
    connexion = std::make_unique<ConnexionApercu>(pingeur, vue);
}

void BancApercu::TearDown()
{
    ThreadsAnalyse().ThreadsAnalyse[0] = nullptr;
    ThreadsAnalyse().ThreadAffichageReglage = nullptr;
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;
    Moteur().ThreadRecupVideoReglage = nullptr;
    Etat().IndexVoieApercu = -1;
    analyse.reset();
    affichage.reset();
    zr8::setClock(nullptr);
    VideTables();
}

ParametresCamera& BancApercu::AjouteCamera(int32_t id, const std::string& libelle, const std::string& adresse)
{
    // The old count is the index: with two cameras, the new one takes slot 2 and the count becomes
    // 3.
    ParametresCamera& c = Tables().ParametresCameras[size_t(Tables().NbCameras++)];
    c = ParametresCamera{};
    c.FixeId(id);
    c.FixeLibelle(libelle);
    c.FixeAdresse(adresse);
    c.FixeLogin("admin");
    c.FixeMotDePasse("secret");
    c.FixeCompression(1);
    c.FixePortHttp(80);
    c.FixePortRtsp(554);
    return c;
}

std::string BancApercu::Journal() const { return zr8::test::readFile(FichierProgramme(".log")); }
