// The single-recorder download against the recorder stand-in on loopback: the files that come
// and where, pictures by link kind, files the recorder lacks, the refusal of clients that are
// not hosted, the hosted users file, an unreachable recorder, the typed address kept, and
// hostile names that would leave the client's folders.
#include "telechargement_fixture.h"

#include "platform/recorder_path.h"
#include "libs/store/mots_de_passe.h"

using namespace telechargement_test;

namespace {

// Adds a fully furnished recorder and a one-call download to the fixture. Tests change single
// files after RecorderComplet, so its order of writing matters only where a test replaces one.
class TelechargementSiteTest : public TelechargementFixture {
protected:
    // A recorder with every kind of file: look and logo, a camera, a device, an alarm with its
    // instruction file, a plan with its picture, a button and a camera icon.
    void RecorderComplet()
    {
        Enregistreur();
        Look("logo.bmp");
        Serveur("DONNEES/logo.bmp", "L");
        Camera("Entree");
        Serveur("DONNEES/Entree.bmp", "C");
        Peripherique("Porte");
        // A device's table is named after its label, as a camera's picture is: Porte gives
        // Porte.csv and Entree gives Entree.bmp.
        Serveur("DONNEES/Porte.csv", "P");
        ParametresAlarme a;
        a.FixeConsigne(1);
        // The record only names the instruction file; the text itself is served from the CONSIGNES
        // folder.
        a.FixeFichierConsignes("feu.txt");
        Serveur("DONNEES/alarmes_v1.dat", Octets(a));
        Serveur("DONNEES/CONSIGNES/feu.txt", "F");
        Plan("rdc.bmp", "b1.bmp", "icone.bmp");
        Serveur("DONNEES/PLANS/rdc.bmp", "R");
        Serveur("DONNEES/BOUTONS/b1.bmp", "B");
        Serveur("DONNEES/BOUTONS/icone.bmp", "I");
        Serveur("leo.txt", "leo");
    }
    // Makes a new download object for each call, so nothing is carried over between runs but the
    // files on the client side. The images argument stands for the link kind: false is the slow
    // link that leaves pictures out.
    bool Telecharge(bool images, const std::string& adresse = "127.0.0.1")
    {
        TelechargementSite t(Dossiers(), Lien(Port()));
        OptionsSite o;
        o.adresse = adresse;
        o.images = images;
        o.chargeApparence = LogoDuLook();
        return t.Telecharge(o);
    }
};

TEST_F(TelechargementSiteTest, EveryListedFileComesAndPicturesFollowTheLink)
{
    RecorderComplet();
    // The recorder has no holidays file, so this local one must disappear.
    Client("DONNEES/feries_v1.dat", "old holidays");
    // The logo is not in this list: it belongs to the look and comes with either link.
    const char* pictures[] = {"DONNEES/Entree.bmp", "DONNEES/PLANS/rdc.bmp", "DONNEES/BOUTONS/b1.bmp",
                              "DONNEES/BOUTONS/icone.bmp"};
    // The run without pictures goes first, while the client has none. In the other order, pictures
    // left by the first run would be found in the second and prove nothing.
    for (bool images : {false, true}) {
        SCOPED_TRACE(images ? "local network" : "ADSL without pictures");
        ASSERT_TRUE(Telecharge(images));
        EXPECT_EQ(LuChezClient("DONNEES/logo.bmp"), "L");
        EXPECT_EQ(LuChezClient("DONNEES/Porte.csv"), "P");
        EXPECT_EQ(LuChezClient("DONNEES/CONSIGNES/feu.txt"), "F");
        EXPECT_EQ(LuChezClient("leo.txt"), "leo");
        EXPECT_TRUE(ChezClient("DONNEES/cameras_v1.dat"));
        EXPECT_FALSE(ChezClient("DONNEES/feries_v1.dat")) << "a file the recorder lacks is removed";
        // Present exactly when pictures were asked for, so one line checks both runs.
        for (const char* image : pictures)
            EXPECT_EQ(ChezClient(image), images) << image;
    }
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(TelechargementSiteTest, ARecorderForbiddingClientsStopsAfterTheLook)
{
    RecorderComplet();
    // Must follow RecorderComplet, which writes a record that allows clients; this one replaces
    // it.
    Enregistreur(true);
    EXPECT_FALSE(Telecharge(true));
    // The recorder record, the look and its logo are fetched before the refusal takes effect, so
    // they are on the client. The camera list and leo.txt come later and must be absent.
    EXPECT_TRUE(ChezClient("DONNEES/enregistreurs_v1.dat"));
    EXPECT_TRUE(ChezClient("DONNEES/visualisateur.lck"));
    EXPECT_TRUE(ChezClient("DONNEES/logo.bmp"));
    EXPECT_FALSE(ChezClient("DONNEES/cameras_v1.dat"));
    EXPECT_FALSE(ChezClient("leo.txt"));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Ce type de connexion est interdit");
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
}

TEST_F(TelechargementSiteTest, AnEmptyPortReachesNoRecorder)
{
    RecorderComplet();
    // Placed beforehand so that a failed transfer has something it could wrongly remove or empty.
    // Compare a file the recorder answers it does not have, which is removed.
    Client("DONNEES/enregistreurs_v1.dat", "kept");
    TelechargementSite t(Dossiers(), Lien(zr8::atol32("")));
    OptionsSite o;
    EXPECT_FALSE(t.Telecharge(o));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Serveur injoignable (enregistreurs_v1.dat)");
    EXPECT_EQ(LuChezClient("DONNEES/enregistreurs_v1.dat"), "kept") << "a failed transfer keeps the local copy";
}

TEST_F(TelechargementSiteTest, TheRecorderRecordNamesTheTypedAddress)
{
    RecorderComplet();
    ASSERT_TRUE(Telecharge(false, "127.0.0.1"));
    const std::string octets = LuChezClient("DONNEES/enregistreurs_v1.dat");
    // Checked first, and fatally, because the two reads below go to fixed positions in the record.
    ASSERT_EQ(octets.size(), ParametresEnregistreur::Taille);
    // The served record says 10.0.0.9. Both places that hold the address must show the typed one
    // instead, and the comparison stops at the zero byte, so it also shows that the text is ended
    // properly.
    EXPECT_STREQ(octets.c_str() + 8, "127.0.0.1");
    EXPECT_STREQ(octets.c_str() + 2755, "127.0.0.1");
}

TEST_F(TelechargementSiteTest, HostedKeepsOnlyTheLoggedOnUser)
{
    Enregistreur(true); // not examined when hosted
    std::string cameras;
    // Cameras 1 and 2 are stored in that order, one for each user below.
    for (int32_t id : {1, 2}) {
        ParametresCamera c;
        c.FixeId(id);
        cameras += Octets(c);
    }
    Serveur("DONNEES/cameras_v1.dat", cameras);
    std::string utilisateurs;
    int32_t camera = 0;
    for (const char* login : {"alice", "bob"}) {
        ParametresUtilisateur u;
        u.FixeLogin(login);
        EcritMotDePasse(u.MotDePasse(), std::string("pw-") + login);
        u.FixeMotDePasseBrouille(1);
        // The counter rises with each user, so alice's first entry names camera 1 and bob's names
        // camera 2. The 1 put at byte 4 of the same entry completes the right.
        u.DroitsCameras().fixeEntier(0, 0, ++camera);
        u.DroitsCameras().fixeOctet(0, 4, 1);
        utilisateurs += Octets(u);
    }
    Serveur("DONNEES/utilisateurs_v1.dat", utilisateurs);

    LienTelechargement lien = Lien(Port());
    lien.login = "bob";
    lien.motDePasse = "pw-bob";
    TelechargementSite t(Dossiers(), lien);
    ParametresUtilisateur connecte;
    OptionsSite o;
    o.heberge = true;
    // The download fills this record with the user it recognised; it is read after the run.
    o.utilisateur = &connecte;
    ASSERT_TRUE(t.Telecharge(o));
    // Skipping one record's length leaves the second record alone. With two cameras served, that
    // means camera 2 came and camera 1 did not.
    EXPECT_EQ(LuChezClient("DONNEES/cameras_v1.dat"), cameras.substr(ParametresCamera::Taille)) << "bob's camera";
    const std::string local = LuChezClient("DONNEES/utilisateurs_v1.dat");
    EXPECT_EQ(local, utilisateurs.substr(ParametresUtilisateur::Taille)) << "bob's record alone, as stored";
    EXPECT_EQ(connecte.Login(), "bob");
    // The file holds the record as the server stores it, so the plain password must not be found
    // in it; the journal is searched for it too.
    EXPECT_EQ(local.find("pw-bob"), std::string::npos) << "the password stays scrambled";
    EXPECT_NE(Journal().find("hosted camera file"), std::string::npos);
    EXPECT_EQ(Journal().find("pw-bob"), std::string::npos);

    // A wrong pair is refused before anything is written.
    Client("DONNEES/enregistreurs_v1.dat", "before");
    lien.motDePasse = "wrong";
    // A new object is needed for the changed password, since the first was built from the earlier
    // link. The options are the same, which leaves the password as the only difference.
    TelechargementSite refuse(Dossiers(), lien);
    EXPECT_FALSE(refuse.Telecharge(o));
    EXPECT_TRUE(refuse.IdentificationRefusee());
    EXPECT_EQ(LuChezClient("DONNEES/enregistreurs_v1.dat"), "before");
    ASSERT_FALSE(boites.shown.empty());
    // The last box is the one of this run, whatever was shown before.
    EXPECT_EQ(boites.shown.back().texte, "Identification incorrecte");
}

TEST_F(TelechargementSiteTest, HostileNamesNeverLeaveTheClientFolders)
{
    Enregistreur();
    Look("..\\..\\x.bmp");
    // In a device's label the backslash is replaced rather than followed: "..\evil" becomes the
    // plain file name ".._evil.csv", which stays in DONNEES.
    Peripherique("..\\evil");
    Serveur("DONNEES/.._evil.csv", "device table under a safe name");
    // The plan picture and the button climb out and must be passed over. The icon goes down into a
    // subfolder of BOUTONS, which is allowed.
    Plan("..\\p.bmp", "..\\..\\b.bmp", "sub\\ok.bmp");
    Serveur("DONNEES/BOUTONS/sub/ok.bmp", "kept below its folder");
    Camera("Entree");
    Serveur("x.bmp", "outside");
    // Refused names do not fail the download: it passes over them and still returns true.
    ASSERT_TRUE(Telecharge(true));
    EXPECT_EQ(LuChezClient("DONNEES/.._evil.csv"), "device table under a safe name");
    EXPECT_EQ(LuChezClient("DONNEES/BOUTONS/sub/ok.bmp"), "kept below its folder");
    // Walks the whole temporary folder and accepts only four places: the client and server roots,
    // the runtime folder and the journal. The rfind at position 0 asks whether a path starts with
    // the given root.
    for (const auto& entree : fs::recursive_directory_iterator(dossier.path())) {
        const fs::path p = entree.path();
        const bool permis = p.string().rfind((client).string(), 0) == 0 || p.string().rfind(serveur.string(), 0) == 0 ||
                            p.string().rfind((dossier.path() / "run").string(), 0) == 0 || p == journalFichier;
        EXPECT_TRUE(permis) << p;
    }
    EXPECT_FALSE(fs::exists(dossier.path() / "x.bmp"));
    // The walk above accepts anything below the client root, so files that climbed only part of
    // the way need their own checks. From PLANS, "..\p.bmp" would land in DONNEES, and that place
    // is checked as well.
    EXPECT_FALSE(fs::exists(client / "x.bmp"));
    EXPECT_FALSE(fs::exists(client / "p.bmp"));
    EXPECT_FALSE(fs::exists(client / "DONNEES" / "p.bmp"));
}

TEST(CibleSite, NamesStayInTheirFolder)
{
    const DossiersSite d{"/c", "/c/DONNEES", "/c/DONNEES/PLANS", "/c/DONNEES/CONSIGNES"};
    struct Cas {
        std::string nom;
        int genre;
        // True sends the file to the client root instead of DONNEES, as for leo.txt.
        bool programme;
        const char* chemin; // nullptr: refused
        const char* destination;
    };
    const Cas cas[] = {
        {"leo.txt", FichierDonnees, true, ".\\leo.txt", "/c/leo.txt"},
        {"cameras_v1.dat", FichierDonnees, false, ".\\DONNEES\\cameras_v1.dat", "/c/DONNEES/cameras_v1.dat"},
        {"rdc.bmp", FichierPlan, false, ".\\DONNEES\\PLANS\\rdc.bmp", "/c/DONNEES/PLANS/rdc.bmp"},
        {"sub\\b.bmp", FichierBouton, false, ".\\DONNEES\\BOUTONS\\sub\\b.bmp", "/c/DONNEES/BOUTONS/sub/b.bmp"},
        {"feu.txt", FichierConsigne, false, ".\\DONNEES\\CONSIGNES\\feu.txt", "/c/DONNEES/CONSIGNES/feu.txt"},
        {std::string(40, 'n'), FichierDonnees, false, nullptr, nullptr}, // cut to 30, below
        {"..\\x.bmp", FichierDonnees, false, nullptr, nullptr},
        {"..\\..\\b.bmp", FichierBouton, false, nullptr, nullptr},
        {"a.txt", 7, false, nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto cible = CibleSite(d, c.nom, c.genre, c.programme);
        // This row has no expected paths in the table, yet it is accepted: the 40 characters are
        // cut to 30. It is checked here and skips the comparison below, which would take the null
        // path for a refusal.
        if (c.nom.size() == 40) {
            ASSERT_TRUE(cible);
            EXPECT_EQ(cible->chemin, ".\\DONNEES\\" + std::string(30, 'n'));
            continue;
        }
        ASSERT_EQ(cible.has_value(), c.chemin != nullptr);
        if (cible) {
            // The recorder's path is written with backslashes from ".\", the local one with the
            // platform's separators, so "sub\b.bmp" must come out in both forms.
            EXPECT_EQ(cible->chemin, c.chemin);
            EXPECT_EQ(cible->destination, fs::path(c.destination));
        }
    }
}

} // namespace
