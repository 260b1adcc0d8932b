// The discovery dialog on loopback: stand-in cameras answer its probes on 127.0.0.2 and up,
// the broadcast address is 127.255.255.255 and multicast leaves by 127.0.0.1.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"
#include "tests/support/attente_qt.h"
#include "tests/support/loopback_port.h"
#include "tests/support/gui_app.h"
#include "tests/support/horloge_sautee.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/skin.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/couleur_qt.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/logique/liens.h"
#include "services/decouverte/repondeurs.h"

using namespace zr8::test;
using namespace zr8::repondeurs;

namespace {

class Dialogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        guiApp();
        CreeSemaphores();
    }
    void SetUp() override
    {
        ParametresDecouverte& p = TDRechercheCameras::Parametres();
        p = ParametresDecouverte{};
        p.broadcast = "127.255.255.255";
        p.interfaceMulticast = "127.0.0.1";
        // Ports of this test's own, so that a run beside it on the machine hears none of its probes.
        std::set<uint16_t> pris;
        const auto libre = [&pris] {
            uint16_t port;
            while (!pris.insert(port = zr8::test::freeLoopbackUdpPort()).second) {
            }
            return port;
        };
        for (auto& ports : p.ports) {
            const bool memePort = ports.local == ports.distant; // the probe comes back to its socket
            ports.local = libre();
            ports.distant = memePort ? ports.local : libre();
        }
        p.portSondeHuatu = libre();
        p.portEcouteHuatu = libre();
        // The multicast wait ends when a test moves the clock past it, once its Huatu camera has
        // answered: on a loaded machine an answer may take longer than any real wait.
        p.attenteHuatuMs = 60000;
        p.delaiTrovaluxMs = 200;
        TDRechercheCameras::RechercheComplete = 1;
        zr8::setClock(&horloge);
    }
    void TearDown() override
    {
        ArreteThreadsHuatu();
        zr8::setClock(nullptr);
    }
    ParametresHuatu Huatu() const
    {
        ParametresHuatu h;
        h.portSonde = TDRechercheCameras::Parametres().portSondeHuatu;
        h.portEcoute = TDRechercheCameras::Parametres().portEcouteHuatu;
        return h;
    }
    static std::vector<std::string> Marques(const TDRechercheCameras& d)
    {
        std::vector<std::string> marques;
        for (const std::string& l : d.Lignes())
            marques.push_back(ColonneCoupee(l, ColonneMarque));
        return marques;
    }

    HorlogeSautee horloge;
    TempFolder runtime;
    ScopedEnv envRuntime{"ZR8_RUNTIME_DIR", runtime.path().string()};
    TempFolder racine;
    ScopedEnv envRacine{"ZR8_ROOT", racine.path().string()};
    ScopedEnv envPath{"PATH", (racine.path() / "outils").string() + ":/usr/bin:/bin"};
};

TEST_F(Dialogue, UneLigneParMarqueTrieeEtLesEchosIgnores)
{
    const auto& p = TDRechercheCameras::Parametres();
    Repondeurs repondeurs(RepondeursMarques(p));
    Repondeurs huatu(RepondeursHuatu(Huatu(), {"00:AA:BB:CC:DD:01"}));
    ASSERT_TRUE(repondeurs.prets() && huatu.prets());
    TDRechercheCameras d(nullptr);
    ASSERT_TRUE(attend([&] { return huatu.reponses() >= 1; }));
    // The multicast wait starts once the probes are out: the clock moves past it until the
    // Huatu line comes.
    ASSERT_TRUE(attend([&] {
        horloge.saute(p.attenteHuatuMs);
        return d.Liste->count() >= 8;
    })) << ::testing::PrintToString(Marques(d));
    laisse(300); // late datagrams (echoes of the probes) arrive
    const std::vector<std::string> lignes = d.Lignes();
    ASSERT_EQ(lignes.size(), 8u);
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
    const auto marques = Marques(d);
    EXPECT_EQ(std::multiset<std::string>(marques.begin(), marques.end()),
              (std::multiset<std::string>{"Axis", "Dynlan", "Huatu", "Kelvaro", "Kelvaro", "Kelvaro", "Qihan", "Sony"}));
    EXPECT_TRUE(d.LabelConflit->isHidden());
    EXPECT_TRUE(std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) {
        return l.find("192.168.1.77") != std::string::npos && l.find("Qihan") == 0;
    }));

    std::vector<std::string> lance;
    FixeLanceurLiens([&](const std::vector<std::string>& argv) { lance = argv; return true; });
    d.Liste->setCurrentRow(int(std::find(marques.begin(), marques.end(), "Sony") - marques.begin()));
    d.BoutonWebClick();
    FixeLanceurLiens(nullptr);
    EXPECT_EQ(lance, (std::vector<std::string>{"xdg-open", "http://127.0.0.4:81"}));

    d.BoutonTousClick();
    EXPECT_EQ(d.Liste->item(7)->checkState(), Qt::Checked);
    d.BoutonAucunClick();
    EXPECT_EQ(d.Liste->item(7)->checkState(), Qt::Unchecked);

    d.RechercheCameras();
    EXPECT_EQ(d.Liste->count(), 0);
}

TEST_F(Dialogue, MemeMacUneLigneMemeAdresseConflit)
{
    const auto& p = TDRechercheCameras::Parametres();
    auto ganz = ReponseGanz();
    const auto kelvaro = ReponseKelvaro();
    std::memcpy(ganz.data() + 16, kelvaro.data() + 14, 6);
    // The two answers of one MAC come from one address: whichever arrives first is listed, and
    // either conflicts with the third camera's address.
    Repondeurs repondeurs({
        {"127.255.255.255", p.Ports(Sonde::IPCAMSock).distant, "127.0.0.2", ChargeSonde(Sonde::IPCAMSock), kelvaro, 0},
        {"127.255.255.255", p.Ports(Sonde::IPGanz).distant, "127.0.0.2", ChargeSonde(Sonde::IPGanz), ganz, 0},
        {"127.255.255.255", p.Ports(Sonde::DynlanSock).distant, "127.0.0.2", ChargeSonde(Sonde::DynlanSock),
         ReponseDynlan(), 0},
    });
    ASSERT_TRUE(repondeurs.prets());
    TDRechercheCameras d(nullptr);
    ASSERT_TRUE(attend([&] { return repondeurs.reponses() == 3 && d.Liste->count() >= 2; }));
    laisse(200); // late datagrams (echoes of the probes) arrive
    EXPECT_EQ(d.Liste->count(), 2);
    EXPECT_FALSE(d.LabelConflit->isHidden());
}

TEST_F(Dialogue, TrovaluxFusionneUneFoisEtGardeSonFichier)
{
    std::filesystem::create_directories(racine.path() / "outils");
    const auto outil = racine.path() / "outils" / "Trovalux";
    const std::string u1 = LigneCameraTrouvee({"Uniview", "IPC2122", "48-EA-63-00-00-01", "127.0.0.30", 80});
    const std::string u2 = LigneCameraTrouvee({"Uniview", "IPC2124", "48-EA-63-00-00-02", "127.0.0.31", 80});
    writeFile(outil, "#!/bin/sh\nprintf '%s\\r\\n%s\\r\\n' '" + u1 + "' '" + u2 + "' > Trovalux.txt\n");
    std::filesystem::permissions(outil, std::filesystem::perms::owner_all);
    TDRechercheCameras d(nullptr);
    ASSERT_TRUE(attend([&] { return d.Liste->count() == 2; }));
    EXPECT_EQ(d.Lignes(), (std::vector<std::string>{u1, u2}));
    EXPECT_TRUE(std::filesystem::exists(runtime.path() / "work" / "Trovalux.txt"));
    EXPECT_FALSE(d.TimerUniview->isActive());
}

TEST_F(Dialogue, SansTrovaluxNiCameraRien)
{
    TDRechercheCameras d(nullptr);
    EXPECT_FALSE(d.TimerUniview->isActive());
    laisse(400); // any late answer would arrive
    EXPECT_EQ(d.Liste->count(), 0);
}

TEST_F(Dialogue, ModeChoixEtMarqueurBrenvik)
{
    writeFile(racine / "Brenvik.dll", "");
    TDRechercheCameras::RechercheComplete = 0;
    TDRechercheCameras::CameraChoisie = 1;
    TDRechercheCameras d(nullptr);
    EXPECT_EQ(TDRechercheCameras::MarqueBrenvik, 1);
    EXPECT_EQ(TDRechercheCameras::CameraChoisie, 0);
    EXPECT_TRUE(d.BoutonTous->isHidden());
    EXPECT_TRUE(d.BoutonImport->isHidden());
    EXPECT_FALSE(d.BoutonImportCamera->isHidden());
    EXPECT_EQ(d.size(), QSize(780, 676));
    std::filesystem::remove(racine / "Brenvik.dll");
    TDRechercheCameras d2(nullptr);
    EXPECT_EQ(TDRechercheCameras::MarqueBrenvik, 0);
}

// A line the multicast probe thread left is merged by the next tick and the file deleted.
TEST_F(Dialogue, FichierHuatuFusionneEtEfface)
{
    TDRechercheCameras d(nullptr);
    const std::string h = LigneCameraTrouvee({"Huatu", "Huatu", "00-AA-BB-CC-DD-09", "127.0.0.40", 80});
    std::filesystem::create_directories(runtime.path() / "work");
    writeFile(runtime.path() / "work" / "huatu.txt", h + "\r\n");
    ASSERT_TRUE(attend([&] { return d.Liste->count() == 1; }));
    EXPECT_EQ(d.Lignes()[0], h);
    EXPECT_FALSE(std::filesystem::exists(runtime.path() / "work" / "huatu.txt"));
}

// The conflict (red) and progress (blue) texts read on the form's colour: their own colour on a
// light form, a lighter shade on a dark one (blue on black was 2.4:1).
TEST_F(Dialogue, TheConflictAndProgressTextsReadOnTheFormColour)
{
    const int32_t avant = Etat().Look.CouleurFondFormulaire;
    for (int32_t fond : {0x000000, 0xFFFFFF, 0x400000, 0xEEF0E8}) {
        Etat().Look.CouleurFondFormulaire = fond;
        TDRechercheCameras d(nullptr);
        for (QLabel* l : {d.LabelInfo, d.LabelConflit}) {
            const QRegularExpressionMatch m = QRegularExpression("color: (#[0-9a-f]{6})").match(l->styleSheet());
            ASSERT_TRUE(m.hasMatch()) << l->styleSheet().toStdString();
            EXPECT_GE(zr8::contraste(QColor(m.captured(1)), CouleurQt(fond)), zr8::ContrasteMinimal)
                << l->objectName().toStdString() << " on " << std::hex << fond;
        }
    }
    Etat().Look.CouleurFondFormulaire = avant;
}

} // namespace
