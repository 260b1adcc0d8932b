// The device rules without a window: the model table and its total rule, the check before a
// save (duplicates, missing camera, total, reference lists, empty fields), the update of the
// bound cameras and the shortcut's argument vectors.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/devices/modeles_peripheriques.h"
#include "zozivezo/pages/devices/regles_peripherique.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using zr8::ansi;

TEST(ModelesPeripheriques, EntriesKeepTheirIndexAndTotals)
{
    // Records store the model as its index in this table. Inserting or removing an entry would
    // shift the ones after it and change the model of devices already saved, so the size and
    // several positions are pinned.
    ASSERT_EQ(ModelesPeripheriques.size(), 18u);
    struct Cas {
        int32_t modele;
        const char* nom;
        int32_t total;
    } cas[] = {
        {0, "NetIO 2", 16},        {2, "NetIO-SX", 140},       {3, "NetIO-LX", 130},
        {4, "IO Caméra Axis", 8},  {6, "Projecteur", 1},       {9, "T° Caméra FLIR", 2},
        {10, "IO Boitier Axis", 16}, {13, "ZEL Nodix", 4},     {16, "Batterie SLAT", 10},
        {17, "Portier Kelvaro", 11},
    };
    for (const Cas& c : cas) {
        // The table holds Windows-1252 text while this source is UTF-8, so the expected name is
        // converted before the comparison.
        EXPECT_EQ(ModelesPeripheriques[std::size_t(c.modele)].Nom, ansi(c.nom)) << c.modele;
        EXPECT_EQ(TotalEntreesSorties(c.modele), c.total) << c.nom;
    }
    EXPECT_EQ(ModelesPeripheriques[3].PageWeb, 0);
    // 18 is the first number past the end and -1 the first below the start; both fall back to
    // entry 0. Comparing addresses proves it is that very entry and not a copy.
    EXPECT_EQ(&ModelePeripheriqueDe(18), &ModelesPeripheriques[0]);
    EXPECT_EQ(&ModelePeripheriqueDe(-1), &ModelesPeripheriques[0]);
    const std::string item = ItemModelePeripherique(17);
    // The model number starts after 100 characters and a tab: 100 + 1 + 2 digits = 103.
    EXPECT_EQ(item.size(), 103u);
    EXPECT_EQ(item.substr(100), "\t17");
}

// Runs the check on tables filled by hand. Pose writes the stored devices, Saisie gives what the
// page would send for device 1, a test alters either one, and Verifie returns the message number
// and text.
class RegleTest : public ::testing::Test {
protected:
    // The tables are one object shared by the tests, so they are emptied before each.
    void SetUp() override { VideTables(); }

    // Replaces the whole record, so nothing a previous case set in it remains. The count only
    // grows: posing index 1 makes it 2, so index 0 has to be posed too, or an unfilled record
    // would be counted. The returned reference lets a test add further fields.
    ParametresPeripherique& Pose(int index, int32_t id, const char* libelle, const char* ip, int32_t port = 80)
    {
        ParametresPeripherique& p = Tables().ParametresPeripheriques[std::size_t(index)];
        p = ParametresPeripherique{};
        p.FixeId(id);
        p.FixeLibelle(libelle);
        p.FixeAdresseIp(ip);
        p.FixePortHttp(port);
        Tables().NbPeripheriques = std::max(Tables().NbPeripheriques, index + 1);
        return p;
    }
    // The page's own device, record 0, id 1.
    SaisiePeripherique Saisie() const
    {
        SaisiePeripherique s;
        s.Index = 0;
        s.Id = 1;
        s.Libelle = "P1";
        s.AdresseIp = "10.0.0.1";
        // 8 + 8 = 16 is exactly the total of NetIO 2, so the total is not exceeded.
        s.NbEntrees = 8;
        s.NbSorties = 8;
        // The two captions come back in the text when their field is empty, as the cases with
        // message 39 show.
        s.LegendeLibelle = "Libelle";
        s.LegendeAdresseLan = "Adresse IP (lan)";
        return s;
    }
    static ControlePeripherique Verifie(const SaisiePeripherique& s)
    {
        return VerifieSaisiePeripherique(Tables(), s, "LIBELLE DEJA PRIS");
    }
};

TEST_F(RegleTest, ChecksAsOneTable)
{
    struct Cas {
        const char* nom;
        std::function<void(SaisiePeripherique&)> prepare; // the other device is record 1, "Autre", 10.0.0.2
        // 46 stands with a duplicate and 39 with an empty or absent field. 0 with no text means
        // accepted, and 0 with a text means there is something to show without a numbered message.
        int message;
        std::string texte;
    };
    // Accents are written as Windows-1252 bytes. A literal is split after such a byte when the
    // next letter is d or e, because the hexadecimal escape would otherwise take that letter as
    // one more digit.
    const Cas cas[] = {
        {"accepted", [](SaisiePeripherique&) {}, 0, ""},
        {"label equal but for case", [](SaisiePeripherique& s) { s.Libelle = "autre"; }, 46, "LIBELLE DEJA PRIS"},
        {"two empty addresses", [](SaisiePeripherique& s) { s.AdresseIp = ""; Tables().ParametresPeripheriques[1].FixeAdresseIp(""); }, 46,
         "Adresse IP  d\xE9j\xE0 utilis\xE9" "e par 'Autre'..."},
        {"an address written with zeros", [](SaisiePeripherique& s) { s.AdresseIp = "010.0.0.002"; }, 46,
         "Adresse IP 010.0.0.002 d\xE9j\xE0 utilis\xE9" "e par 'Autre'..."},
        {"distant: other LAN address accepted",
         [](SaisiePeripherique& s) {
             s.Distant = true; s.AdresseIp = "10.0.0.2"; s.AdresseIpLan = "192.168.1.5"; s.PortHttp = 8080;
             Tables().ParametresPeripheriques[1].FixeAdresseIpLan("192.168.1.4");
         }, 0, ""},
        {"distant: same router and port refused",
         [](SaisiePeripherique& s) {
             // The local addresses differ, but the port is still 80 like the other device's, so
             // the router could not tell the two apart.
             s.Distant = true; s.AdresseIp = "10.0.0.2"; s.AdresseIpLan = "192.168.1.5";
             Tables().ParametresPeripheriques[1].FixeAdresseIpLan("192.168.1.4");
         }, 46, "Adresse et port http 10.0.0.2, 80 d\xE9j\xE0 utilis\xE9s par 'Autre'..."},
        {"distant: same router and LAN address",
         [](SaisiePeripherique& s) {
             // The reverse case: the ports differ, but both name the same machine on the local
             // network.
             s.Distant = true; s.AdresseIp = "10.0.0.2"; s.AdresseIpLan = "192.168.1.4"; s.PortHttp = 8080;
             Tables().ParametresPeripheriques[1].FixeAdresseIpLan("192.168.1.4");
         }, 46, "Adresses routeur 10.0.0.2, locale (lan) 192.168.1.4) d\xE9j\xE0 utilis\xE9" "es par 'Autre'..."},
        {"distant without LAN address", [](SaisiePeripherique& s) { s.Distant = true; s.AdresseIpLan = "  "; }, 39,
         "Adresse IP (lan)\r\n"},
        {"empty label", [](SaisiePeripherique& s) { s.Libelle = ""; }, 39, "Libelle\r\n"},
        {"FLIR without camera", [](SaisiePeripherique& s) { s.Modele = 9; s.NbEntrees = 2; s.NbSorties = 0; }, 39,
         "Il manque la cam\xE9ra\r\n"},
        {"projector without camera", [](SaisiePeripherique& s) { s.Modele = 6; s.NbEntrees = 0; s.NbSorties = 1; }, 0, ""},
        {"72 + 84 on NetIO-SX",
         [](SaisiePeripherique& s) { s.Modele = 2; s.NbEntrees = 72; s.NbSorties = 84; s.Libelle = ""; }, 0,
         "le nombre total d'entr\xE9" "es/sorties ne peut exc\xE9" "der 140Libelle\r\n"},
    };
    for (const Cas& c : cas) {
        // Both records are written again for each case, since some cases change record 1 directly
        // in the tables. They must come before prepare, or they would undo its changes.
        Pose(0, 1, "P1", "10.0.0.1");
        Pose(1, 2, "Autre", "10.0.0.2");
        SaisiePeripherique s = Saisie();
        c.prepare(s);
        const ControlePeripherique r = Verifie(s);
        EXPECT_EQ(r.Message, c.message) << c.nom;
        EXPECT_EQ(r.Texte, c.texte) << c.nom;
    }
}

TEST_F(RegleTest, TwoDevicesOnOneCameraAreRefusedDistantOrNot)
{
    // A camera-bound device carries its camera's address and port.
    Pose(0, 1, "P1", "10.0.0.9");
    Pose(1, 2, "Autre", "10.0.0.9", 8081).FixeIdCamera(5);
    // A distant device is compared by router, port and local address, another one by its address.
    // The shared camera has to be refused on both paths.
    for (bool distant : {false, true}) {
        SaisiePeripherique s = Saisie();
        s.Modele = 4;
        s.NbEntrees = s.NbSorties = 1;
        s.IdCamera = 5;
        s.AdresseIp = "10.0.0.9";
        s.PortHttp = 8081;
        s.Distant = distant;
        const ControlePeripherique r = Verifie(s);
        EXPECT_EQ(r.Message, 46) << distant;
        // The wording may differ between the two paths, so the test asks only that there is some.
        EXPECT_FALSE(r.Texte.empty());
    }
}

TEST_F(RegleTest, ReferencesBeyondTheCountsAreListedUnderTheirHeadingsInOrder)
{
    Pose(0, 1, "P1", "10.0.0.1");
    TablesParametres& t = Tables();
    // Rules: an active one naming input 9; one with the all-inputs byte; one not active.
    for (int i = 0; i < 3; ++i) {
        ParametresAlarme& a = t.ParametresAlarmes[std::size_t(i)];
        a.FixeLibelle("R" + std::to_string(i));
        // Only R0 may be listed. R1 covers all the inputs and so names none in particular, and R2
        // is not active, although both hold the same pairs.
        a.FixeSurAlarmesEs(i == 2 ? 0 : 1);
        a.FixeToutesEntrees(i == 1 ? 1 : 0);
        a.FixeEntreesPeripheriques(6, 1); // pair 3: device 1, input 9
        a.FixeEntreesPeripheriques(7, 9);
        a.FixeEntreesPeripheriques(8, 1); // pair 4: device 1, input 4 (within the count)
        a.FixeEntreesPeripheriques(9, 4);
    }
    t.NbAlarmes = 3;
    t.ParametresCameras[0].FixeLibelle("CAM1");
    t.ParametresCameras[0].FixeIdPeripheriqueDeclencheur(1);
    // Input 7 is above the 5 inputs entered below, so this camera is listed.
    t.ParametresCameras[0].FixeEntreePeripheriqueDeclencheur(7);
    t.NbCameras = 1;
    ParametresPlan& plan = t.ParametresPlans[0];
    plan.FixeLibelle("PLAN");
    // Returned by value, but what is written through it reaches the plan's record, as the expected
    // text shows.
    auto etats = plan.IconesEtats();
    etats.fixeEntier(0, ParametresPlan::IconeId, 1);
    etats.fixeEntier(0, ParametresPlan::IconeNumero, 6);
    etats.fixeCompte(1);
    auto commandes = plan.IconesCommandes();
    commandes.fixeEntier(0, ParametresPlan::IconeId, 1);
    commandes.fixeEntier(0, ParametresPlan::IconeNumero, 3);
    commandes.fixeCompte(1);
    t.NbPlans = 1;
    t.ParametresDestinataires[0].FixeLibelle("DEST");
    t.ParametresDestinataires[0].FixeIdPeripheriqueSortie(1);
    t.ParametresDestinataires[0].FixeNumeroSortie(4);
    t.NbDestinataires = 1;

    SaisiePeripherique s = Saisie();
    // 5 + 2 = 7 stays below the total of 16, so the text contains the references and nothing about
    // the total. Inputs 9, 7 and 6 are above 5, outputs 3 and 4 above 2; input 4 is within the
    // count and is left out.
    s.NbEntrees = 5;
    s.NbSorties = 2;
    const ControlePeripherique r = Verifie(s);
    EXPECT_EQ(r.Message, 0) << "references give no heading message";
    // A blank line separates two groups, and none follows the last one.
    EXPECT_EQ(r.Texte, ansi("Des actions (alarmes) utilisent des N° d'entrées supérieurs au nombre disponible:\r\n"
                            "R0, entrée 9\r\n\r\n"
                            "Des caméras enregistrent sur alarme depuis des N° d'entrées supérieurs au nombre disponible:\r\n"
                            "CAM1, entrée 7\r\n\r\n"
                            "Des plans (états) utilisent des N° d'entrées supérieurs au nombre disponible:\r\n"
                            "PLAN, entrée 6\r\n\r\n"
                            "Des plans (commandes) utilisent des N° de sorties supérieurs au nombre disponible:\r\n"
                            "PLAN, sortie 3\r\n\r\n"
                            "Des destinataires utilisent des N° de sorties supérieurs au nombre disponible:\r\n"
                            "DEST, sortie 4\r\n"));
    // The counts now equal the highest numbers in use, input 9 and output 4. A reference equal to
    // the count is accepted.
    s.NbEntrees = 9;
    s.NbSorties = 4;
    EXPECT_TRUE(Verifie(s).Texte.empty());
}

TEST_F(RegleTest, BoundCamerasTakeTheStateOfTheirInputAndTheAddress)
{
    TablesParametres& t = Tables();
    // Device id, then trigger input. The list mixes ordinary inputs, input 0, a camera of another
    // device, and an input far beyond the 136 states.
    const std::pair<int32_t, uint8_t> cameras[] = {{1, 2}, {1, 3}, {1, 0}, {2, 2}, {1, 200}};
    for (std::size_t i = 0; i < std::size(cameras); ++i) {
        t.ParametresCameras[i].FixeIdPeripheriqueDeclencheur(cameras[i].first);
        t.ParametresCameras[i].FixeEntreePeripheriqueDeclencheur(cameras[i].second);
        // 7 and, below, 5 are values the update would not write itself, so a byte left alone can
        // be told from one set to 0 or 1.
        t.ParametresCameras[i].FixeAlarmeContactFerme(7);
        t.ParametresCameras[i].FixeActive(5);
    }
    t.NbCameras = int32_t(std::size(cameras));
    // The states are indexed from 0 and the inputs from 1, so etats[1] belongs to input 2.
    std::vector<int32_t> etats(136, 0);
    etats[1] = 1; // input 2
    MetAJourCamerasPeripherique(t, 1, etats, std::string(45, '9'));
    // Camera 0 reads etats[1] = 1 and camera 1 reads etats[2] = 0. Inputs 0 and 200 have no entry
    // in the vector and give 0 instead of a read outside it. Camera 3 belongs to device 2 and
    // keeps its 7.
    const uint8_t attendus[] = {1, 0, 0, 7, 0};
    for (std::size_t i = 0; i < std::size(cameras); ++i) {
        EXPECT_EQ(t.ParametresCameras[i].AlarmeContactFerme(), attendus[i]) << i;
        EXPECT_EQ(t.ParametresCameras[i].Active(), 5) << "the active byte is not the input's flag";
    }
    // The address of 45 characters is cut to the 40 the field holds.
    EXPECT_EQ(t.ParametresCameras[0].AdressePeripheriqueDeclencheur(), std::string(40, '9'));
    EXPECT_EQ(t.ParametresCameras[3].AdressePeripheriqueDeclencheur(), "");
}

TEST(RaccourciPeripherique, ArgumentVectors)
{
    zr8::test::TempFolder racine;
    const auto programme = racine.path() / "ConfigNetIO.exe";
    // The temporary stream is closed at the end of the statement, so the file exists before the
    // first call looks for it.
    std::ofstream(programme) << "x";
    const std::string netIo = "c:\\Program files\\NetIO 2\\ConfigNetIO.exe";
    using V = std::vector<std::string>;
    // The arguments are the model, the address, the port, the configured program and the folder to
    // search. Model 0 starts the program with the address; model 2 opens the device's web page.
    EXPECT_EQ(ArgumentsRaccourciPeripherique(0, "10.0.0.5", 80, netIo, racine.path()), (V{"ConfigNetIO.exe", "10.0.0.5"}))
        << "a Windows path that names no file here: its name, looked up";
    EXPECT_EQ(ArgumentsRaccourciPeripherique(0, "10.0.0.5", 80, "ConfigNetIO.exe", racine.path()),
              (V{programme.string(), "10.0.0.5"}))
        << "a file of the program's folder";
    // The port is written into the link unless it is 80, the http default, as in the next call.
    EXPECT_EQ(ArgumentsRaccourciPeripherique(2, "10.0.0.5", 8080, netIo, racine.path()),
              (V{"xdg-open", "http://10.0.0.5:8080"}));
    EXPECT_EQ(ArgumentsRaccourciPeripherique(2, "10.0.0.5", 80, netIo, racine.path()), (V{"xdg-open", "http://10.0.0.5"}));
    // Without an address there is nothing to open, and the empty vector says so.
    EXPECT_TRUE(ArgumentsRaccourciPeripherique(2, "", 80, netIo, racine.path()).empty());
}

} // namespace
