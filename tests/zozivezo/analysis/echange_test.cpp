#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "pair_scripte.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

namespace {

// An analysis object aimed at the scripted peer through the recorder's motion-vector port; its
// loop sleeps, so the test drives the exchange itself. No motion-vector program is found.
class EchangeMV : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreeSemaphores();
        VideTables();
        Tables().NbEnregistreurs = 1;
        Tables().ParametresEnregistreurs[0].FixePortDetectionSimplifiee(pair.port() + 2);
        DelaisAnaSimplifiee d;
        d.Demarrage = 3600000;
        d.LancementProgramme = 0;
        d.Reponse = 300;
        d.AttenteDonnees = 50;
        ana = std::make_unique<Th_ana_simplifiee>(true, 7, 2, d);
    }
    void TearDown() override
    {
        ana.reset();
        VideTables();
    }

    int32_t echange(const std::string& unite)
    {
        return EchangeVecteursMouvement(ana.get(), reinterpret_cast<const uint8_t*>(unite.data()),
                                        int32_t(unite.size()), &globale);
    }

    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    PairScripte pair;
    std::unique_ptr<Th_ana_simplifiee> ana;
    int32_t globale = -1;
};

} // namespace

TEST_F(EchangeMV, AReplyInOneWriteOrInThreeGivesTheWholeGridAndLeavesTheNextOneWhole)
{
    const std::string r1 = ReponseNumerotee(100);
    const std::string r2 = ReponseNumerotee(5000);
    pair.ajouteReponse({r1});
    pair.ajouteReponse({r2.substr(0, 100), r2.substr(100, 300), r2.substr(400)});
    pair.ajouteReponse({ReponseNumerotee(9)});

    ASSERT_EQ(echange("unite-1"), 0);
    EXPECT_EQ(globale, 100);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][15], 356u);
    ASSERT_EQ(echange("unite-2"), 0);
    EXPECT_EQ(globale, 5000);
    EXPECT_EQ(ana->Grilles.ValeursGrille[0][0], 5001u);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][15], 5256u) << "a reply split by TCP is read whole";
    ASSERT_EQ(echange("unite-3"), 0);
    EXPECT_EQ(globale, 9) << "the next reply starts where it should";
    EXPECT_EQ(pair.connexions(), 1);
    EXPECT_EQ(pair.recu(), "unite-1unite-2unite-3") << "the unit's bytes, nothing added";
}

// Nothing tells such a reply from one the time-out cut: its connection is closed all the same.
TEST_F(EchangeMV, AReplyWithoutItsLastTabIsParsedAsFarAsItGoes)
{
    std::string r = ReponseNumerotee(1);
    r.pop_back();
    pair.ajouteReponse({r});
    pair.ajouteReponse({}); // the close frame gets no reply
    pair.ajouteReponse({ReponseNumerotee(40)});
    ASSERT_EQ(echange("a"), 0);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][14], 256u);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][15], 0u);
    ASSERT_EQ(echange("b"), 0);
    EXPECT_EQ(globale, 40);
    EXPECT_EQ(pair.connexions(), 2);
}

TEST_F(EchangeMV, ASilentPeerFailsTheExchangeAndTheCloseFrameReachesIt)
{
    pair.ajouteReponse({});
    EXPECT_EQ(echange("unite"), -1);
    EXPECT_EQ(FermeConnexionMV(ana.get()), 0);
    EXPECT_EQ(FermeConnexionMV(ana.get()), -1) << "not connected any more";
    for (int i = 0; i < 100 && pair.recu().find("#####FIN#####") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(pair.recu(), "unite#####FIN#####");
}

TEST_F(EchangeMV, AShortReplyWhenTheTimeRunsOutIsAFailure)
{
    pair.ajouteReponse({"12\t13\t"});
    EXPECT_EQ(echange("unite"), -1);
}

// A slow program: 300 bytes of the first reply, then nothing until it is sent something again.
// The cut reply is parsed as far as it goes and its connection closed with the close frame, so
// that its late rest is never read as the start of the next reply.
TEST_F(EchangeMV, AReplyCutByTheTimeOutClosesItsConnectionAndItsRestNeverStartsTheNextOne)
{
    const std::string r1 = ReponseNumerotee(100);
    pair.ajouteReponse({r1.substr(0, 300), PairScripte::AttendRequete, r1.substr(300)});
    pair.ajouteReponse({}); // the close frame gets no reply
    pair.ajouteReponse({ReponseNumerotee(7)});
    ASSERT_EQ(echange("unite-1"), 0);
    EXPECT_EQ(globale, 100);
    EXPECT_EQ(ana->Grilles.ValeursGrille[0][0], 101u);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][15], 0u);
    ASSERT_EQ(echange("unite-2"), 0);
    EXPECT_EQ(globale, 7);
    EXPECT_EQ(ana->Grilles.ValeursGrille[0][0], 8u);
    EXPECT_EQ(ana->Grilles.ValeursGrille[15][15], 263u);
    EXPECT_EQ(pair.connexions(), 2);
}

TEST(EchangeMVSansPair, NoProgramAndNoListenerFailsAtOnce)
{
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env("ZR8_ROOT", racine.path().string());
    CreeSemaphores();
    VideTables();
    Tables().NbEnregistreurs = 1;
    Tables().ParametresEnregistreurs[0].FixePortDetectionSimplifiee(1);
    DelaisAnaSimplifiee d;
    d.Demarrage = 3600000;
    d.LancementProgramme = 0;
    Th_ana_simplifiee ana(true, 7, 0, d);
    int32_t globale = 0;
    const uint8_t octet = 0;
    EXPECT_EQ(EchangeVecteursMouvement(&ana, &octet, 1, &globale), -1);
    EXPECT_EQ(ana.ProcessusMV, nullptr);
    VideTables();
}
