// The stand-in's one-shot side through the viewer's request client, on loopback: minutes of the
// fixture writer fetched byte for byte, file information, hosted cameras' files behind a
// log-on, OMC files, refusals, concurrent transfers of one pane, notices, and no password in
// the viewer's trace or the stand-in's log.
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "tests/support/recorder/media_test.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/minute_en_cours.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/base/enregistreur/envoie_info.h"
#include "viewer/base/enregistreur/transfert_magneto.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/enregistrements/octets.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

// Spelled the recorder's way, with a drive letter. On the test machine the drive is a folder, so
// c:\rec\CAM1 lies at c/rec/CAM1 below disques().
const std::string RacineTransferts = "c:\\rec\\CAM1";
const std::string Login = "gardien";
const std::string MotDePasse = "s3cret!";

// Day and hour are fixed to those the fixture is written with. The minute is padded to two digits:
// 5 with ".264" gives c:\rec\CAM1\14-12-2026\10\14-12-2026-10-05.264.
std::string MinuteTransferts(int minute, const std::string& extension)
{
    return RacineTransferts + "\\14-12-2026\\10\\14-12-2026-10-" + (minute < 10 ? "0" : "") + std::to_string(minute) + extension;
}

void Ecrit(const fs::path& fichier, const std::string& octets)
{
    fs::create_directories(fichier.parent_path());
    zr8::test::writeFile(fichier, octets);
}

class TransfertsTest : public ::testing::Test {
protected:
    // Shared by the whole suite. The members below read it in their initialisers, so it must exist
    // before the first test object is built, which SetUpTestSuite ensures.
    static inline std::unique_ptr<zr8::test::TempFolder> dossier;

    // An hour of CAM1 from minute 5: full, partial (2 s); a file of an unserved camera and one
    // outside every root; an OMC file; the users file with one user.
    static void SetUpTestSuite()
    {
        dossier = std::make_unique<zr8::test::TempFolder>();
        const fs::path media = dossier->path() / "media";
        ASSERT_TRUE(FaitMedia(media, "CAM1", ".264"));
        ASSERT_TRUE(FaitSon(media, "CAM1"));
        DescriptionFixture d;
        d.racine = RacineTransferts;
        d.flux = media / "CAM1.264";
        d.son = media / "CAM1.ulaw";
        d.date = "14-12-2026";
        d.heure = 10;
        d.premiereMinute = 5;
        // The first entry lands on minute 5 and the second on minute 6. The tests rely on this:
        // the 2000 comes back in the file information of minute 6.
        d.minutes = *LitMinutesFixture("F,P2000");
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
        // This file and the next one really exist, so when a request for them fails it is the path
        // that was refused, not a file that was missing.
        Ecrit(disques() / "c/rec/CAM2/secret.264", "not for the viewer");
        Ecrit(disques() / "c/autre/x.264", "outside every root");
        Ecrit(disques() / "c/rec/CAM1/tickets.omc", std::string(2 * 959, 'o'));
        // Two records back to back. A hosted client that received the whole file would also get
        // the neighbour's record, which is what the hosted test looks for.
        Ecrit(dossier->path() / "DONNEES" / "utilisateurs_v1.dat",
              Octets(Utilisateur(1, Login, MotDePasse, 7)) + Octets(Utilisateur(2, "voisin", "autre", 8)));
        std::string cameras;
        // One camera for each of the two users: 7 is granted to the first, 8 to the second.
        for (int32_t id : {7, 8}) {
            ParametresCamera c;
            c.FixeId(id);
            c.FixeLibelle("CAM" + std::to_string(id));
            cameras += Octets(c);
        }
        Ecrit(dossier->path() / "DONNEES" / "cameras_v1.dat", cameras);
    }
    // A user whose one camera-rights row grants live viewing of `camera`.
    static ParametresUtilisateur Utilisateur(int32_t id, const std::string& login, const std::string& motDePasse,
                                             int32_t camera)
    {
        // Also called by a test to rebuild the bytes it expects, so the same arguments must give
        // the same record each time.
        ParametresUtilisateur u;
        u.FixeId(id);
        u.FixeLogin(login);
        EcritMotDePasse(u.MotDePasse(), motDePasse);
        u.FixeMotDePasseBrouille(1);
        // The camera's id fills the first four bytes of row 0, and the byte right behind it, at 4,
        // is the live viewing right.
        u.DroitsCameras().fixeEntier(0, 0, camera);
        u.DroitsCameras().fixeOctet(0, 4, 1);
        return u;
    }
    template <class E> static std::string Octets(const E& e)
    {
        // Takes the length from the record type rather than looking for a terminator, so zero
        // bytes inside the record are kept.
        return std::string(reinterpret_cast<const char*>(e.octets()), E::Taille);
    }
    static void TearDownTestSuite() { dossier.reset(); }
    static fs::path disques() { return dossier->path() / "drives"; }
    // The reference content, read straight from the disk without the server. The path must be one
    // that maps to a local file, since the result is dereferenced at once.
    static std::string Local(const std::string& chemin)
    {
        return zr8::test::readFile(*zr8::localPathOfRecorderPath(chemin, disques()));
    }

    // Declaration order matters here. The environment is set before the journal and the server
    // exist, and the server, declared after the journal it is given, is destroyed before it.
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier->path() / "run").string()};
    // A new log for each test (journal-1.log, journal-2.log and so on), so a search in Journal()
    // can't match a line left by an earlier test.
    fs::path journalFichier = dossier->path() / ("journal-" + std::to_string(++numero) + ".log");
    JournalEnregistreur journal{journalFichier};
    std::unique_ptr<ServeurEnregistreur> serveur;
    FichierTransfert fichier;
    static inline int numero = 0;

    void SetUp() override
    {
        CameraServie camera;
        camera.libelle = "CAM1";
        // Differs from RacineTransferts in case and by the final backslash, so every file served
        // from this root also shows that neither matters.
        camera.stockage = "C:\\Rec\\cam1\\"; // as a settings page may have written it
        ParametresServeur p;
        p.disques = disques();
        p.donnees = dossier->path() / "DONNEES";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{camera}, journal, zr8::clock());
        // The port is only asked for after this. A failed start ends SetUp with a fatal failure
        // and the test body doesn't run.
        ASSERT_TRUE(serveur->Demarre());
    }
    // Asks as pane 0 with the right log-on pair, and stores into the test's own file unless
    // another is given. Returns 0 on success and -1 on a refusal. Tests that need another pane,
    // port or pair call TransfertMagneto themselves.
    int Transfere(const std::string& chemin, int genre, int64_t attendue = 0, FichierTransfert* f = nullptr)
    {
        return TransfertMagneto({chemin, genre, 0, "127.0.0.1", serveur->Port(), attendue, Login, MotDePasse},
                                f ? *f : fichier);
    }
    std::string Contenu(const FichierTransfert& f) const { return zr8::readFileBytes(f.Chemin()).value_or("<none>"); }
    std::string Contenu() const { return Contenu(fichier); }
    std::string Journal() const { return zr8::readFileBytes(journalFichier).value_or(""); }
    // The index counts 32-bit integers, not bytes: 2 reads bytes 8 to 11. The caller must know the
    // text is long enough.
    static int32_t Entier(const std::string& octets, std::size_t i)
    {
        return zr8::lisEntier32(reinterpret_cast<const uint8_t*>(octets.data() + 4 * i));
    }
};

TEST_F(TransfertsTest, AMinuteItsSoundAndItsInformation)
{
    ASSERT_EQ(Transfere(MinuteTransferts(5, ".264"), TransfertVideo), 0);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two whole minutes of video.
    EXPECT_TRUE(Contenu() == Local(MinuteTransferts(5, ".264"))) << "byte for byte";
    ASSERT_EQ(Transfere(MinuteTransferts(6, ".pcm"), TransfertSon), 0);
    EXPECT_EQ(Contenu(), Local(MinuteTransferts(6, ".pcm")));

    // The case differs from the folders on disk, so the server has to find the file without regard
    // to it.
    ASSERT_EQ(Transfere("C:\\REC\\cam1\\14-12-2026\\10\\14-12-2026-10-06.264", TransfertInfo), 0);
    const std::string info = Contenu();
    // Three 32-bit integers. The second is the duration in milliseconds and the third the file's
    // size in bytes.
    ASSERT_EQ(info.size(), 12u);
    EXPECT_EQ(Entier(info, 0), 50);
    EXPECT_EQ(Entier(info, 1), 2000);
    EXPECT_EQ(Entier(info, 2), int32_t(Local(MinuteTransferts(6, ".264")).size()));

    // The size just received serves as the expected length of the next request, the way the two
    // kinds are used together.
    ASSERT_EQ(Transfere(MinuteTransferts(6, ".264"), TransfertLongueur, Entier(info, 2)), 0);
    EXPECT_EQ(Contenu(), Local(MinuteTransferts(6, ".264")));
    ASSERT_EQ(Transfere(MinuteTransferts(5, ".pcm"), TransfertInfo), 0);
    EXPECT_EQ(Entier(Contenu(), 0), 0) << "no header outside a minute file";
    // Minute 5 is full: 60000 ms of sound at 8 bytes each make 480000 bytes.
    EXPECT_EQ(Entier(Contenu(), 2), 60000 * 8);
}

TEST_F(TransfertsTest, OnlyFilesBelowTheCamerasRootsAreServed)
{
    // Each path has its own reason to fail: climbing with "..", another camera's folder, a folder
    // outside the roots, a missing file, a directory instead of a file, and a path without its
    // drive letter although the file exists.
    const char* refuses[] = {
        "c:\\rec\\CAM1\\..\\CAM2\\secret.264", "..\\..\\rec\\CAM2\\secret.264", "c:\\rec\\CAM2\\secret.264",
        "c:\\autre\\x.264", "c:\\rec\\CAM1\\14-12-2026\\10\\absent.264", "c:\\rec\\CAM1\\14-12-2026",
        "rec\\CAM1\\tickets.omc",
    };
    for (const char* chemin : refuses) {
        EXPECT_EQ(Transfere(chemin, TransfertVideo), -1) << chemin;
        EXPECT_EQ(Contenu(), "") << chemin << ": the marker alone";
        EXPECT_EQ(Transfere(chemin, TransfertInfo), -1) << chemin;
    }
    EXPECT_NE(Journal().find("refused: a \"..\" part"), std::string::npos);
    EXPECT_NE(Journal().find("c:\\autre\\x.264: refused: outside the cameras' storage roots"), std::string::npos);
}

TEST_F(TransfertsTest, ARequestWithoutItsFieldsIsDropped)
{
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "MAGNETO;FICHIER;"));
    client.socket.close();
    // The client has already hung up and gets no answer to wait for, so the log is polled.
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Journal().find("request dropped") != std::string::npos; }));
    // The field after the path is a word where a number belongs.
    ASSERT_TRUE(client.Connecte(serveur->Port(), "OCX_FICHIER;" + RacineTransferts + "\\tickets.omc;un;"));
    EXPECT_FALSE(client.Recoit(10000));
    EXPECT_EQ(client.recu, "") << "closed without an answer";
}

const std::string CheminUtilisateurs = ".\\DONNEES\\utilisateurs_v1.dat";
const std::string CheminCameras = ".\\DONNEES\\cameras_v1.dat";

// A hosted client gets its own record and the cameras it may see, behind the pair the users
// file holds; nothing else, and nothing at all for a wrong pair.
TEST_F(TransfertsTest, AHostedClientGetsItsOwnRecordAndItsCamerasNothingMore)
{
    // The expected length is that of the stored file, two records. The answer holds only one and
    // still counts as a success.
    ASSERT_EQ(Transfere(CheminUtilisateurs, TransfertHeberge, 2 * ParametresUtilisateur::Taille), 0) << Journal();
    EXPECT_EQ(Contenu(), Octets(Utilisateur(1, Login, MotDePasse, 7))) << "its own record alone, as stored";
    ASSERT_EQ(Transfere(CheminCameras, TransfertHeberge, 2 * ParametresCamera::Taille), 0) << Journal();
    const std::string cameras = Contenu();
    ASSERT_EQ(cameras.size(), ParametresCamera::Taille);
    // The id is the second 32-bit integer of a camera record, hence the offset of 4.
    EXPECT_EQ(zr8::lisEntier32(reinterpret_cast<const uint8_t*>(cameras.data()) + 4), 7) << "camera 8 is not granted";
    // A served camera's sound, another data file, and a path that leads back to the users file
    // through "..": the last is refused although its target is allowed.
    for (const std::string& chemin : {MinuteTransferts(5, ".pcm"), std::string(".\\DONNEES\\enregistreurs_v1.dat"),
                                      std::string(".\\DONNEES\\..\\DONNEES\\utilisateurs_v1.dat")}) {
        EXPECT_EQ(Transfere(chemin, TransfertHeberge, 480000), -1) << chemin;
        // The same file held the camera record a moment ago, so this also shows that a refusal
        // leaves no earlier content behind.
        EXPECT_EQ(Contenu(), "") << chemin << ": the marker alone";
    }
    EXPECT_NE(Journal().find("not a hosted client's file"), std::string::npos);
    // Each pair is wrong in one way: password cut short, password empty, login in capitals,
    // unknown login, and the other user's password.
    const std::pair<std::string, std::string> refuses[] = {
        {Login, "s3cret"}, {Login, ""}, {"GARDIEN", MotDePasse}, {"inconnu", MotDePasse}, {Login, "autre"}};
    for (const auto& [login, motDePasse] : refuses) {
        EXPECT_EQ(TransfertMagneto({CheminUtilisateurs, TransfertHeberge, 0, "127.0.0.1", serveur->Port(), 480000, login,
                                    motDePasse},
                                   fichier),
                  -1)
            << login;
        EXPECT_EQ(Contenu(), "");
    }
    EXPECT_NE(Journal().find("log-on refused"), std::string::npos);
}

// A recorder that forbids clients that are not hosted keeps its users and camera files from a
// plain file request; its other files are served.
TEST_F(TransfertsTest, ForbiddenNonHostedClientsGetNoUsersNorCameraFile)
{
    const fs::path enregistreurs = dossier->path() / "DONNEES" / "enregistreurs_v1.dat";
    // The settings file is rewritten while the same server runs, so the change must take effect
    // without a restart. The first pass proves that the requests succeed when nothing forbids
    // them.
    for (const bool interdit : {false, true}) {
        ParametresEnregistreur e;
        e.FixeId(1);
        e.FixeInterdireNonHeberges(interdit ? 1 : 0);
        Ecrit(enregistreurs, Octets(e));
        for (const std::string& chemin : {CheminUtilisateurs, CheminCameras})
            EXPECT_EQ(Transfere(chemin, TransfertLongueur, 0), interdit ? -1 : 0) << chemin << " " << interdit;
        EXPECT_EQ(Transfere(".\\DONNEES\\enregistreurs_v1.dat", TransfertLongueur, 0), 0);
    }
    // The folder is shared by the suite; left in place, the file would go on forbidding these
    // requests in later tests.
    fs::remove(enregistreurs);
    EXPECT_NE(Journal().find("refused: hosted clients only"), std::string::npos);
}

TEST_F(TransfertsTest, AnOmcFileComesBehindItsLength)
{
    // Pane 17 instead of 0, so that the number can be recognised in the local file's name and in
    // the log. No log-on pair is given.
    ASSERT_EQ(TransfertMagneto({RacineTransferts + "\\tickets.omc", TransfertOmc, 17, "127.0.0.1", serveur->Port(), 0, {}, {}},
                               fichier),
              0);
    EXPECT_EQ(Contenu(), std::string(2 * 959, 'o'));
    EXPECT_EQ(fichier.Chemin().filename().string().rfind("magneto_caisse_17-", 0), 0u);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Journal().find("of camera 17") != std::string::npos; }));
}

TEST_F(TransfertsTest, TwoTransfersOfPaneZeroAtOnceKeepTheirFilesApart)
{
    // Counts the passes that both succeed and match the disk. Each pass has its own
    // FichierTransfert, since the fixture's single one can't be shared by two threads. The two
    // minutes differ in length, so a file swapped between the transfers would lower the count.
    auto boucle = [&](int minute) {
        int justes = 0;
        for (int i = 0; i < 5; ++i) {
            FichierTransfert f;
            justes += Transfere(MinuteTransferts(minute, ".264"), TransfertVideo, 0, &f) == 0 &&
                      Contenu(f) == Local(MinuteTransferts(minute, ".264"));
        }
        return justes;
    };
    auto lecture = std::async(std::launch::async, boucle, 5);
    auto recherche = std::async(std::launch::async, boucle, 6);
    EXPECT_EQ(lecture.get(), 5);
    EXPECT_EQ(recherche.get(), 5);
}

TEST_F(TransfertsTest, TheLogOnNoticeIsLogged)
{
    EXPECT_EQ(EnvoieInfo("127.0.0.1", serveur->Port(), Login, "CNX"), 0);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Journal().find("notice CNX of gardien") != std::string::npos; }));
}

TEST_F(TransfertsTest, NoPasswordInTheTraceOrTheLog)
{
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier->path().string());
    // Global state that outlives the test, so it is put back to 0 once the requests are done.
    Visu().Mots.ModeDebug = 1;
    const std::string chemin = CheminUtilisateurs;
    const uint16_t ferme = zr8::test::freeLoopbackPort();
    // Three outcomes are traced in turn: nobody listening on the port, a log-on accepted, and a
    // log-on refused.
    EXPECT_EQ(TransfertMagneto({chemin, TransfertHeberge, 0, "127.0.0.1", ferme, 1, Login, MotDePasse}, fichier), -1);
    EXPECT_EQ(Transfere(chemin, TransfertHeberge, 480000), 0);
    EXPECT_EQ(TransfertMagneto({chemin, TransfertHeberge, 0, "127.0.0.1", serveur->Port(), 1, Login, "faux-mot"},
                               fichier),
              -1);
    Visu().Mots.ModeDebug = 0;
    // Stopped before the texts are read, so that no line is added to the log after the search.
    serveur->Arrete();
    const std::string trace = zr8::test::readFile(FichierTrace(0));
    // Without this check an empty trace would pass the search below.
    EXPECT_NE(trace.find("TransfertMagneto genre 12"), std::string::npos) << "the failure is traced";
    for (const std::string& texte : {trace, Journal()})
        for (const std::string& secret : {MotDePasse, std::string("faux-mot"), Login})
            EXPECT_EQ(texte.find(secret), std::string::npos) << secret << " in\n" << texte;
}

} // namespace
