// The notification handlers on the pane, camera and plan tables, the device inputs, the banner
// colours with their journal lines, and the alarm list, with hand-off files in a temporary folder.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tables_alarmes.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/alarmes/alarmes_voies.h"
#include "viewer/shell/alarmes/couleurs_bandeau.h"
#include "viewer/base/langues.h"
#include "viewer/shell/alarmes/liste_alarmes.h"
#include "viewer/shell/alarmes/reactions_alarme.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// The tables, banner colours and device states are globals shared by the whole test program, so
// the constructor empties them before each test. The tests then call the handlers directly, with
// 1000 as the alarm time to look for, and read the globals back.
class TablesAlarmes : public ::testing::Test {
protected:
    TablesAlarmes()
    {
        CreeSemaphores();
        VideTablesAlarmes(4);
        BandeauxVisu() = CouleursBandeauVoies{};
        EntreesSortiesVisu() = EntreesSorties{};
        fs::create_directories(donnees);
        ChoisitDossierHistorique(donnees);
        contexte.HeureMarques = 1000;
        contexte.Donnees = donnees;
        contexte.NombreVoies = 4;
    }
    ~TablesAlarmes() override { FermeSemaphores(); }

    // Counts occurrences of the text, not lines: the search restarts one character after each
    // match, and text that is absent gives 0. A caller that wants one entry counted once must pass
    // a fragment that appears once per entry.
    int LignesJournal(const std::string& morceau) const
    {
        const std::string journal = readFile(donnees / "historique.txt");
        int n = 0;
        for (auto p = journal.find(morceau); p != std::string::npos; p = journal.find(morceau, p + 1))
            ++n;
        return n;
    }

    // The order matters: `donnees` is initialised from `racine`, and members are initialised in
    // the order they are declared.
    TempFolder racine;
    fs::path donnees = racine / "DONNEES";
    ContexteAlarme contexte;
};

TEST_F(TablesAlarmes, MotionMarksEveryPaneOfTheCameraAndTheIconsOfThePlanShown)
{
    MetCamera(0, 5, "Entree");
    MetCamera(2, 5, "Entree bis");
    MetCamera(1, 6, "Cour");
    TableVoies[3].AffichePlan = 1;
    // Icons 0, 1 and 2 show cameras 6, 5 and 5, so motion on camera 5 has to mark icons 1 and 2
    // and leave icon 0 alone.
    FichePlan& plan = AjoutePlan("Rdc", {6, 5, 5});
    TraiteMouvement(5, contexte);
    EXPECT_EQ(TableVoies[0].MarqueMouvement, 1);
    EXPECT_EQ(TableVoies[2].MarqueMouvement, 1);
    EXPECT_EQ(TableVoies[2].HeureMouvement, 1000);
    EXPECT_EQ(TableVoies[1].MarqueMouvement, 0);
    EXPECT_EQ(plan.AlarmesIcones[0], 0);
    EXPECT_EQ(plan.AlarmesIcones[1], 1);
    EXPECT_EQ(plan.AlarmesIcones[2], 1);
    EXPECT_EQ(plan.HeuresAlarmesIcones[2], 1000) << "the icon keeps its own alarm time";
    EXPECT_EQ(TableVoies[1].HeureMouvement, 0) << "no pane record is stamped for the icon";
}

TEST_F(TablesAlarmes, MultiSiteMatchesOnlyTheSitesRecorder)
{
    // Both panes hold key 5 and the same name, which leaves the recorder's address as the one
    // thing that tells them apart.
    MetCamera(0, 5, "Entree", "10.0.0.1");
    MetCamera(1, 5, "Entree", "10.0.0.2");
    contexte.MultiSites = true;
    contexte.Site = "10.0.0.2";
    TraiteMouvement(5, contexte);
    // The low word carries the camera key and the high word the state. As << binds tighter than |,
    // this is 5 + 65536 = 65541 without brackets.
    TraiteDefaut(5 | 1u << 16, contexte);
    EXPECT_EQ(TableVoies[0].MarqueMouvement, 0);
    EXPECT_EQ(TableVoies[1].MarqueMouvement, 1);
    EXPECT_EQ(TableVoies[0].CameraEnDefaut, 0);
    EXPECT_EQ(TableVoies[1].CameraEnDefaut, 1);
    TraiteEntreeExterne(5 | 1u << 16, contexte);
    EXPECT_EQ(TableVoies[0].MarqueAlarme, 0);
    EXPECT_EQ(TableVoies[0].HeureMouvement, 1000) << "the motion time is set on any recorder";
    EXPECT_EQ(TableVoies[1].MarqueAlarme, 1);
}

TEST_F(TablesAlarmes, ObjectsAndZonesReadTheirOutlineFile)
{
    MetCamera(0, 7, "Parking");
    // The outline is a point count, the x and y of each point, then the reference width and
    // height: here one point (10, 20) in a 640 x 480 picture. The high word is 0, so the file
    // number is just the key.
    writeFile(donnees / "visu7.tmp", "1;10;20;640;480;");
    TraiteObjet(7, contexte);
    EXPECT_EQ(TableVoies[0].NombrePointsObjet, 1);
    EXPECT_EQ(TableVoies[0].LargeurRefObjet, 640);
    EXPECT_EQ(TableVoies[0].HeureObjet, 1000);
    // Two crossings of value 1 count 2; the file is named by the whole lParam.
    const uint32_t sens = 7 | 1u << 16;
    // `sens` is 7 + 65536 = 65543, which makes the name visu65543.tmp. Two points follow the
    // count, then 320 x 240.
    writeFile(donnees / ("visu" + std::to_string(sens) + ".tmp"), "2;1;2;3;4;320;240;");
    TraiteZone(sens, contexte, true);
    TraiteZone(sens, contexte, true);
    EXPECT_EQ(TableVoies[0].MarqueZone, 2);
    EXPECT_EQ(TableVoies[0].NombrePointsZone, 2);
    EXPECT_EQ(TableVoies[0].HauteurRefZone, 240);
    // With the last argument false the mark stays at 2 instead of growing by the high word 5. The
    // file for this number was never written, and the two points of the previous outline are
    // dropped rather than kept.
    TraiteZone(7 | 5u << 16, contexte, false);
    EXPECT_EQ(TableVoies[0].MarqueZone, 2) << "kind 4 does not count";
    EXPECT_EQ(TableVoies[0].NombrePointsZone, 0) << "its own file is missing";
    // The high word is added to the mark, so 2 + 3 gives 5. No file exists for this number either,
    // which shows that the count does not depend on the outline.
    TraiteZone(7 | 3u << 16, contexte, true);
    EXPECT_EQ(TableVoies[0].MarqueZone, 5);
}

TEST_F(TablesAlarmes, CountersRecordingAndRates)
{
    MetCamera(1, 9, "Caisse");
    // Two records share key 9, so the checks on index 1 would fail if the update stopped at the
    // first match.
    AjouteCamera(9, "Caisse");
    AjouteCamera(9, "Caisse bis");
    AjouteCamera(4, "Autre");
    // 0xFFFE is 65534 unsigned and 65534 - 65536 = -2 as a signed 16-bit value, so the high word
    // must be sign-extended.
    TraiteCompteur(9 | 0xFFFEu << 16, contexte);
    EXPECT_EQ(TableVoies[1].ValeurCompteur, -2) << "a signed 16-bit value";
    TraiteEnregistrement(9 | 1u << 16, contexte);
    EXPECT_EQ(TableVoies[1].EnregistrementEnCours, 1);
    EXPECT_EQ(TableCameras[1].EnregistrementCamera, 1);
    EXPECT_EQ(TableCameras[2].EnregistrementCamera, 0);
    EXPECT_FALSE(MajDebitsEnregistrement(9, 12)) << "high word 0: no rate";
    EXPECT_EQ(TableCameras[0].DebitEnregistrement, 0);
    // 65548 is 65536 + 12: a high word of 1 makes the rate valid and the low word holds the rate,
    // 12. The call above passed 12 alone, so its high word was 0 and it was refused.
    EXPECT_TRUE(MajDebitsEnregistrement(9, 65548));
    EXPECT_EQ(TableCameras[0].DebitEnregistrement, 12);
    EXPECT_EQ(TableCameras[1].DebitEnregistrement, 12);
    EXPECT_EQ(TableCameras[2].DebitEnregistrement, 0);
}

TEST_F(TablesAlarmes, InputStateMarksTheIconsOfTheFirstPaneShowingAPlan)
{
    FichePlan& plan = AjoutePlan("Etage", {3, 4, 3});
    MarqueIconesInfoAlarme(3, 1, 4, 0);
    EXPECT_EQ(plan.AlarmesIcones[0], 0) << "no pane shows a plan";
    TableVoies[2].AffichePlan = 1;
    MarqueIconesInfoAlarme(3, 1, 4, 0);
    EXPECT_EQ(plan.AlarmesIcones[0], 1);
    EXPECT_EQ(plan.AlarmesIcones[1], 0);
    EXPECT_EQ(plan.AlarmesIcones[2], 1);
    MarqueIconesInfoAlarme(3, 0, 4, 0);
    EXPECT_EQ(plan.AlarmesIcones[2], 0);
    // One plan exists, so index 5 is past the table. The icons were cleared just above, so a 0
    // here proves that this call marked nothing.
    PlanAffiche = 5;
    MarqueIconesInfoAlarme(3, 1, 4, 0);
    EXPECT_EQ(plan.AlarmesIcones[0], 0) << "the plan shown is not in the table";
}

TEST_F(TablesAlarmes, DeviceInputsOfAWatchedDevice)
{
    ParametresPeripherique gere{}, ignore{};
    gere.FixeId(3);
    // This byte is set for device 3 and not for device 4. Device 4 does have a label on input 1,
    // so its refusal below comes from this byte and not from a missing label.
    gere.octets()[22902] = 1;
    // Labels sit in slots of 81 bytes indexed by input number: input 1 starts at 7482 + 81 = 7563
    // and input 135 at 18417. The size given to snprintf keeps the text and its final zero inside
    // the slot.
    for (int entree : {1, 2, 135})
        std::snprintf(reinterpret_cast<char*>(gere.octets() + 7482 + entree * 81), 81, "Porte %d", entree);
    ignore.FixeId(4);
    std::snprintf(reinterpret_cast<char*>(ignore.octets() + 7482 + 81), 81, "Fenetre");
    // The file is the raw records end to end. The length is passed explicitly because the records
    // contain zero bytes, which would otherwise end the string early.
    std::string octets(reinterpret_cast<const char*>(gere.octets()), ParametresPeripherique::Taille);
    octets.append(reinterpret_cast<const char*>(ignore.octets()), ParametresPeripherique::Taille);
    writeFile(donnees / "peripheriques_v2.dat", octets);

    EntreesSorties es;
    // The first word pair is 14 and the device, the second the input and its state. The result
    // tells whether the alarm list changed: true when an entry is added or removed, false when the
    // call leaves it as it was.
    const auto recoit = [&](int32_t peripherique, int32_t entree, int32_t etat) {
        return TraiteEntreeSortie(14 | uint32_t(peripherique) << 16, uint32_t(entree) | uint32_t(etat) << 16, donnees, es);
    };
    EXPECT_TRUE(recoit(3, 1, 1));
    EXPECT_FALSE(recoit(3, 1, 1)) << "already listed";
    EXPECT_FALSE(recoit(3, 136, 1)) << "input 136 is not listed";
    EXPECT_FALSE(recoit(3, 7, 1)) << "an input without a label";
    EXPECT_FALSE(recoit(4, 1, 1)) << "a device not managed in the alarm window";
    EXPECT_FALSE(recoit(8, 1, 1)) << "no such device";
    EXPECT_TRUE(recoit(3, 2, 1));
    ASSERT_EQ(es.AlarmesPeripheriques.size(), 2u);
    EXPECT_EQ(es.AlarmesPeripheriques[0].Libelle, "Porte 1");
    EXPECT_TRUE(recoit(3, 1, 0));
    ASSERT_EQ(es.AlarmesPeripheriques.size(), 1u);
    EXPECT_EQ(es.AlarmesPeripheriques[0].Entree, 2) << "later entries move up";
    // Every state is queued once per input, watched or not.
    ASSERT_EQ(es.EtatsEntreesSorties.size(), 6u);
    // The eight calls named six different device and input pairs. The repeats for input 1 of
    // device 3 rewrote entry 0 in place, so entries stay in order of first arrival and input 136
    // is second.
    EXPECT_EQ(es.EtatsEntreesSorties[0].Etat, 0) << "input 1 of device 3 holds its last state";
    EXPECT_EQ(es.EtatsEntreesSorties[1].Entree, 136);
}

TEST_F(TablesAlarmes, DeviceListsAreBoundedAt100)
{
    EntreesSorties es;
    // No device file exists here, yet the states are still queued. Inputs 0 to 99 fill the list
    // and 100 to 119 are dropped, so the oldest entries are kept and the last one is input 99.
    for (int i = 0; i < 120; ++i)
        TraiteEntreeSortie(14 | 9u << 16, uint32_t(i) | 1u << 16, donnees, es);
    EXPECT_EQ(es.EtatsEntreesSorties.size(), MaxEtatsEntreesSorties);
    EXPECT_EQ(es.EtatsEntreesSorties.back().Entree, 99);
}

TEST_F(TablesAlarmes, BannerColoursAndTheirJournalLines)
{
    MetCamera(0, 12, "Quai");
    MetCamera(1, 12, "Quai bis");
    writeFile(donnees / "12.col", "255\r\n");
    writeFile(donnees / "12.cal", "255\r\n");
    std::vector<std::pair<int, int32_t>> colores;
    TitresBandeau titres;
    titres.CouleurDefaut = 0x482400;
    // Panes 0 and 1 are the ones with a title bar; both show camera 12, which separates "first
    // pane of the camera" from "every pane of the camera".
    titres.Existe = [](int voie) { return voie < 2; };
    titres.Colore = [&](int voie, int32_t couleur) { colores.push_back({voie, couleur}); };
    DebutCouleurBandeau(12, donnees, titres);
    DebutCouleurBandeau(12, donnees, titres);
    const CouleursBandeauVoies& b = BandeauxVisu();
    EXPECT_EQ(b.NbCouleursBandeau[0], 1) << "the same colour twice gives one entry";
    EXPECT_EQ(b.NbCouleursBandeau[1], 0) << "only the first pane of the camera";
    // The literal is split after \xA9 because a hex escape takes as many hex digits as follow, and
    // the "b" of "but" would be read as one. The tab after "Quai" keeps entries for "Quai bis" out
    // of the count.
    EXPECT_EQ(LignesJournal("\tCouleur Bandeau\tV\t\tC\tQuai\tD\xC3\xA9" "but\t"), 1);
    EXPECT_EQ(colores.back(), std::make_pair(0, 255));
    FinCouleurBandeau(12, donnees, titres);
    EXPECT_EQ(b.NbCouleursBandeau[0], 0);
    EXPECT_EQ(LignesJournal("\tCouleur Bandeau\tV\t\tC\tQuai\tFin\t"), 1);
    EXPECT_EQ(colores.back(), std::make_pair(1, 0x482400)) << "no list left: every pane of the camera is visited";

    // Once a second the <camera>.ban file gives each pane's first colour.
    writeFile(donnees / "12.ban", "65280\r\n");
    MajCouleursBandeaux(donnees, titres);
    EXPECT_EQ(b.CouleursBandeau[0][0], 65280);
    EXPECT_EQ(b.NbCouleursBandeau[0], 0) << "the count is not changed";
    EXPECT_EQ(LignesJournal("\tCouleur Bandeau\tV\t\tC\tQuai\tD\xC3\xA9" "but\t"), 2);
    fs::remove(donnees / "12.ban");
    MajCouleursBandeaux(donnees, titres);
    // Removing the .ban file ends the colour, which writes a second end line after the one from
    // FinCouleurBandeau.
    EXPECT_EQ(LignesJournal("\tCouleur Bandeau\tV\t\tC\tQuai\tFin\t"), 2);
    EXPECT_EQ(b.CouleursBandeau[2][0], 0) << "pane 2 has no title bar";
}

TEST_F(TablesAlarmes, TheAlarmListSummarisesThePanes)
{
    ChargeLangues(0, fs::path(ZR8_SOURCE_DIR) / "viewer/base");
    std::string texteCompteurs, texteDefaut, texteSuite;
    // The expected texts come from the same language table as the list, so the test checks the
    // order and content of the lines without depending on their wording.
    ASSERT_EQ(TexteLangue(51, texteCompteurs), 0);
    ASSERT_EQ(TexteLangue(71, texteDefaut), 0);
    ASSERT_EQ(TexteLangue(200, texteSuite), 0);
    MetCamera(0, 1, "Hall");
    TableVoies[0].MarqueMouvement = 1;
    TableVoies[0].NombrePointsObjet = 2;
    TableVoies[0].ValeurCompteur = 4;
    MetCamera(1, 2, "Quai");
    TableVoies[1].CameraEnDefaut = 1;
    TableVoies[1].ValeurCompteur = 100;
    TableVoies[2].MarqueAlarme = 1;
    TableVoies[2].ValeurCompteur = -1;
    TableVoies[3].MarqueZone = 1;
    const ListeAlarmesCalculee liste = CalculeListeAlarmes(4);
    EXPECT_EQ(liste.Etats, (std::vector<int>{1, 0, 2, 1})) << "motion then objects gives 1";
    // The fault line comes first, with the camera's name, then the counter total: 4 - 1 = 3. The
    // 100 of pane 1, whose camera is in fault, is left out.
    std::vector<std::string> attendu{texteDefaut + " Quai : " + texteSuite, texteCompteurs + " : 3"};
    for (int n : {202, 203, 204}) {
        std::string texte;
        ASSERT_EQ(TexteLangue(n, texte), 0);
        attendu.push_back(texte);
    }
    EXPECT_EQ(liste.Lignes, attendu);
}

TEST_F(TablesAlarmes, TheCameraOfAnAlarmGoesToItsPaneOrTheFirstWithoutAPlan)
{
    MetCamera(0, 1, "Hall", "10.0.0.1");
    MetCamera(2, 7, "Quai", "10.0.0.2");
    MetCamera(3, 8, "Quai", "10.0.0.3");
    // AjouteCamera fills the record at NombreCameras and then increments it, so the value read
    // just before the call is the new camera's index.
    const int quai3 = NombreCameras;
    AjouteCamera(8, "Quai", "10.0.0.3");
    const int hangar = NombreCameras;
    AjouteCamera(9, "Hangar", "10.0.0.3");
    const int absente = NombreCameras;
    AjouteCamera(10, "Toit", "10.0.0.9");
    EXPECT_EQ(CameraDeCle(8, false, ""), quai3);
    EXPECT_FALSE(CameraDeCle(8, true, "10.0.0.2"));
    EXPECT_FALSE(CameraDeCle(11, false, ""));
    EXPECT_EQ(VoiePourCamera(quai3, false, 4), 2) << "single-site: the first pane with the name";
    EXPECT_EQ(VoiePourCamera(quai3, true, 4), 3) << "multi-site: recorder and name";
    EXPECT_EQ(VoiePourCamera(hangar, true, 4), 3) << "multi-site: the recorder alone";
    EXPECT_EQ(VoiePourCamera(absente, false, 4), 0);
    TableVoies[0].AffichePlan = 1;
    EXPECT_EQ(VoiePourCamera(absente, false, 4), 1) << "the first pane without a plan";
    for (int voie = 0; voie < 4; ++voie)
        TableVoies[static_cast<std::size_t>(voie)].AffichePlan = 1;
    EXPECT_EQ(VoiePourCamera(absente, false, 4), -1) << "a plan pane never takes a camera";
}

TEST(ReactionsAlarme, BeepsStopAfterFourUnlessAcknowledgementIsAsked)
{
    BipsAlarme bips;
    bips.Demarre(false);
    // The result says whether the beeps go on: three ticks return true and the fourth returns
    // false.
    EXPECT_TRUE(bips.Tick());
    EXPECT_TRUE(bips.Tick());
    EXPECT_TRUE(bips.Tick());
    EXPECT_FALSE(bips.Tick());
    // Starting again on the same object also has to reset the count, or the first tick here would
    // already return false.
    bips.Demarre(true);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(bips.Tick());
}

TEST(ReactionsAlarme, InstructionLine)
{
    const std::string ligne = LigneConsigne(0, std::string(150, 'x'));
    // A prefix of 20 characters, ending with the space at index 19, then the text cut from 150
    // characters to 100.
    ASSERT_EQ(ligne.size(), 20u + 100u);
    EXPECT_EQ(ligne[2], '/');
    EXPECT_EQ(ligne[19], ' ');
}

} // namespace
