// The analysis events sent as the recording mode would send them, over real UDP on loopback:
// the test's sockets stand at the dispatcher port (the monitors) and at the alarm-management
// port, and acquisition objects of the camera hold the monitor slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/analysis/envoi_evenements.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/etat_programme.h"

namespace {

using namespace zr8::test;
using Textes = std::vector<std::string>;

constexpr int32_t Camera = 5;

class EnvoiEvenements : public ::testing::Test {
protected:
    EnvoiEvenements()
    {
        // Port 0 lets the system choose a free port, so both sockets must be bound before their
        // port numbers are read for the destinations.
        for (zr8::UdpSocket* s : {&moniteurs, &alarmes})
            EXPECT_TRUE(s->open() && s->bind("127.0.0.1", 0));
        FixeDestinations({moniteurs.localPort(), alarmes.localPort(), "127.0.0.1"});
        source.ModeReglage = false;
        source.NumeroCamera = Camera;
        source.IndexCamera = 0;
        source.Libelle = "Entree";
        source.SocketMoniteurs = &envoiMoniteurs;
        source.SocketAlarmes = &envoiAlarmes;
        // Lands in engine slot 0, which must agree with IndexCamera above.
        Ajoute(Camera, 1); // the analysis object's own acquisition object, slot 0
    }
    ~EnvoiEvenements() override
    {
        // The engine holds raw pointers to objects owned by this fixture, so its table is emptied
        // before the members are destroyed. The destinations and the end flag are shared by the
        // whole process and are put back as well.
        Moteur().NombreThreadsRecupVideo = 0;
        for (auto& o : Moteur().ThreadsRecupVideo)
            o = nullptr;
        FixeDestinations({});
        Etat().FlagFinApplication = 0;
    }

    // Adds the object at the same index in the fixture's list and in the engine's table, which
    // lets tests name objects by index. The returned reference stays valid when the list grows,
    // because the list stores pointers.
    TH_RecupVideo& Ajoute(int32_t numeroCamera, int32_t variante)
    {
        objets.push_back(ObjetSuspendu(RecordReglage(), numeroCamera));
        objets.back()->VarianteFlux = variante;
        Moteur().ThreadsRecupVideo[objets.size() - 1] = objets.back().get();
        Moteur().NombreThreadsRecupVideo = int32_t(objets.size());
        return *objets.back();
    }
    // Marks a monitor slot as taken and points it at loopback, where the monitors' socket listens.
    // An object without such a slot sends nothing to the monitors.
    static void Utilise(TH_RecupVideo& o, int slot)
    {
        o.MoniteurLibre[std::size_t(slot)] = 0;
        o.IndexAdresseMoniteur[std::size_t(slot)] = slot;
        o.AdressesMoniteurs[std::size_t(slot)] = "127.0.0.1";
    }
    // What reached the socket so far: a last datagram of the test's own marks the end.
    static Textes Recus(zr8::UdpSocket& socket)
    {
        // Draining up to the marker means that an empty result proves nothing was sent, without
        // waiting for a time-out. It also leaves the socket empty for the next check in the same
        // test.
        zr8::UdpSocket marqueur;
        marqueur.open();
        marqueur.sendTo("127.0.0.1", socket.localPort(), "fin", 3);
        Textes textes;
        char tampon[2048];
        // A receive that gives nothing within 5000 ms ends the loop and is reported as a failure,
        // since the marker should have come.
        for (long n; (n = socket.receive(tampon, sizeof tampon, 5000)) > 0;) {
            if (std::string(tampon, std::size_t(n)) == "fin")
                return textes;
            textes.emplace_back(tampon, std::size_t(n));
        }
        ADD_FAILURE() << "the end marker did not arrive";
        return textes;
    }
    void Mouvement(int n, const int32_t x[], const int32_t y[], int32_t h = 240, int32_t w = 320)
    {
        EnvoieEvenementAnalyse(source, EvenementMouvement, h, w, n, x, y);
    }

    zr8::UdpSocket moniteurs, alarmes, envoiMoniteurs, envoiAlarmes;
    SourceEvenements source;
    std::vector<std::unique_ptr<TH_RecupVideo>> objets;
};

const int32_t UnX[] = {160}, UnY[] = {120};

TEST_F(EnvoiEvenements, SettingsModeSendsNoEvent)
{
    Utilise(*objets[0], 0);
    source.ModeReglage = true;
    Mouvement(1, UnX, UnY);
    EnvoieEvenementAnalyse(source, EvenementObjets, 240, 320, 1, UnX, UnY);
    EXPECT_EQ(Recus(moniteurs), Textes{});
    EXPECT_EQ(Recus(alarmes), Textes{});
    // The episode must not be marked either, or the first motion after leaving settings mode would
    // be taken as already reported.
    EXPECT_EQ(objets[0]->MouvementSignale, 0);
}

TEST_F(EnvoiEvenements, MotionOncePerEpisodeWithItsZoomTargetAndTheAlarmLineEachTime)
{
    TH_RecupVideo& o = *objets[0];
    Utilise(o, 0);
    Utilise(o, 3);
    o.ZoomSurMouvement = 1;
    Mouvement(1, UnX, UnY);
    Mouvement(1, UnX, UnY);
    const std::string mvt = "MVT;5;H=240;W=320;N=001;X=160;Y=120;";
    // Two slots are taken, so the first call sends each line twice, the zoom lines before the
    // motion lines. The second call adds nothing here because the episode is already marked, while
    // the alarm port gets its line on both calls.
    EXPECT_EQ(Recus(moniteurs), (Textes{"ZO_NUM;5;3276850;", "ZO_NUM;5;3276850;", mvt, mvt}));
    EXPECT_EQ(Recus(alarmes), (Textes{"ALARME;MVT;5;OUI;", "ALARME;MVT;5;OUI;"}));
    EXPECT_EQ(o.MouvementSignale, 1);
}

TEST_F(EnvoiEvenements, BlobsApartGiveMotionWithoutZoomAndNoSlotStillMarksTheEpisode)
{
    objets[0]->ZoomSurMouvement = 1;
    const int32_t x[] = {10, 40}, y[] = {10, 10};
    // No monitor slot is taken yet: the alarm line still goes out and the episode is still marked.
    Mouvement(2, x, y, 100, 100);
    EXPECT_EQ(Recus(moniteurs), Textes{});
    EXPECT_EQ(Recus(alarmes), Textes{"ALARME;MVT;5;OUI;"});
    EXPECT_EQ(objets[0]->MouvementSignale, 1);

    Utilise(*objets[0], 0);
    // Cleared by hand so that the next call starts a new episode; otherwise the monitors would get
    // nothing.
    objets[0]->MouvementSignale = 0;
    Mouvement(2, x, y, 100, 100);
    // Zoom is enabled but two separate blobs give no single target, so there is no ZO_NUM line.
    // The count and coordinates are padded to three digits.
    EXPECT_EQ(Recus(moniteurs), Textes{"MVT;5;H=100;W=100;N=002;X=010;Y=010;X=040;Y=010;"});
}

TEST_F(EnvoiEvenements, TheProgramsEndSkipsTheSlotsAndTheAlarmLine)
{
    Utilise(*objets[0], 0);
    // The flag also leaves MouvementSignale at 0; the fixture's destructor lowers it again for
    // later tests.
    Etat().FlagFinApplication = 1;
    Mouvement(1, UnX, UnY);
    EXPECT_EQ(Recus(moniteurs), Textes{});
    EXPECT_EQ(Recus(alarmes), Textes{});
    EXPECT_EQ(objets[0]->MouvementSignale, 0);
}

TEST_F(EnvoiEvenements, ObjectsAreReportedWhenTheirCountChanges)
{
    Utilise(*objets[0], 0);
    const int32_t x[] = {5, 6}, y[] = {7, 8};
    // The counts are 2, 2 and 0: the repeated 2 is silent and the drop to 0 is reported with NON.
    EnvoieEvenementAnalyse(source, EvenementObjets, 240, 320, 2, x, y);
    EnvoieEvenementAnalyse(source, EvenementObjets, 240, 320, 2, x, y);
    EnvoieEvenementAnalyse(source, EvenementObjets, 240, 320, 0, x, y);
    // Each blob gives x then y, and the picture's width comes before its height, unlike in the MVT
    // line.
    EXPECT_EQ(Recus(moniteurs), (Textes{"OBJ;5;2;5;7;6;8;320;240;", "OBJ;5;0;320;240;"}));
    EXPECT_EQ(Recus(alarmes), (Textes{"ALARME;OBJ;5;OUI;", "ALARME;OBJ;5;NON;"}));
    EXPECT_EQ(objets[0]->DernierNbObjets, 0);
    // This mark stays at 1 even though the count is back to 0.
    EXPECT_EQ(objets[0]->ObjetsSignales, 1);
}

TEST_F(EnvoiEvenements, PassagesGoToTheVariantTwoObjectAndAlwaysRaiseTheCrossingAlarm)
{
    TH_RecupVideo& v2 = Ajoute(Camera, 2);
    // Both objects have a taken slot, yet each call gives one monitor line, so only one of them is
    // served.
    Utilise(*objets[0], 0);
    Utilise(v2, 1);
    ResultatsPassage p;
    p.Commence(100, 200);
    p.NbPoints = 1;
    p.PointsX[0] = 50;
    p.PointsY[0] = 60;
    EnvoieEvenementAnalyse(source, EvenementSansPassage, 100, 200, 1, p.PointsX.data(), p.PointsY.data(), &p);
    EnvoieEvenementAnalyse(source, EvenementPassage, 100, 200, 1, p.PointsX.data(), p.PointsY.data(), &p);
    EXPECT_EQ(Recus(moniteurs), (Textes{"ISS;5;1;50;60;200;100;", "SNS;5;1;50;60;200;100;"}));
    // The monitors can tell ISS from SNS, but the alarm line is the same for both events.
    EXPECT_EQ(Recus(alarmes), (Textes{"ALARME;SNS;5;OUI;", "ALARME;SNS;5;OUI;"}));
}

TEST_F(EnvoiEvenements, OneAlarmActionPerCallInItsOrder)
{
    TH_RecupVideo& o = *objets[0];
    Utilise(o, 0);
    o.DemandeEcran = 1;
    o.DemandeBip = 1;
    o.DemandePlan = 1;
    // Three requests and four calls: each call serves one request and the last finds none. The
    // requests go out as beep, plan, screen, whatever order they were raised in.
    for (int i = 0; i < 4; ++i)
        EnvoieActionsAlarme(source);
    EXPECT_EQ(Recus(moniteurs), (Textes{"ALARME;BIP;", "ALARME;PLAN;Entree;", "ALARME;ECRAN;Entree;"}));
    source.ModeReglage = true;
    o.DemandeConsigne = 1;
    o.NomConsigne = "porte.txt";
    EnvoieActionsAlarme(source);
    EXPECT_EQ(Recus(moniteurs), Textes{"ALARME;CNS;porte.txt;"}) << "settings mode serves the actions too";
}

TEST_F(EnvoiEvenements, PictureCopyStaysInsideThePictureFolder)
{
    TempFolder racine;
    Etat().Dossiers.RepDonnees = racine / "DONNEES";
    Etat().Reglages.DossierImagesAlarme = racine / "images";
    std::filesystem::create_directories(racine / "DONNEES");
    std::filesystem::create_directories(racine / "images");
    writeFile(racine / "DONNEES" / "001.bmp", "BM picture");
    // The label holds both kinds of path separator and parent folders. Each separator becomes an
    // underscore, so the file name starts with .._x_..- and stays a plain name.
    source.Libelle = "..\\x/..";
    objets[0]->DemandeCopieImage = 1;
    EnvoieActionsAlarme(source);
    EnvoieActionsAlarme(source); // asked once: copied once
    std::vector<std::filesystem::path> copies;
    for (const auto& f : std::filesystem::directory_iterator(racine / "images"))
        copies.push_back(f.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), "BM picture");
    EXPECT_EQ(copies[0].filename().string().rfind(".._x_..-", 0), 0u) << copies[0];
    // The root still holds just its two folders, so no copy landed beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine.path()), {}), 2);
    // The settings are shared by the process and this folder is about to disappear.
    Etat().Reglages.DossierImagesAlarme.clear();
}

TEST_F(EnvoiEvenements, SiblingObjectsOfTheCameraByVariant)
{
    Ajoute(6, 2);                          // 1: another camera
    TH_RecupVideo& v2 = Ajoute(Camera, 2); // 2
    Ajoute(Camera, 1).NomFichierEnregistrement = "a.zr8"; // 3
    Ajoute(Camera, 2);                     // 4
    Ajoute(Camera, 1).NomFichierEnregistrement = "b.zr8"; // 5
    objets[0]->NomFichierEnregistrement = "propre.zr8";
    // Object 1 has variant 2 but another camera, and object 4 comes later, so the first match is
    // 2.
    EXPECT_EQ(ChercheVariante2(Camera, 0), 2);
    EXPECT_EQ(ChercheVariante2(7, 0), 0) << "no sibling: the object itself";
    // Objects 0 and 3 both have variant 1; the search passes over the object itself and takes its
    // sibling. Once the variant 2 object claims the monitors, the answer becomes 2.
    EXPECT_EQ(ChercheVarianteMoniteurs(Camera, 0), 3);
    v2.MoniteursSurVariante2 = 1;
    EXPECT_EQ(ChercheVarianteMoniteurs(Camera, 0), 2);
    EXPECT_EQ(NomFichierVariante1(Camera, 0), "b.zr8") << "the last one wins";
    EXPECT_EQ(NomFichierVariante1(7, 0), "propre.zr8");
}

} // namespace
