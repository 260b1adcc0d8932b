// The recorder request client against a scripted recorder on loopback: the end rules of every
// kind, the end marker whole, alone and split over two reads, kind 14's length, the silence,
// host names and the notice.
#include <gtest/gtest.h>

#include <future>

#include "tests/viewer/base/enregistreur_scripte.h"
#include "platform/fichier_octets.h"
#include "support/attente.h"
#include "support/fake_clock.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/base/enregistreur/envoie_info.h"
#include "libs/recordings/fin_transfert.h"
#include "viewer/base/enregistreur/transfert_magneto.h"
#include "libs/store/enregistrements/octets.h"

namespace fs = std::filesystem;
using zr8::test::EnregistreurScripte;
using zr8::test::ScriptEnregistreur;

namespace {

const std::string Marqueur(MarqueurFinTransfert);
const std::string CheminMinute = "c:\\rec\\CAM1\\14-12-2026\\10\\14-12-2026-10-05.264";

// Bytes that differ from one position to the next, so that a lost or doubled chunk shows.
std::string Octets(std::size_t n, char graine = 'a')
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = char(graine + i % 23);
    return s;
}

// Gives the four bytes that open a kind 14 reply, written with the store's own integer writer.
std::string Longueur32(int32_t n)
{
    std::string s(4, '\0');
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(s.data()), n);
    return s;
}

class TransfertTest : public ::testing::Test {
protected:
    // Must stay above the environment override, whose initial value is built from this folder.
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::FakeClock horloge; // moves only when told: the silence never ends by itself
    // Shared by the calls a test makes through Transfere, so each call replaces the file of the
    // one before.
    FichierTransfert fichier;

    DemandeTransfert Demande(int genre, uint16_t port, int64_t attendue = 0) const
    {
        return {CheminMinute, genre, 3, "127.0.0.1", port, attendue, {}, {}};
    }
    int Transfere(const DemandeTransfert& d) { return TransfertMagneto(d, fichier, {2000, 10000, &horloge}); }
    std::string Contenu() const { return zr8::readFileBytes(fichier.Chemin()).value_or("<none>"); }
};

// One reply and what must come of it. The chunks are handed to the scripted recorder separately,
// and the expected length is given just for the kinds that stop on it.
struct CasReponse {
    const char* nom;
    int genre;
    int64_t attendue;
    std::vector<std::string> morceaux;
    int resultat;
    std::string fichier;
};

// The recorder holds the connection after its chunks: only the client's end rules stop it. (A
// recorder sends nothing after its end marker: bytes behind it in the same read would hide it.)
TEST_F(TransfertTest, EndRulesOfTheReply)
{
    const std::string a = Octets(5000, 'a'), b = Octets(5000, 'b'), c = Octets(2000, 'c');
    // Kind 5 expects 7000 bytes: 5000 after the first chunk is too few, 10000 after the second is
    // enough. The chunk that reaches the length is kept whole, so the file holds 10000 bytes, not
    // 7000. A marker without data gives -1 and an empty file.
    const std::vector<CasReponse> cas = {
        {"three chunks then the marker alone", TransfertVideo, 0, {a, b, c, Marqueur}, 0, a + b + c},
        {"data and the marker in one chunk", TransfertSon, 0, {Octets(1000) + Marqueur}, 0, Octets(1000)},
        {"the marker split 7 + 7", TransfertCaisse, 0,
         {Octets(4993) + Marqueur.substr(0, 7), Marqueur.substr(7)}, 0, Octets(4993)},
        {"the marker alone", TransfertVideo, 0, {Marqueur}, -1, ""},
        {"the marker alone, split", TransfertMesures, 0, {Marqueur.substr(0, 7), Marqueur.substr(7)}, -1, ""},
        {"kind 6 keeps its first chunk", TransfertInfo, 0, {a, b}, 0, a},
        {"kind 5 stops at the chunk reaching the length", TransfertLongueur, 7000, {a, b, c}, 0, a + b},
        {"kind 12 likewise", TransfertHeberge, 5000, {a, b}, 0, a},
        {"kind 14: 959 announced, the length split 2 + 2", TransfertOmc, 0,
         {Longueur32(959).substr(0, 2), Longueur32(959).substr(2), Octets(959)}, 0, Octets(959)},
    };
    for (const CasReponse& k : cas) {
        SCOPED_TRACE(k.nom);
        const DemandeTransfert d = Demande(k.genre, 0, k.attendue);
        // The recorder is told the size of the request to expect, so the request is built before
        // the port is known; the port goes into a copy of the demand afterwards.
        EnregistreurScripte serveur({RequeteTransfert(k.genre, d.chemin, 3, {}, {}).size(), k.morceaux, true});
        DemandeTransfert vers = d;
        vers.port = serveur.port();
        // The recorder keeps the connection open and the fake clock stands still, so nothing but
        // an end rule can finish this call.
        auto fin = std::async(std::launch::async, [&] { return Transfere(vers); });
        ASSERT_EQ(fin.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(fin.get(), k.resultat);
        // Compared inside EXPECT_TRUE so that a failure prints two sizes instead of thousands of
        // bytes.
        EXPECT_TRUE(Contenu() == k.fichier) << Contenu().size() << " bytes instead of " << k.fichier.size();
    }
}

TEST_F(TransfertTest, BytesThatLookLikeTheMarkerStartAreDataWhenTheReplyGoesOn)
{
    // The first chunk ends in five bytes of the marker, which the X of the second proves to be
    // data. The nine marker bytes at the very end stay undecided until the recorder closes the
    // connection.
    const std::string debut = Octets(4995) + "##HOR";
    EnregistreurScripte serveur({RequeteTransfert(0, CheminMinute, 3, {}, {}).size(), {debut, "X##HORSLIM"}, false});
    EXPECT_EQ(Transfere(Demande(TransfertVideo, serveur.port())), 0);
    EXPECT_EQ(Contenu(), debut + "X##HORSLIM") << "held-back bytes are written at the end of the reply";
}

TEST_F(TransfertTest, TheRequestOfEachKind)
{
    // Kinds 0 and 1 send the same FICHIER request, kind 12 alone adds the name and the password,
    // and kind 14 adds its number. The name is cut to 20 characters and the path to 250.
    const std::vector<std::pair<DemandeTransfert, std::string>> cas = {
        {{CheminMinute, TransfertVideo, 3, "127.0.0.1", 0, 0, {}, {}}, "MAGNETO;FICHIER;" + CheminMinute + ";"},
        {{CheminMinute, TransfertInfo, 3, "127.0.0.1", 0, 0, {}, {}}, "MAGNETO;FIC_INFO;" + CheminMinute + ";"},
        {{"c:\\h\\f.dat", TransfertHeberge, 0, "127.0.0.1", 0, 9, "un-nom-de-plus-de-vingt", "secret"},
         "MAGNETO;CAM_HEB;c:\\h\\f.dat;un-nom-de-plus-de-vi;secret;"},
        {{"c:\\o\\t.omc", TransfertOmc, 17, "127.0.0.1", 0, 0, {}, {}}, "OCX_FICHIER;c:\\o\\t.omc;17;"},
        {{std::string(300, 'p'), TransfertSon, 0, "127.0.0.1", 0, 0, {}, {}},
         "MAGNETO;FICHIER;" + std::string(250, 'p') + ";"},
    };
    for (const auto& [demande, attendue] : cas) {
        // The recorder waits for as many bytes as the expected request has, then sends the marker
        // alone. The transfer thus ends at once with -1, and the request is what is really tested.
        EnregistreurScripte serveur({attendue.size(), {Marqueur}, false});
        DemandeTransfert d = demande;
        d.port = serveur.port();
        EXPECT_EQ(Transfere(d), -1);
        ASSERT_EQ(serveur.requetes().size(), 1u);
        EXPECT_EQ(serveur.requetes()[0], attendue);
    }
}

TEST_F(TransfertTest, ASilentRecorderEndsTheTransferAfterTheSilence)
{
    EnregistreurScripte serveur({RequeteTransfert(0, CheminMinute, 3, {}, {}).size(), {}, true});
    auto fin = std::async(std::launch::async, [&] { return Transfere(Demande(TransfertVideo, serveur.port())); });
    // The silence is counted on the fake clock, so each 10 ms of real waiting adds a second to it
    // and the test need not last as long as the silence.
    while (fin.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        horloge.advance(1000);
    EXPECT_EQ(fin.get(), -1);
    // The connection was made here, so a file exists though nothing came; a connection that fails
    // leaves no path at all, as the host test shows.
    EXPECT_EQ(Contenu(), "") << "an empty file is left";
}

TEST_F(TransfertTest, TheFileOfEachCallIsItsOwnAndGoesWithIt)
{
    EnregistreurScripte serveur({RequeteTransfert(0, CheminMinute, 3, {}, {}).size(), {Octets(10)}, false});
    FichierTransfert premier;
    ASSERT_EQ(TransfertMagneto(Demande(TransfertVideo, serveur.port()), premier), 0);
    ASSERT_EQ(Transfere(Demande(TransfertVideo, serveur.port())), 0);
    // Both calls ask for the same minute of the same camera number, so the names must differ by
    // more than what was requested.
    EXPECT_NE(premier.Chemin(), fichier.Chemin());
    EXPECT_EQ(premier.Chemin().parent_path(), dossier / "run" / "work");
    EXPECT_EQ(premier.Chemin().filename().string().rfind("magneto_video_3-", 0), 0u) << premier.Chemin();
    const fs::path chemin = premier.Chemin();
    // Replacing the object removes its file from disk. The path was copied first, because the
    // object no longer knows it afterwards.
    premier = FichierTransfert();
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_EQ(Contenu(), Octets(10));
}

TEST_F(TransfertTest, HostsByAddressOrByName)
{
    EnregistreurScripte serveur({RequeteTransfert(1, CheminMinute, 3, {}, {}).size(), {Octets(100)}, false});
    DemandeTransfert d = Demande(TransfertSon, serveur.port());
    d.hote = "localhost";
    EXPECT_EQ(Transfere(d), 0) << "a name is looked up";
    EXPECT_EQ(Contenu(), Octets(100));
    d.hote = "enregistreur.invalid";
    // The name ends in .invalid, a domain reserved so that it never resolves. The path left by the
    // successful call before must be cleared too, or a caller could take the old file for the new
    // result.
    EXPECT_EQ(Transfere(d), -1);
    EXPECT_TRUE(fichier.Chemin().empty()) << "no file when nothing could be asked";
    d.hote = "127.0.0.1";
    // A port just found free has no listener, so the connection is refused rather than left to
    // time out.
    d.port = zr8::test::freeLoopbackPort();
    EXPECT_EQ(Transfere(d), -1) << "connection refused";
    EXPECT_TRUE(fichier.Chemin().empty());
    d.genre = 3;
    EXPECT_EQ(Transfere(d), -1) << "an unknown kind";
}

TEST_F(TransfertTest, TheNoticeGoesToADottedAddressOnly)
{
    const std::string notice = "INFO_ZR8;CNX;un-utilisateur-tres-;";
    EnregistreurScripte serveur({notice.size(), {}, false});
    EXPECT_EQ(EnvoieInfo("127.0.0.1", serveur.port(), "un-utilisateur-tres-long", "CNX", {2000, 250, &horloge}), 0);
    // The notice expects no reply, and sending it can return before the recorder has read it,
    // hence the wait. The user name arrives cut to 20 characters.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.requetes().size() == 1; }));
    EXPECT_EQ(serveur.requetes()[0], notice);
    // The same name works for a transfer, but here the host is not looked up.
    EXPECT_EQ(EnvoieInfo("localhost", serveur.port(), "nom", "DCNX", {2000, 250, &horloge}), -1);
    EXPECT_EQ(EnvoieInfo("127.0.0.1", zr8::test::freeLoopbackPort(), "nom", "DCNX", {2000, 250, &horloge}), -1);
}

} // namespace
