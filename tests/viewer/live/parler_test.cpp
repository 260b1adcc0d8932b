// Talk-back: the camera look-up of the popup item over records and model files, and the
// talk-back thread streaming the microphone (ALSA's "null" device: µ-law silence) to a camera
// played by a TCP server on loopback.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/attente.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "tests/viewer/live/transport_fixture.h"
#include "viewer/live/son/capture_audio.h"
#include "viewer/live/son/parler_voie.h"
#include "viewer/live/son/th_parler.h"
#include "libs/camera/protocoles/base64.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Modele = "axe_h264.txt";
// Milliseconds given to each poll, so a camera that hears nothing fails the test and does not hang
// it.
constexpr int Attente = 10000;

struct CameraTest {
    const char* nom;
    std::string adresse;
    int32_t port;
    const char* login;
    std::string motDePasse;
};

// A camera's side of talk-back: one listening socket; each accepted connection read as it comes.
class CameraEcoute {
public:
    // The socket listens from here on, so a connection made before Accepte() waits in its queue
    // and is not lost.
    CameraEcoute() { ecoute_ = zr8::test::listenLoopback(&port); }
    ~CameraEcoute()
    {
        Ferme();
        if (ecoute_ >= 0)
            ::close(ecoute_);
    }
    bool Accepte()
    {
        // One connection is held at a time. The received text restarts empty, so offsets in the
        // tests count from the first byte of the new connection.
        Ferme();
        pollfd p{ecoute_, POLLIN, 0};
        if (::poll(&p, 1, Attente) != 1)
            return false;
        client_ = ::accept(ecoute_, nullptr, nullptr);
        recu.clear();
        return client_ >= 0;
    }
    // Reads until `n` bytes came in all; false on the end of the connection or the time-out.
    bool Lit(std::size_t n)
    {
        // `n` is a total since the connection was accepted, not a further amount. A read takes up
        // to 4096 bytes, so more than `n` may be there on return.
        while (recu.size() < n) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, Attente) != 1)
                return false;
            char tampon[4096];
            const ssize_t lu = ::read(client_, tampon, sizeof tampon);
            if (lu <= 0)
                return false;
            recu.append(tampon, std::size_t(lu));
        }
        return true;
    }
    // True once the peer has closed the connection.
    bool FinConnexion()
    {
        // Sound sent before the close is still queued and must be read first, so one more byte is
        // asked for until none comes.
        while (Lit(recu.size() + 1)) {
        }
        // Lit() also fails on a time-out. Only a closed connection is readable at once and yields
        // 0 bytes; a silent open one does not poll as readable.
        pollfd p{client_, POLLIN, 0};
        char c;
        return ::poll(&p, 1, 0) == 1 && ::read(client_, &c, 1) == 0;
    }
    bool AutreConnexion()
    {
        // A listening socket polls readable when a connection waits to be accepted, so this looks
        // without accepting or waiting.
        pollfd p{ecoute_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }
    void Ferme()
    {
        if (client_ >= 0)
            ::close(client_);
        // Marks the socket as closed, so a second call or the destructor does not close the same
        // descriptor again.
        client_ = -1;
    }

    uint16_t port = 0;
    std::string recu;

private:
    int ecoute_ = -1, client_ = -1;
};

class Parler : public live_test::TransportTest {
protected:
    Parler() : peripherique_("ZR8_SOUND_DEVICE", "null")
    {
        Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
        fs::create_directories(dossier / "DONNEES");
        fs::create_directories(dossier / "DEVICES");
        // Records name their model by its place in this list, counted from 0: index 1 is the
        // second line, hence axe_h264.txt.
        zr8::test::writeFile(dossier / "DEVICES" / "modeles.lst", "Axe MJPEG;axe_mjpeg.txt\r\nAxe H264;axe_h264.txt\r\n");
        ModeleParler("#VERSION:2\r\n#CGI_PARLER:/audio/parler.cgi\r\n#AUTRE:x\r\n");
        Cameras({{"CAM2", "127.0.0.1", camera.port, "admin", "secret"}});
        Voie(0, [](FicheVoie& v) { std::snprintf(v.NomCamera, sizeof v.NomCamera, "CAM2"); });
        DemandeParler = {};
    }
    ~Parler() override
    {
        // The request is withdrawn under its section while the thread still runs; the section is
        // left only if it was entered.
        if (EntreSectionCritiqueParler() == 0) {
            DemandeParler = {};
            QuitteSectionCritiqueParler();
        }
        // The thread goes before the capture it reads from is closed.
        thread.reset();
        FermeCaptureSon();
        delete &menu;
        Visu().Dossiers.DossierDonnees.clear();
    }
    void ModeleParler(const std::string& texte) { zr8::test::writeFile(dossier / "DEVICES" / Modele, texte); }
    void Cameras(const std::vector<CameraTest>& cameras)
    {
        // The camera file is plain fixed-size records one after another, and each call replaces it
        // whole.
        std::string octets;
        for (const CameraTest& c : cameras) {
            ParametresCamera p;
            p.FixeId(1);
            p.FixeLibelle(c.nom);
            p.FixeIndexModele(1);
            p.FixeAdresse(c.adresse);
            p.FixeLogin(c.login);
            p.FixeMotDePasse(c.motDePasse);
            p.FixePortHttp(c.port);
            octets.append(reinterpret_cast<const char*>(p.octets()), ParametresCamera::Taille);
        }
        zr8::test::writeFile(dossier / "DONNEES" / "cameras_v1.dat", octets);
    }
    static std::string Requete(const std::string& base64)
    {
        // Spelled out in full and not built with RequeteParler(), so the tests compare the
        // program's request with an independent text.
        return "POST /audio/parler.cgi HTTP/1.1\r\nContent-Type:audio/basic\r\nContent-Length: 9999999\r\n"
               "Cache-Control: no-cache\r\nHost: 127.0.0.1\r\nAuthorization: Basic " +
               base64 + "\r\n\r\n";
    }
    static bool Silence(std::string_view octets)
    {
        // 0xFF is zero level in µ-law. The cast is needed where char is signed, as the byte would
        // compare as -1; an empty text is refused so that hearing nothing cannot pass as silence.
        return !octets.empty() && std::all_of(octets.begin(), octets.end(), [](char c) { return uint8_t(c) == 0xFF; });
    }
    bool Actif()
    {
        GardeSectionUnitaire g(0); // any lock order the thread could not invert: none held
        EntreSectionCritiqueParler();
        const bool actif = DemandeParler.ParlerActif != 0;
        QuitteSectionCritiqueParler();
        return actif;
    }
    // Hands over the item's state before the click. Qt does not toggle the item here, so any
    // change of the check mark comes from the handler.
    void Clic(int voie = 0) { MenuParlerClick(menu, voie, menu.isChecked()); }

    CameraEcoute camera;
    // A reference to a heap object, deleted by the fixture's destructor ahead of its parent, the
    // application.
    QAction& menu = *new QAction(QStringLiteral("Parler"), &zr8::test::guiApp());
    std::unique_ptr<Th_Parler> thread = std::make_unique<Th_Parler>(false);

private:
    zr8::test::ScopedEnv peripherique_;
};

} // namespace

TEST_F(Parler, StreamsTheRequestThenSilenceAndReconnects)
{
    const std::string requete = Requete("YWUkaM59x0YpbvG0");
    Clic();
    EXPECT_TRUE(menu.isChecked());
    EXPECT_EQ(menu.text(), QString::fromUtf8("Parler à CAM2"));
    ASSERT_TRUE(camera.Accepte());
    // Waiting for three blocks beyond the request shows that sound keeps flowing and not just that
    // the header went out.
    ASSERT_TRUE(camera.Lit(requete.size() + 3 * TailleBlocParler));
    EXPECT_EQ(camera.recu.substr(0, requete.size()), requete);
    EXPECT_TRUE(Silence(std::string_view(camera.recu).substr(requete.size())));
    Clic();
    EXPECT_FALSE(menu.isChecked());
    EXPECT_FALSE(Actif());
    EXPECT_TRUE(camera.FinConnexion()) << "switched off: the connection closes";
    Clic();
    ASSERT_TRUE(camera.Accepte()) << "switched on again: a new connection";
    ASSERT_TRUE(camera.Lit(requete.size() + TailleBlocParler));
    // The new connection starts with the whole request again, not in the middle of the sound.
    EXPECT_EQ(camera.recu.substr(0, requete.size()), requete);
}

TEST_F(Parler, EmptyPathStreamsTheSoundWithoutRequest)
{
    // An empty path is a valid directive, unlike a missing one, which fails the look-up. The very
    // first byte received must then already be sound.
    ModeleParler("#CGI_PARLER:\r\n");
    Clic();
    ASSERT_TRUE(menu.isChecked());
    ASSERT_TRUE(camera.Accepte());
    ASSERT_TRUE(camera.Lit(2 * TailleBlocParler));
    EXPECT_TRUE(Silence(camera.recu));
}

TEST_F(Parler, FailedLookUpsSendNothing)
{
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
    };
    // Each case spoils one file only. A directive counts as absent when its line has no line end,
    // even with a complete path.
    const std::vector<Cas> cas{
        {"no directive", [this] { ModeleParler("#VERSION:2\r\n#CGI_IMAGE:/jpg\r\n"); }},
        {"directive on a last line without line end", [this] { ModeleParler("#VERSION:2\r\n#CGI_PARLER:/audio/parler.cgi"); }},
        {"camera missing", [this] { Cameras({{"CAM3", "127.0.0.1", camera.port, "admin", "x"}}); }},
        {"no model list", [this] { fs::remove(dossier / "DEVICES" / "modeles.lst"); }},
        {"no model line", [this] { zr8::test::writeFile(dossier / "DEVICES" / "modeles.lst", "Axe MJPEG;axe_mjpeg.txt\r\n"); }},
        {"no camera file", [this] { fs::remove(dossier / "DONNEES" / "cameras_v1.dat"); }},
    };
    for (const Cas& c : cas) {
        c.prepare();
        CameraParler trouvee;
        // The look-up is tried on its own first, then through the click, which must turn its
        // failure into an unchecked item and no request.
        EXPECT_FALSE(ChercheCameraParler("CAM2", trouvee)) << c.nom;
        Clic();
        EXPECT_FALSE(menu.isChecked()) << c.nom;
        EXPECT_FALSE(Actif()) << c.nom;
        // All three files are written again, so the next case starts with just its own fault.
        Cameras({{"CAM2", "127.0.0.1", camera.port, "admin", "secret"}});
        zr8::test::writeFile(dossier / "DEVICES" / "modeles.lst", "Axe MJPEG;axe_mjpeg.txt\r\nAxe H264;axe_h264.txt\r\n");
        ModeleParler("#CGI_PARLER:/audio/parler.cgi\r\n");
    }
    for (int voie : {-1, 16})
        Clic(voie);
    // With a single pane in the mosaic, pane 1 is outside it even though its number is valid in
    // larger ones.
    NombreVoiesMosaique = 1;
    Clic(1);
    EXPECT_FALSE(menu.isChecked()) << "no pane selected";
    EXPECT_FALSE(Actif());
    // Covers every click above: a connection made by any of them would still be waiting, as none
    // is accepted in this test.
    EXPECT_FALSE(camera.AutreConnexion());
}

TEST_F(Parler, CredentialsAndAddressEnterTheRequestSafely)
{
    struct Cas {
        std::string adresse, motDePasse, base64;
    };
    // Password bytes are encoded as they stand: E9 74 E9 gives "6XTp" after the login's part. An
    // empty password still keeps the colon, and what follows a line break in the address does not
    // reach the request.
    for (const Cas& c : {Cas{"127.0.0.1", "\xE9t\xE9", "YWRtaW466XTp"}, Cas{"127.0.0.1", "", "YWRtaW46"},
                         Cas{"127.0.0.1\r\nX: y", "secret", "YWUkaM59x0YpbvG0"}}) {
        Cameras({{"CAM2", c.adresse, camera.port, "admin", c.motDePasse}});
        CameraParler trouvee;
        ASSERT_TRUE(ChercheCameraParler("CAM2", trouvee));
        DemandeParlerCamera d{1, trouvee.Adresse, trouvee.PortHttp, trouvee.Identifiants, trouvee.Chemin};
        EXPECT_EQ(RequeteParler(d), Requete(c.base64));
    }
    // Filled in by hand, bypassing the look-up, so it is RequeteParler() itself that must keep
    // line breaks in the path or credentials from starting a header.
    DemandeParlerCamera piege{1, "127.0.0.1", 80, "admin:secret\r\nX: y", "/a\r\nX: y"};
    EXPECT_EQ(RequeteParler(piege).find("X: y"), std::string::npos) << "no header added by a path or credentials";
}

TEST_F(Parler, NoSecretInAnyFile)
{
    // A port with no listener, so that the failure path, which writes to the trace, is the one
    // exercised.
    Cameras({{"CAM2", "127.0.0.1", uint16_t(zr8::test::freeLoopbackPort()), "admin", "secret"}});
    Clic(); // the connection fails: traced, never with the credentials
    ASSERT_TRUE(menu.isChecked());
    // The capture having started is the sign that the thread has taken up the request; switching
    // off sooner could leave nothing to check.
    ASSERT_TRUE(zr8::test::waitUntil([] { return CaptureSon.CaptureDemarree != 0; }));
    Clic();
    // Ending the thread first means it writes nothing more while the files are being read.
    thread.reset();
    for (const auto& e : fs::recursive_directory_iterator(dossier.path())) {
        // The camera file is where the fixture itself put the password, so it is left out of the
        // search.
        if (!e.is_regular_file() || e.path().filename() == "cameras_v1.dat")
            continue;
        const std::string contenu = zr8::test::readFile(e.path());
        EXPECT_EQ(contenu.find("secret"), std::string::npos) << e.path();
        // The encoded form is searched for too, since Base64 turns straight back into the
        // password.
        EXPECT_EQ(contenu.find("YWUkaM59x0YpbvG0"), std::string::npos) << e.path();
    }
}

#include "tests/viewer/live/enregistreur_test.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"

TEST_F(Parler, TheStandInHearsTheCameraSide)
{
    ASSERT_FALSE(live_test::RacineDemo().empty());
    const uint16_t portParler = zr8::test::freeLoopbackPort();
    const fs::path journal = dossier / "stand-in" / "zr8_recorder.log";
    fs::create_directories(journal.parent_path());
    live_test::Enregistreur enregistreur("127.0.0.1", 0, journal, {"--talk-port=" + std::to_string(portParler)});
    ASSERT_TRUE(enregistreur.pret());
    // The demo's CAM2 record, its address and HTTP port on the stand-in's talk-back side.
    auto cameras = LitEnregistrements<ParametresCamera>(live_test::RacineDemo() / "DONNEES" / "cameras_v1.dat");
    ASSERT_TRUE(cameras);
    std::string octets;
    for (ParametresCamera& c : *cameras) {
        if (c.Libelle() == "CAM2") {
            c.FixeAdresse("127.0.0.1");
            c.FixePortHttp(portParler);
            c.FixeIndexModele(1); // the model with the talk-back directive
        }
        octets.append(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille);
    }
    zr8::test::writeFile(dossier / "DONNEES" / "cameras_v1.dat", octets);
    const auto cam2 = std::find_if(cameras->begin(), cameras->end(), [](auto& c) { return c.Libelle() == "CAM2"; });
    ASSERT_NE(cam2, cameras->end());
    const std::string motDePasse = cam2->MotDePasse();

    Clic();
    ASSERT_TRUE(menu.isChecked());
    ASSERT_TRUE(enregistreur.attend("talk-back 1: credentials accepted"));
    EXPECT_EQ(enregistreur.compte("talk-back 1: POST /audio/parler.cgi HTTP/1.1"), 1);
    EXPECT_EQ(enregistreur.compte("talk-back 1: Authorization: Basic (hidden)"), 1);
    const fs::path corps = journal.parent_path() / "parler-1.raw";
    // The file grows while the sound streams, so two blocks are waited for before it is read.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return fs::exists(corps) && fs::file_size(corps) >= 2 * TailleBlocParler; }));
    // Every byte must be 0xFF, so this also shows that no request text got into the recorded body.
    EXPECT_TRUE(Silence(zr8::test::readFile(corps)));
    Clic();
    // The first connection is seen to end before the record changes, so the next one is logged as
    // number 2.
    EXPECT_TRUE(enregistreur.attend("talk-back 1: closed after"));
    // The record is looked up anew on each click, so the altered password takes effect without
    // restarting the thread.
    Cameras({{"CAM2", "127.0.0.1", portParler, cam2->Login().c_str(), motDePasse + "x"}});
    Clic();
    EXPECT_TRUE(enregistreur.attend("talk-back 2: credentials refused")) << "a wrong password";
    Clic();
    const std::string log = enregistreur.journal();
    // An empty text is found in any string, so the search would fail for a camera without a
    // password.
    if (!motDePasse.empty()) {
        EXPECT_EQ(log.find(motDePasse), std::string::npos);
    }
    // This needs no such guard: the colon keeps the encoded text from being empty.
    EXPECT_EQ(log.find(Encode64Texte(cam2->Login() + ":" + motDePasse)), std::string::npos);
}
