#include <gtest/gtest.h>
#include <string>

#include "zozivezo/analysis/reponse_vecteurs.h"

namespace {

std::string reponse(int premiere)
{
    std::string t;
    for (int i = 0; i < NbChampsReponseMV; ++i)
        t += std::to_string(premiere + i) + '\t';
    return t;
}

EtatReponseMV lit(const std::string& t, int32_t& globale, GrilleValeurs& v)
{
    return LitReponseMV(t.c_str(), t.size(), globale, v);
}

} // namespace

TEST(ReponseMV, TwoHundredFiftySevenFieldsFillTheGlobalValueAndTheCellsRowByRow)
{
    int32_t globale = -1;
    GrilleValeurs v{};
    const std::string t = reponse(1000);
    EXPECT_TRUE(ReponseMVComplete(t.c_str(), t.size()));
    EXPECT_EQ(lit(t, globale, v), EtatReponseMV::Complete);
    EXPECT_EQ(globale, 1000);
    EXPECT_EQ(v[0][0], 1001u);
    EXPECT_EQ(v[0][15], 1016u);
    EXPECT_EQ(v[1][0], 1017u);
    EXPECT_EQ(v[15][15], 1256u);
}

TEST(ReponseMV, MalformedRepliesKeepWhatWasRead)
{
    int32_t globale = 0;
    GrilleValeurs v{};
    std::string sansDernierTab = reponse(1);
    sansDernierTab.pop_back();
    EXPECT_FALSE(ReponseMVComplete(sansDernierTab.c_str(), sansDernierTab.size()));
    EXPECT_EQ(lit(sansDernierTab, globale, v), EtatReponseMV::Incomplete);
    EXPECT_EQ(v[15][14], 256u);
    EXPECT_EQ(v[15][15], 0u) << "the last cell stays 0";

    EXPECT_EQ(lit("123", globale, v), EtatReponseMV::SansPremierChamp);
    EXPECT_EQ(globale, 0);
}

TEST(ReponseMV, FieldsAreReadLikeAtolOnTheirFirstTenCharacters)
{
    int32_t globale = 0;
    GrilleValeurs v{};
    const std::string t = "7\t12abc\tabc\t12345678901\t-5\t";
    EXPECT_EQ(lit(t, globale, v), EtatReponseMV::Incomplete);
    EXPECT_EQ(globale, 7);
    EXPECT_EQ(v[0][0], 12u);
    EXPECT_EQ(v[0][1], 0u);
    EXPECT_EQ(v[0][2], 1234567890u);
    EXPECT_EQ(v[0][3], uint32_t(-5));
}
