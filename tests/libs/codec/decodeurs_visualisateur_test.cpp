// How the viewer reads a decode call's answer, and where its decoders stand.
#include <gtest/gtest.h>

#include <set>

#include "libs/codec/decodeurs_visualisateur.h"

namespace {

TEST(LitIssue, Table)
{
    const struct {
        int32_t code, utilises, taille;
        IssueDecodage issue;
    } cas[] = {
        {0, 1200, 230454, IssueDecodage::Image},
        {0, 1200, 0, IssueDecodage::Retenue}, // held back before the first key picture
        {0, 0, 0, IssueDecodage::Echec},
        {-1, 0, 0, IssueDecodage::Echec},     // no picture end in the data yet
        {-1, 1200, 0, IssueDecodage::Echec},  // a picture that did not decode
        {-2, 1200, 0, IssueDecodage::Indecodable},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitIssue(c.code, c.utilises, c.taille), c.issue) << c.code << " " << c.utilises << " " << c.taille;
}

TEST(NumeroDecodeur, EveryPaneAndTheExportsOnInstancesOfTheirOwn)
{
    std::set<int32_t> vus;
    for (int32_t v = 0; v < NbVoiesDirect; ++v)
        EXPECT_TRUE(vus.insert(NumeroDecodeurDirect(v)).second);
    for (int32_t v = 0; v < NbVoiesMagneto; ++v)
        EXPECT_TRUE(vus.insert(NumeroDecodeurMagneto(v)).second);
    EXPECT_TRUE(vus.insert(NumeroDecodeurExport).second);
    EXPECT_EQ(*vus.begin(), 0);
    EXPECT_LT(*vus.rbegin(), NbInstancesDecodeur);
    EXPECT_EQ(NumeroDecodeurMagneto(14), 31);
    EXPECT_GT(NumeroDecodeurExport, 32);
}

} // namespace
