// Through the real program: the exact bytes of every hand-off file.
#include "programme_dispatch.h"

namespace {

using zr8::test::readFile;
using zr8::test::writeFile;
using M = MessageZr8;

TEST_F(MonoSite, HandOffFilesHoldTheirExactBytes)
{
    struct Cas {
        std::string datagramme, fichier, contenu;
    };
    // OBJ names its file by the camera number alone, while SNS and ISS add the next field in the
    // high 16 bits: (2 << 16) + 7 = 131079 and (1 << 16) + 9 = 65545. Plate files count up from 0
    // and their text is cut to 30 characters. The CLAVIER strings give their length because they
    // hold a zero byte: 16 bytes, then 18 with the line ending. An ALCAMNETIO without a value
    // writes 255.
    const Cas cas[] = {
        {"OBJ;4;1;5;6;7;8;", "visu4.tmp", "1;5;6;7;8;"},
        {"SNS;7;2;10;20;30;40;3;4;", "visu131079.tmp", "2;10;20;30;40;3;4;"},
        {"ISS;9;1;4;", "visu65545.tmp", "1;4;"},
        {"PLAQUE;3;AB123CD;", "plaque_0.tmp", "AB123CD\r\n"},
        {"PLAQUE;3;" + std::string(31, 'P') + ";", "plaque_1.tmp", std::string(30, 'P') + "\r\n"},
        {std::string("CLAVIER;1234;\0\x01\xff", 16), "clavier.tmp", std::string("CLAVIER;1234;\0\x01\xff\r\n", 18)},
        {"ZR8_MESURES;4;12.5;", "mesures_4.tmp", "ZR8_MESURES;4;12.5;\r\n"},
        {"ZR8_RECOFACE;x;Dupont;", "recoface.tmp", "ZR8_RECOFACE;x;Dupont;\r\n"},
        {"ALCAMNETIO;Entree;65280;", "3.ban", "65280\r\n"},
        {"ALCAMNETIO;Parking;", "7.ban", "255\r\n"},
    };
    for (const auto& c : cas) {
        Route(c.datagramme);
        EXPECT_EQ(LitDonnees(c.fichier), c.contenu) << c.datagramme;
    }
    // 3.ban already holds 65280 from the table above. 255 is added, the repeated 65280 is not
    // written twice, 128 is added, and FINCAMNETIO takes out the 255 line alone.
    Route("ALCAMNETIO;Entree;255;");
    Route("ALCAMNETIO;Entree;65280;");
    Route("ALCAMNETIO;Entree;128;");
    Route("FINCAMNETIO;Entree;255;");
    EXPECT_EQ(LitDonnees("3.ban"), "65280\r\n128\r\n");
}

TEST_F(MonoSite, SoundAndInstructionNamesGoIntoAlInfoOfTheProgramFolder)
{
    // Both names go to the same file, so the instruction name written second replaces the sound
    // name.
    EXPECT_EQ(Route("WAV;sirene;CNS;porte.txt;"), (std::vector<MessageRecu>{Al(15, 0), Al(16, 0)}));
    EXPECT_EQ(readFile(Racine() / "al_info.tmp"), "porte.txt");
    Route("WAV;../DONNEES/x.wav;");
    EXPECT_EQ(readFile(Racine() / "al_info.tmp"), "../DONNEES/x.wav");
}

TEST_F(MonoSite, TillLinesGoToTheFileNamedByTillAndDraw)
{
    struct Cas {
        std::string datagramme, prefixe, contenu;
    };
    // The number loses its leading zeros in the file name but keeps them in the text. CAISSE keeps
    // the number in the contents and ends them with \x02; STRATOR drops the number and adds
    // nothing.
    const Cas cas[] = {
        {"CAISSE;000012;PAIN;1,20;", "caisse12_", "000012;PAIN;1,20;\x02"},
        {"CAISSE;12", "caisse12_", "12\x02"},
        {"STRATOR;15;ligne de ticket", "caisse15_", "ligne de ticket"},
    };
    for (const auto& c : cas) {
        auto recus = Route(c.datagramme);
        ASSERT_EQ(recus.size(), 1u);
        EXPECT_EQ(recus[0].message, M::NEW_CAISSES);
        // The draw differs from one datagram to the next, so the file name is rebuilt from the
        // wParam of the message.
        EXPECT_EQ(LitDonnees(c.prefixe + std::to_string(recus[0].wParam) + ".tmp"), c.contenu) << c.datagramme;
    }
}

TEST_F(MonoSite, TicketsGoToOneNumberedFileEach)
{
    for (uint32_t k = 1; k <= 3; ++k) {
        // A ticket is 959 bytes long, its 12-character keyword included.
        std::string ticket = "OMC_VESPANE;" + std::string(959 - 12, static_cast<char>('a' + k));
        // Bytes 56 to 59 hold the till number, low byte first, which comes back as lParam; wParam
        // is the file number, counted from 1.
        ticket[56] = static_cast<char>(k);
        ticket[57] = ticket[58] = ticket[59] = '\0';
        EXPECT_EQ(Route(ticket), (std::vector<MessageRecu>{{M::NEW_OMC, k, k}}));
        EXPECT_EQ(LitDonnees("omc_" + std::to_string(k) + ".tmp"), ticket);
    }
}

} // namespace
