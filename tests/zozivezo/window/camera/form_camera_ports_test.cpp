// The camera page's four port fields: a typed text is kept whole, and the page's Ok refuses a
// text that is no port of 1 to 65535 with one box naming the field, saving nothing.
#include "page_camera_fixture.h"
#include "tests/support/saisies_ports.h"
#include "zozivezo/pages/frame/saisies_admises.h"

namespace camera_test {

// Puts the page's four port fields through the same typed texts, then checks the wording of the
// refusal and the arrow steps. Each row ties a field's legend to its widget and to the record's
// getter through member pointers, so one loop can type, save and read back for every field. The
// legend must be the name the refusal box uses.
struct ChampPortCamera {
    const char* legende;
    SaisiePort* TFormCamera::*champ;
    int32_t (ParametresCamera::*stocke)() const;
};

TEST_F(PageCamera, EveryPortFieldTakesOneTo65535AndRefusesTheRestAtOk)
{
    const ChampPortCamera champs[] = {
        {"Port HTTP", &TFormCamera::SpinHttpPort, &ParametresCamera::PortHttp},
        {"Port RTSP", &TFormCamera::SpinRtspPort, &ParametresCamera::PortRtsp},
        {"Port RTSP unicast", &TFormCamera::SpinRtspPortUnicast, &ParametresCamera::PortRtspUnicast},
        {"Port température", &TFormCamera::spinPortTemperature, &ParametresCamera::PortTemperature},
    };
    for (const ChampPortCamera& c : champs) {
        for (const CasPort& cas : CasPorts()) {
            SCOPED_TRACE(std::string(c.legende) + " <- " + cas.saisi.toStdString());
            // An accepted case saves its port, so the record is put back and the page reloaded
            // before each text is typed.
            Pose(0, fixture);
            ASSERT_TRUE(page->AfficheDonnees());
            messages.shown.clear();
            SaisiePort* champ = page->*c.champ;
            TapePort(champ->edit(), cas.saisi);
            EXPECT_EQ(champ->text(), cas.saisi); // nothing cut or dropped as it is typed
            ASSERT_TRUE(page->DonneesModifiees);
            EXPECT_EQ(page->ValideDonnees(false), cas.accepte);
            if (cas.accepte) {
                EXPECT_TRUE(messages.shown.empty());
                // Reads the port back from the record through the row's getter, so a field saved
                // into another port's place fails here.
                EXPECT_EQ((Camera(5).*c.stocke)(), cas.saisi.toInt());
                continue;
            }
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].texte, TextePortRefuse(ansi(c.legende), 1, 65535));
            EXPECT_EQ(messages.shown[0].titre, "Erreur");
            EXPECT_EQ(messages.shown[0].numeroMessage, 110);
            // The whole record is compared, so a refused port must also keep the other fields from
            // being saved.
            EXPECT_EQ(Octets(Camera(5)), fixture);
            // The page stays modified and keeps the wrong text, ready to be corrected.
            EXPECT_TRUE(page->DonneesModifiees);
            EXPECT_EQ(champ->text(), cas.saisi);
        }
    }
}

TEST_F(PageCamera, TheRefusalNamesTheFieldAndTheRange)
{
    EXPECT_EQ(TextePortRefuse("Port HTTP", 1, 65535),
              ansi("« Port HTTP » : le port doit être un nombre de 1 à 65535. Rien n'est enregistré."));
}

TEST_F(PageCamera, ThePortArrowsStepInsideTheRangeAndFromAWrongTextToABound)
{
    SaisiePort* port = page->SpinHttpPort;
    port->setValeur(65534);
    // 65534 + 5 passes the top, so the step stops at 65535; likewise 2 - 5 stops at 1.
    port->stepBy(5);
    EXPECT_EQ(port->text(), "65535");
    port->setValeur(2);
    port->stepBy(-5);
    EXPECT_EQ(port->text(), "1");
    // 99999 - 1 is still out of range, so one step down lands on 65535. A text that is no number,
    // stepped up, gives 1.
    TapePort(port->edit(), "99999");
    port->stepBy(-1);
    EXPECT_EQ(port->text(), "65535");
    TapePort(port->edit(), "abc");
    port->stepBy(1);
    EXPECT_EQ(port->text(), "1");
}

} // namespace camera_test
