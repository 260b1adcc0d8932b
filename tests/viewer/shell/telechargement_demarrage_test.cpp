// A first start of a remote viewer on an empty client root, as a new user tries it: Yes to the
// download question, the recorder's address typed in the dialog, and the viewer opens with the
// cameras of the recorder stand-in serving the demo configuration.
#include <QLineEdit>

#include "fenetre_lecteur_test.h"
#include "platform/fichier_octets.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente_qt.h"
#include "support/dialogue_modal.h"
#include "support/ports_de_test.h"
#include "support/scripted_messages.h"
#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/base/programmes_lecteur.h"

namespace fs = std::filesystem;

namespace {

using PremierDemarrage = FenetreLecteurTest;

TEST_F(PremierDemarrage, YesToTheDownloadBringsTheDemoCameras)
{
    zr8::test::writeFile(racine / "zr8_directx.ini", "0\r\n");
    zr8::test::TempFolder demo;
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(demo.path()));
    JournalEnregistreur journal(demo / "enregistreur.log");
    ParametresServeur p;
    p.donnees = demo / "DONNEES";
    ServeurEnregistreur serveur(p, {}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());

    zr8::test::ScriptedMessages messages;
    messages.answers = {zr8::ReponseOk, zr8::ReponseOui};
    Visu().AdresseLocale = "10.9.8.7"; // this PC is not the recorder
    zr8::test::pendantDialogue<TDTelechargement>([&](TDTelechargement& d) {
        d.DelaiFermetureMs = 0;
        d.AdresseIP->setText("127.0.0.1");
        d.Port->setText(QString::number(serveur.Port()));
        d.QJBouton1Click();
        zr8::test::attend([&] { return !d.isVisible(); });
    });
    OptionsLecteur options;
    options.Bus = bus.get();
    options.AttenteFermetureMs = 0;
    options.Moniteurs = [] { return std::vector<RectangleEcran>{{0, 0, 1024, 768}}; };
    options.FinProcessus = [] {};
    fenetre = std::make_unique<TLecteurPrincipale>(options);
    fenetre->FormCreate();

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 168) << "no recorder named yet";
    EXPECT_EQ(messages.shown[1].numeroMessage, 169);
    EXPECT_TRUE(zr8::readFileBytes(racine / "DONNEES" / "cameras_v1.dat") ==
                zr8::readFileBytes(demo / "DONNEES" / "cameras_v1.dat"));
    for (const char* fichier : {"plans_v1.dat", "monitorings_v1.dat", "peripheriques_v2.dat"})
        EXPECT_TRUE(fs::exists(racine / "DONNEES" / fichier)) << fichier;
    EXPECT_EQ(Lecteur().AdresseServeur, "127.0.0.1");
    EXPECT_EQ(Lecteur().ConfigurationAbsente, 0);
    ArreteDispatcheur();
}

} // namespace
