// Hand-off files: exact bytes, names, counters, and what happens when a file cannot be written.
#include "diffuseur_test.h"

namespace {

using M = MessageZr8;
using zr8::test::readFile;

TEST_F(Aiguillage, VisuFilesHoldTheTextBehindTheirFieldsInSingleSiteMode)
{
    struct Cas {
        std::string datagramme, fichier, contenu;
    };
    // The number in the file name is the first field plus 65536 times the second for SNS and ISS:
    // 7 and 2 give 131079, 9 and 1 give 65545, 7 and -1 give -65529. OBJ uses its first field
    // alone. The text starts after the fields that OBJ has used, but for SNS and ISS it still
    // includes the second one. The explicit length 11 keeps the NUL and the "cd" behind it in the
    // datagram.
    const Cas cas[] = {
        {"OBJ;4;1;5;6;7;8;", "visu4.tmp", "1;5;6;7;8;"},
        {"SNS;7;2;10;20;30;40;3;4;", "visu131079.tmp", "2;10;20;30;40;3;4;"},
        {"ISS;9;1;4;", "visu65545.tmp", "1;4;"},
        {"SNS;7;-1;", "visu-65529.tmp", "-1;"},
        {std::string("OBJ;8;ab\0cd", 11), "visu8.tmp", "ab\\0cd"},
        {"OBJ;6;", "visu6.tmp", ""},
    };
    for (const auto& c : cas) {
        Route(c.datagramme);
        EXPECT_EQ(Donnees(c.fichier), c.contenu) << c.datagramme;
    }
    // Written again, a visu file is replaced, not appended to.
    Route("OBJ;4;z;");
    EXPECT_EQ(Donnees("visu4.tmp"), "z;");
}

TEST_F(Aiguillage, MultiSiteModeWritesNoVisuFile)
{
    etat.ModeMultiSites = true;
    // In single-site mode the same text gives Al(2, 4); here the code is 2002, and the message is
    // posted although no file is written.
    EXPECT_EQ(Route("OBJ;4;1;5;6;7;8;", "127.0.0.3"), (std::vector<MessageRecu>{Al(2002, 4)}));
    Route("SNS;7;2;10;", "127.0.0.2");
    EXPECT_TRUE(std::filesystem::is_empty(etat.DossierDonnees));
}

TEST_F(Aiguillage, VisuMessageIsPostedEvenWhenItsFileCannotBeWritten)
{
    // Nothing creates this folder, so each write into it fails. The viewer's event is still
    // posted, unlike a plate or a till line.
    etat.DossierDonnees = dossier.path() / "absent";
    EXPECT_EQ(Route("OBJ;4;1;"), (std::vector<MessageRecu>{Al(2, 4)}));
    EXPECT_EQ(Route("SNS;7;2;"), (std::vector<MessageRecu>{Al(3, 131079)}));
}

TEST_F(Aiguillage, SoundAndInstructionNamesGoAsDataIntoAlInfo)
{
    int64_t avant = horloge.nowMs();
    // Both keywords of one datagram write the same file, so the instruction name replaces the
    // sound name, while both messages are still posted.
    EXPECT_EQ(Route("WAV;sirene;CNS;porte.txt;"), (std::vector<MessageRecu>{Al(15, 0), Al(16, 0)}));
    EXPECT_EQ(readFile(dossier / "al_info.tmp"), "porte.txt");
    // The clock of the test moves by 400 ms over the two announcements together.
    EXPECT_EQ(horloge.nowMs() - avant, 400);

    // A name shaped like a path is just the content of al_info.tmp; the file written stays the
    // same.
    Route("WAV;../../etc/passwd;");
    EXPECT_EQ(readFile(dossier / "al_info.tmp"), "../../etc/passwd");
    // Names are cut to 30 characters: 40 go in, 30 come out.
    Route("CNS;" + std::string(40, 'n') + ";");
    EXPECT_EQ(readFile(dossier / "al_info.tmp"), std::string(30, 'n'));
}

TEST_F(Aiguillage, SoundIsNotAnnouncedWhenAlInfoCannotBeWritten)
{
    // al_info.tmp lies in the program folder, not in the data folder, so this is the path to break
    // here.
    etat.DossierProgramme = dossier.path() / "absent";
    EXPECT_TRUE(Route("WAV;sirene;CNS;porte.txt;").empty());
}

TEST_F(Aiguillage, PlateFilesRunFromZeroToOneHundredThenAgain)
{
    EXPECT_EQ(Route("PLAQUE;3;AB123CD;"), (std::vector<MessageRecu>{{M::NEW_PLAQUE, 0, 3}}));
    EXPECT_EQ(Donnees("plaque_0.tmp"), "AB123CD\r\n");
    // Number 0 is used above, so these hundred plates take 1 to 100 and the next one returns to 0.
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(Route("PLAQUE;4;P" + std::to_string(k) + ";"),
                  (std::vector<MessageRecu>{{M::NEW_PLAQUE, static_cast<uint32_t>(k), 4}}));
    EXPECT_EQ(Route("PLAQUE;5;" + std::string(35, 'Z') + ";"), (std::vector<MessageRecu>{{M::NEW_PLAQUE, 0, 5}}));
    // The old "AB123CD" is gone: a reused number replaces its file. The plate is cut from 35 to 30
    // characters before the line end is added.
    EXPECT_EQ(Donnees("plaque_0.tmp"), std::string(30, 'Z') + "\r\n");
    EXPECT_EQ(Donnees("plaque_100.tmp"), "P100\r\n");
    EXPECT_FALSE(ExisteDonnees("plaque_101.tmp"));
}

TEST_F(Aiguillage, PlateThatCannotBeWrittenIsNotAnnouncedAndKeepsItsNumber)
{
    auto donnees = etat.DossierDonnees;
    etat.DossierDonnees = dossier.path() / "absent";
    EXPECT_TRUE(Route("PLAQUE;3;AB123CD;").empty());
    etat.DossierDonnees = donnees;
    // The failed plate did not use up number 0, so the sequence has no gap.
    EXPECT_EQ(Route("PLAQUE;3;AB123CD;"), (std::vector<MessageRecu>{{M::NEW_PLAQUE, 0, 3}}));
}

// The one message of a till relay; its wParam names the file.
uint32_t TirageCaisse(const std::vector<MessageRecu>& recus)
{
    EXPECT_EQ(recus.size(), 1u);
    // EXPECT_EQ does not stop the function, so this return keeps recus[0] from being read in an
    // empty list.
    if (recus.size() != 1)
        return 0;
    EXPECT_EQ(recus[0].message, MessageZr8::NEW_CAISSES);
    EXPECT_EQ(recus[0].lParam, 0u);
    EXPECT_LT(recus[0].wParam, 500000u);
    return recus[0].wParam;
}

TEST_F(Aiguillage, TillLinesAreAppendedToTheFileOfTheirTillAndDraw)
{
    struct Cas {
        std::string datagramme;
        int caisse;
        std::string contenu;
    };
    // The file name takes the till as a number and the content keeps it as typed: "000012" goes to
    // caisse12_ and stays "000012" inside. Seven digits are cut to six for the name, 1234567
    // giving 123456. CAISSE lines end with the \x02 separator; STRATOR lines drop the till field
    // and get no separator, so "STRATOR;-3;" leaves an empty file.
    const Cas cas[] = {
        {"CAISSE;12", 12, "12\x02"},
        {"CAISSE;000012;PAIN;1,20;", 12, "000012;PAIN;1,20;\x02"},
        {"CAISSE;1234567;X", 123456, "1234567;X\x02"},
        {std::string("CAISSE;7;A\0B", 12), 7, "7;A\\0B\x02"},
        {"STRATOR;12;ligne de ticket", 12, "ligne de ticket"},
        {"STRATOR;-3;", -3, ""},
    };
    for (const auto& c : cas) {
        uint32_t tirage = TirageCaisse(Route(c.datagramme));
        std::string nom = "caisse" + std::to_string(c.caisse) + "_" + std::to_string(tirage) + ".tmp";
        EXPECT_EQ(Donnees(nom), c.contenu) << c.datagramme;
    }
    // CAISSE accepts a till number without a closing ";", STRATOR does not.
    EXPECT_TRUE(Route("STRATOR;12").empty());
}

std::string TicketOmc(int32_t caisse, char remplissage)
{
    std::string ticket = "OMC_VESPANE;" + std::string(959 - 12, remplissage);
    // The till number sits in bytes 56 to 59, lowest byte first: 0x01020304 is stored as 04 03 02
    // 01.
    for (int i = 0; i < 4; ++i)
        ticket[56 + i] = static_cast<char>((static_cast<uint32_t>(caisse) >> (8 * i)) & 0xFF);
    // A NUL in the middle shows that the ticket is handled by its length and not as a C string.
    ticket[700] = '\0';
    return ticket;
}

TEST_F(Aiguillage, TicketsOfExactlyTheirLengthGoToNumberedFiles)
{
    // One byte too few and one too many are both refused, and neither uses a number: the first
    // good ticket below still gets 1.
    EXPECT_TRUE(Route(TicketOmc(5, 'a').substr(0, 958)).empty());
    EXPECT_TRUE(Route(TicketOmc(5, 'a') + "x").empty());
    int64_t avant = horloge.nowMs();
    const int32_t caisses[] = {5, 0x01020304, -2};
    for (uint32_t k = 1; k <= 3; ++k) {
        // Each ticket has its own filling letter, from 'b' to 'd', so a file holding another
        // ticket would be noticed. Till -2 travels in lParam as 4294967294.
        std::string ticket = TicketOmc(caisses[k - 1], static_cast<char>('a' + k));
        EXPECT_EQ(Route(ticket),
                  (std::vector<MessageRecu>{{M::NEW_OMC, k, static_cast<uint32_t>(caisses[k - 1])}}));
        EXPECT_EQ(Donnees("omc_" + std::to_string(k) + ".tmp"), ticket);
    }
    EXPECT_EQ(horloge.nowMs() - avant, 33);
}

TEST_F(Aiguillage, DataSourceLinesAreAppendedWholeWithALineEnd)
{
    // The length 15 keeps the NUL and the "x" after it, which must reach the file unchanged.
    const std::string clavier("CLAVIER;1234;\0x", 15);
    Route(clavier);
    Route("CLAVIER;99;");
    EXPECT_EQ(Donnees("clavier.tmp"), clavier + "\r\nCLAVIER;99;\r\n");

    Route("ZR8_MESURES;4;12.5;");
    // "004" and "4" are the same number and share mesures_4.tmp, yet each line keeps its field as
    // typed.
    Route("ZR8_MESURES;004;13;");
    EXPECT_EQ(Donnees("mesures_4.tmp"), "ZR8_MESURES;4;12.5;\r\nZR8_MESURES;004;13;\r\n");

    Route("ZR8_RECOFACE;x;Dupont;");
    EXPECT_EQ(Donnees("recoface.tmp"), "ZR8_RECOFACE;x;Dupont;\r\n");
}

TEST_F(Aiguillage, DataSourceLineThatCannotBeWrittenIsNotAnnounced)
{
    // For these kinds the message tells the viewer to read a file, so a failed write must post
    // nothing.
    etat.DossierDonnees = dossier.path() / "absent";
    EXPECT_TRUE(Route("CLAVIER;1;").empty());
    EXPECT_TRUE(Route("ZR8_MESURES;4;1;").empty());
    EXPECT_TRUE(Route("ZR8_RECOFACE;x;").empty());
    EXPECT_TRUE(Route("CAISSE;12;").empty());
    EXPECT_TRUE(Route(TicketOmc(1, 'a')).empty());
}

} // namespace
