// Through the real program: what start-up does with the folders and files it finds.
#include "programme_dispatch.h"

namespace {

using namespace zr8::test;

TEST_F(ProgrammeDispatch, StartDeletesTheBannerFilesOfActiveCamerasOnly)
{
    EcritConfigurationMonoSite();
    // The files must be there before Lance, since the deletion belongs to start-up. 3 and 7 are
    // the active cameras here; 8 and 99 stand for numbers whose files must stay.
    for (const char* nom : {"3.ban", "7.ban", "8.ban", "99.ban"})
        writeFile(Donnees() / nom, "255\r\n");
    Lance();
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "3.ban"));
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "7.ban"));
    EXPECT_TRUE(std::filesystem::exists(Donnees() / "8.ban"));
    EXPECT_TRUE(std::filesystem::exists(Donnees() / "99.ban"));
}

TEST_F(ProgrammeDispatch, WithoutAPortItRunsAndRelaysNothingUntilStopped)
{
    struct Cas {
        std::string enregistreur;
        std::vector<std::string> arguments;
    };
    // Three ways to end up without a port: a recorder whose port is 0, a record cut short at 5000
    // bytes, and MULTI without its site list.
    const Cas cas[] = {
        {RecordEnregistreur(0, {}), {}},
        {RecordEnregistreur(port, {}).substr(0, 5000), {}},
        {RecordEnregistreur(port, {}), {"MULTI"}}, // no site list: no pass, no listener
    };
    for (const auto& c : cas) {
        writeFile(Donnees() / "enregistreurs_v1.dat", c.enregistreur);
        Lance(c.arguments);
        EXPECT_TRUE(PersonneNEcoute(port));
        EXPECT_TRUE(EnCours());
        // The program is stopped in each round before the next one rewrites the recorder file and
        // launches it again.
        EXPECT_EQ(ArreteEnUrgence(), 0);
    }
}

} // namespace
