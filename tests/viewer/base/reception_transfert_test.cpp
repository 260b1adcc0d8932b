// The reply of a transfer read by read: wherever the reads cut it, the file and the result are
// the same (the end marker found across reads, kind 14's length gathered across reads).
#include <gtest/gtest.h>

#include "libs/recordings/fin_transfert.h"
#include "viewer/base/enregistreur/reception_transfert.h"
#include "libs/store/enregistrements/octets.h"

namespace {

const std::string Marqueur(MarqueurFinTransfert);

struct Issue {
    std::string fichier;
    bool recu = false;
    bool finie = false;
};

// The reply cut into reads at the given positions; the connection ends after the last read.
Issue Recoit(int genre, const std::string& reponse, std::vector<std::size_t> coupures, int64_t attendue = 0)
{
    ReceptionTransfert r(genre, attendue);
    Issue issue;
    std::size_t debut = 0;
    coupures.push_back(reponse.size());
    for (std::size_t fin : coupures) {
        if (r.Finie())
            break;
        r.Recoit(std::string_view(reponse).substr(debut, fin - debut), issue.fichier);
        debut = fin;
    }
    issue.finie = r.Finie();
    r.Termine(issue.fichier);
    issue.recu = r.DonneesRecues();
    return issue;
}

TEST(ReceptionTransfert, EveryCutOfAReplyEndedByTheMarkerGivesTheData)
{
    // Data may end with a start of the marker, short of what would make the marker end earlier.
    const std::string donnees = "#ENTETE##HORS" + std::string(40, 'x') + "##HORSLIMI";
    const std::string reponse = donnees + Marqueur;
    for (std::size_t cut = 0; cut <= reponse.size(); ++cut) {
        const Issue i = Recoit(TransfertVideo, reponse, {cut});
        EXPECT_EQ(i.fichier, donnees) << cut;
        EXPECT_TRUE(i.finie) << cut << ": the marker ends the reply";
        EXPECT_TRUE(i.recu) << cut;
    }
}

TEST(ReceptionTransfert, TheMarkerAloneInAnyCutIsNothing)
{
    for (std::size_t cut = 0; cut <= Marqueur.size(); ++cut) {
        const Issue i = Recoit(TransfertSon, Marqueur, {cut});
        EXPECT_EQ(i.fichier, "") << cut;
        EXPECT_FALSE(i.recu) << cut;
        EXPECT_TRUE(i.finie) << cut;
    }
}

TEST(ReceptionTransfert, AReplyEndingInAMarkerStartKeepsItAtTheEnd)
{
    const Issue i = Recoit(TransfertVideo, "abc##HORSLIM", {5});
    EXPECT_EQ(i.fichier, "abc##HORSLIM");
    EXPECT_FALSE(i.finie) << "only the connection's end stopped it";
}

TEST(ReceptionTransfert, KindFourteenLengthGatheredAcrossReads)
{
    std::string longueur(4, '\0');
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(longueur.data()), 959);
    const std::string donnees(959, 'o');
    for (std::size_t cut = 1; cut < 8; ++cut) {
        const Issue i = Recoit(TransfertOmc, longueur + donnees + "junk-after", {cut, 4 + 959});
        EXPECT_EQ(i.fichier, donnees) << cut;
        EXPECT_TRUE(i.finie) << cut;
    }
    EXPECT_TRUE(Recoit(TransfertOmc, longueur.substr(0, 3), {}).recu) << "a reply came, if short";
}

TEST(ReceptionTransfert, HeldBackBytesCountTowardsTheExpectedLength)
{
    const std::string reponse = std::string(10, 'd') + "##HO";
    const Issue i = Recoit(TransfertLongueur, reponse, {}, 14);
    EXPECT_EQ(i.fichier, reponse);
    EXPECT_TRUE(i.finie) << "ended by the length, not by the connection";
}

TEST(EstFinTransfert, OnlyTheLastFourteenBytes)
{
    EXPECT_TRUE(EstFinTransfert("##HORSLIMITE##", 14));
    EXPECT_TRUE(EstFinTransfert("data##HORSLIMITE##", 18));
    EXPECT_FALSE(EstFinTransfert("#HORSLIMITE##", 13));
    EXPECT_FALSE(EstFinTransfert("##HORSLIMITE##x", 15));
    EXPECT_EQ(DebutMarqueurEnFin("abc##HORSLIMITE#"), 13u);
    EXPECT_EQ(DebutMarqueurEnFin("abc#"), 1u);
    EXPECT_EQ(DebutMarqueurEnFin("abc"), 0u);
}

} // namespace
