// The live transport thread against a recorder played by the test: first connection and
// reconnection, silence with and without a camera fault, the JPEG purge and the H.264
// back-pressure, stops, and the order of the camera words; and the rule of its hand-off to the
// decode thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "serveur_flux_scripte.h"
#include "support/attente.h"
#include "transport_fixture.h"

namespace live_test {
namespace {

using zr8::test::waitUntil;

// Plays the recorder through ServeurFluxScripte while a real transport thread runs on the test
// clock. Both members outlive the thread, since each test declares its transport as a local. The
// thread runs beside the test, so its effects are polled with waitUntil before exact values are
// compared.
class TransportScripte : public TransportTest {
protected:
    // The members are built before this body runs, so the port is already known. Cameras declared
    // with port 0 are reached through PortServeur, which must therefore be set before a transport
    // starts.
    TransportScripte() { Visu().PortServeur = serveur.port(); }
    ServeurFluxScripte serveur;
    HorlogeTest horloge;
};

TEST_F(TransportScripte, FirstConnectionWaitsASecondThenASilenceDropReconnectsAfter250ms)
{
    Camera(0, "CAM1", "127.0.0.1", 0);
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    EXPECT_EQ(serveur.requetes()[0], "XNC;CAM1;");
    // 500 is the start delay, also seen alone when the pane index is refused. The 1 ms polling
    // waits of a connected cycle do not appear in this list, so it can be compared exactly.
    EXPECT_EQ(horloge.attentes(), (std::vector<int64_t>{500, 1000, 1000}));
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.NouvelleConnexion; }), 1);
    // Cleared by hand so that the 0 read after the reconnection proves the thread did not raise it
    // again.
    Voie(0, [](FicheVoie& v) { v.NouvelleConnexion = 0; });

    // Five bytes that are not the keep-alive are data.
    serveur.envoie("BIDOM");
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == 5; }));
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.FluxInterrompu; }), 0);

    // A faulty camera keeps its connection through any silence; the stall flag still rises.
    Voie(0, [](FicheVoie& v) { v.CameraEnDefaut = 1; });
    // The silence is made by moving the test clock one minute, without sending anything more.
    horloge.avance(60000);
    ASSERT_TRUE(waitUntil([&] { return Lit(0, [](FicheVoie& v) { return v.FluxInterrompu; }) == 1; }));
    EXPECT_FALSE(serveur.fluxFerme(0));

    // The clock is not moved again: the silence already elapsed is enough to drop the stream once
    // the fault no longer holds it.
    Voie(0, [](FicheVoie& v) { v.CameraEnDefaut = 0; });
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 2; }));
    EXPECT_TRUE(serveur.fluxFerme(0));
    EXPECT_EQ(horloge.attentes(), (std::vector<int64_t>{500, 1000, 1000, 250}));
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.NouvelleConnexion; }), 0) << "a reconnection is no new series";
    // The five bytes of BIDOM were never taken by a decoder; the reconnection discards them, so
    // the new stream starts from an empty buffer.
    EXPECT_EQ(Remplissage(transport), 0);
    EXPECT_NE(Trace(0).find("Deconnexion 2-"), std::string::npos);
}

// The read must be one or more complete BIDON words from its first byte to its last. XBIDONBIDO
// has the right length, 10, but is shifted by one byte; BIDONBIDO stops at 9; an empty read does
// not count as a keep-alive.
TEST(GardesTransport, AReadOfWholeKeepAlivesOnlyIsNoData)
{
    const struct {
        std::string lu;
        bool gardes;
    } cas[] = {{"BIDON", true},       {"BIDONBIDON", true}, {"BIDONBIDONBIDON", true}, {"", false},
               {"BIDO", false},       {"BIDOM", false},     {"BIDONBIDO", false},      {"BIDONBIDOM", false},
               {"XBIDONBIDO", false}, {"BIDONDATA!", false}};
    for (const auto& c : cas)
        EXPECT_EQ(GardesSeules(reinterpret_cast<const uint8_t*>(c.lu.data()), long(c.lu.size())), c.gardes) << c.lu;
}

TEST_F(TransportScripte, ARecorderThatClosesTheStreamIsLeftAtOnceEvenForAFaultyCamera)
{
    // This test owns its recorder through a pointer so that it can destroy it while the transport
    // is still running. PortServeur is redirected to it before the thread starts.
    auto enregistreur = std::make_unique<ServeurFluxScripte>();
    Visu().PortServeur = enregistreur->port();
    Camera(0, "CAM1", "127.0.0.1", 0);
    // With the fault set and the clock left alone, the silence rule cannot cause the
    // disconnection; only the closed connection can.
    Voie(0, [](FicheVoie& v) { v.CameraEnDefaut = 1; });
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return enregistreur->nombreFlux() == 1; }));
    enregistreur.reset(); // closes the stream connection
    EXPECT_TRUE(waitUntil([&] { return Trace(0).find("Deconnexion 2-a") != std::string::npos; }));
}

TEST_F(TransportScripte, AFullJpegBufferIsPurgedAndReadingGoesOn)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    Voie(0, [](FicheVoie& v) { v.FluxJpeg = 1; });
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    // The buffer holds 1048576 bytes. Sending 1000 more forces one purge of the full buffer, after
    // which exactly those last 1000 bytes remain.
    serveur.envoie(std::string(TH_TransportClient::TailleTampon + 1000, 'J'));
    ASSERT_TRUE(waitUntil([&] { return Trace(0).find("********PURGE BUFFER : 1048576") != std::string::npos; }));
    EXPECT_TRUE(waitUntil([&] { return Remplissage(transport) == 1000; }));
}

TEST_F(TransportScripte, AFullH264BufferStopsReadingAndLosesNothing)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    std::string envoye(TH_TransportClient::TailleTampon + 100000, '\0');
    // i * 7 alone would repeat every 256 bytes; adding i / 251 breaks that period, so bytes out of
    // place show up in the final comparison.
    for (std::size_t i = 0; i < envoye.size(); ++i)
        envoye[i] = char(i * 7 + i / 251);
    serveur.envoie(envoye);
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == TH_TransportClient::TailleTampon; }));
    // The count stops at the buffer size: the other 100000 bytes have not been read from the
    // connection yet, so nothing has to be dropped.
    EXPECT_EQ(transport.OctetsRecus.load(), TH_TransportClient::TailleTampon);
    std::string recu(envoye.size(), '\0');
    auto* destination = reinterpret_cast<uint8_t*>(recu.data());
    int32_t n = 0;
    ASSERT_EQ(transport.PrendFlux(destination, n, 1572864), PriseFlux::Ajoutee);
    ASSERT_EQ(n, TH_TransportClient::TailleTampon);
    // Taking the first part emptied the buffer, which lets the thread read the remaining 100000
    // bytes. n is kept as it is, so the next call appends: 1048576 + 100000 = 1148576, below the
    // capacity of 1572864.
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == 100000; }));
    ASSERT_EQ(transport.PrendFlux(destination, n, 1572864), PriseFlux::Ajoutee) << "appended after the first";
    EXPECT_EQ(std::size_t(n), envoye.size());
    // Compared as a boolean so that a failure does not print two strings of over a megabyte.
    EXPECT_TRUE(recu == envoye);
    EXPECT_EQ(Trace(0).find("PURGE"), std::string::npos);
    EXPECT_EQ(transport.OctetsRecus.load(), int64_t(envoye.size())) << "every data byte counted once";
}

// The decode thread's hand-off: every waiting byte appended when all fit strictly below the
// capacity, else everything dropped, the decoder's bytes too; the panel route drops the
// decoder's bytes first and keeps the new ones. The transport's buffer is empty afterwards.
TEST_F(TransportTest, TheDecodeHandOffTakesAllThatFitsElseDropsAll)
{
    constexpr int32_t Capacite = 100;
    // The edge is at a sum of 100: 79 + 20 = 99 fits, 80 + 20 does not. On the panel route 90 + 20
    // = 110 sacrifices the old bytes and keeps the 20 new ones, but a sum of exactly 100 still
    // loses both.
    const struct {
        int32_t rempli, attente;
        bool garderNeufs;
        PriseFlux prise;
        int32_t anciens, neufs; // what the decoder's buffer holds afterwards
    } cas[] = {
        {10, 0, false, PriseFlux::Aucune, 10, 0},       {10, 20, false, PriseFlux::Ajoutee, 10, 20},
        {79, 20, false, PriseFlux::Ajoutee, 79, 20},    {80, 20, false, PriseFlux::Perdue, 0, 0},
        {90, 20, false, PriseFlux::Perdue, 0, 0},       {70, 20, true, PriseFlux::Ajoutee, 70, 20},
        {90, 20, true, PriseFlux::ApresVidage, 0, 20}, {80, 20, true, PriseFlux::Perdue, 0, 0},
    };
    // Created suspended, so the thread does not touch the buffer that the loop fills by hand.
    TH_TransportClient transport(true, 0);
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.rempli << " + " << c.attente << (c.garderNeufs ? " panel" : ""));
        {
            // The bytes and their count change together under the pane's section, which is
            // released at the end of this block, before PrendFlux is called.
            GardeSectionUnitaire garde(0);
            std::fill_n(transport.Tampon.get(), c.attente, 'n');
            transport.Remplissage = c.attente;
        }
        // Old bytes are marked 'a' and waiting ones 'n', so the counts below show which survived
        // and that the old ones come first.
        std::vector<uint8_t> travail(Capacite, 'a');
        int32_t rempli = c.rempli;
        EXPECT_EQ(transport.PrendFlux(travail.data(), rempli, Capacite, c.garderNeufs), c.prise);
        // Must stop the test on failure, because the iterator ranges below rely on rempli.
        ASSERT_EQ(rempli, c.anciens + c.neufs);
        EXPECT_EQ(std::count(travail.begin(), travail.begin() + c.anciens, 'a'), c.anciens);
        EXPECT_EQ(std::count(travail.begin() + c.anciens, travail.begin() + rempli, 'n'), c.neufs);
        EXPECT_EQ(Remplissage(transport), 0);
    }
}

TEST_F(TransportScripte, AFullBufferIsPolledEveryMillisecondNotInATightLoop)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    serveur.envoie(std::string(TH_TransportClient::TailleTampon + 100000, 'H'));
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == TH_TransportClient::TailleTampon; }));
    // While the buffer stays full, the next sleeps of the thread: each pass must include a real
    // wait, or 16 panes behind their decode threads spin on their processors.
    std::mutex verrou;
    std::vector<int64_t> sommeils;
    // The hook runs on the transport thread, hence the mutex. Recording stops at 40 entries, so
    // the list no longer changes once the test has seen it full.
    horloge.crochet([&](int64_t ms) {
        std::lock_guard<std::mutex> garde(verrou);
        if (sommeils.size() < 40)
            sommeils.push_back(ms);
    });
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> garde(verrou);
        return sommeils.size() == 40;
    }));
    // The hook must go before the test ends: the mutex and the list are declared after the
    // transport, so they are destroyed while the thread may still be running.
    horloge.crochet({});
    EXPECT_GE(std::count_if(sommeils.begin(), sommeils.end(), [](int64_t ms) { return ms >= 1; }), 15);
    EXPECT_EQ(Remplissage(transport), TH_TransportClient::TailleTampon);
}

TEST_F(TransportScripte, APaneIndexOutsideTheTableEndsTheThreadAfterItsStartDelay)
{
    // NombreVoies is the first index past the table. The thread ends by itself, without Terminate,
    // and the single 500 shows it never reached the waits of a connection.
    TH_TransportClient transport(false, NombreVoies, horloge);
    EXPECT_TRUE(transport.WaitFor(10000));
    EXPECT_EQ(horloge.attentes(), std::vector<int64_t>{500});
}

TEST_F(TransportScripte, StopWhileReceivingEndsWithDeconnexion5)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    // With the buffer full the bytes keep waiting: every cycle goes through the read side.
    serveur.envoie(std::string(TH_TransportClient::TailleTampon + 1000, 'H'));
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == TH_TransportClient::TailleTampon; }));
    transport.Terminate();
    ASSERT_TRUE(transport.WaitFor(10000));
    EXPECT_NE(Trace(0).find("Deconnexion 5"), std::string::npos);
    EXPECT_EQ(Trace(0).find("Deconnexion 3"), std::string::npos);
    // This step number is separate from the number in the trace, where Deconnexion 3 must be
    // absent.
    EXPECT_EQ(EtapeThread.Transport[0].load(), 3);
}

TEST_F(TransportScripte, StopWhileWaitingForDataEndsWithDeconnexion3)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    TH_TransportClient* fil = nullptr;
    // The hook is installed before the thread exists, so it could run while fil is still null. It
    // tests pret before using fil, and pret is raised only after fil is set.
    std::atomic<bool> pret{false};
    // The stop comes during the 1 ms wait of a connected cycle that found no data.
    horloge.crochet([&](int64_t ms) {
        if (ms == 1 && pret && EtapeThread.Transport[0].load() == 7)
            fil->Terminate();
    });
    TH_TransportClient transport(false, 0, horloge);
    fil = &transport;
    pret = true;
    // The test itself never calls Terminate here; the thread ends only because the hook stops it
    // from within its own wait.
    ASSERT_TRUE(transport.WaitFor(10000));
    horloge.crochet({});
    EXPECT_NE(Trace(0).find("Deconnexion 3"), std::string::npos);
    EXPECT_EQ(Trace(0).find("Deconnexion 5"), std::string::npos);
}

TEST_F(TransportScripte, PaneThatStopsBeingLiveIsLeftAndItsBufferEmptied)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    serveur.envoie("0123456789");
    ASSERT_TRUE(waitUntil([&] { return Remplissage(transport) == 10; }));
    Voie(0, [](FicheVoie& v) { v.VoieActive = 0; });
    ASSERT_TRUE(waitUntil([&] { return serveur.fluxFerme(0); }));
    // Read without polling: the buffer must already be empty by the time the recorder sees the
    // stream closed.
    EXPECT_EQ(Remplissage(transport), 0);
    EXPECT_TRUE(waitUntil([&] { return EtapeThread.Transport[0].load() == 4; }));
    // Given its camera again, the pane opens a new series: a second's wait and a new decoder.
    Voie(0, [](FicheVoie& v) { v.NouvelleConnexion = 0, v.VoieActive = 1; });
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 2; }));
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.NouvelleConnexion; }), 1);
    // The last wait is 1000, where a reconnection within the same series would have added 250.
    EXPECT_EQ(horloge.attentes(), (std::vector<int64_t>{500, 1000, 1000, 1000}));
}

TEST_F(TransportScripte, CameraWordsLeaveOnePerCycleInTheirOrder)
{
    Camera(0, "CAM1", "127.0.0.1", 0, 2);
    NombreVoiesMosaique = 1;
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    EXPECT_EQ(serveur.requetes()[0], "YNC;CAM1;");
    // Both requests are raised in one locked change, so the order they leave in is the thread's
    // own: the zoom goes before the preset, although the preset is set first here.
    Voie(0, [](FicheVoie& v) { v.DemandeGotoPreset = 1, v.Preset = 0, v.DemandeZoomPlus = 1; });
    ASSERT_TRUE(waitUntil([&] { return serveur.commandes().size() == 2; }));
    // Sent only after the first two words have arrived, so the pairs cannot mix. The movement
    // leaves before the stop, again the reverse of the order written here, and carries the four
    // Ptz values of the record.
    Voie(0, [](FicheVoie& v) { v.DemandeStp = 1, v.DemandeMvt = 1, v.PtzX = 1, v.PtzY = -1, v.PtzH = 3, v.PtzW = 3; });
    ASSERT_TRUE(waitUntil([&] { return serveur.commandes().size() == 4; }));
    EXPECT_EQ(serveur.commandes(), (std::vector<std::string>{"ZOO;CAM1;P;", "GPR;CAM1;0;",
                                                             "MVT;CAM1;X=1;Y=-1;H=3;W=3;", "STP;CAM1;"}));
}

TEST_F(TransportScripte, AnEmptyRecorderAddressTakesTheDefaultOneInEveryMode)
{
    Visu().Mots.ModeMultiSites = 1;
    Camera(0, "CAM1", "", serveur.port());
    TH_TransportClient transport(false, 0, horloge);
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }));
    // The default address is written back into the pane's record, while the trace still shows the
    // address empty, as it was given.
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return std::string(v.AdresseEnregistreur); }), "127.0.0.1");
    EXPECT_NE(Trace(0).find("adresse:\r\n"), std::string::npos);
}

} // namespace
} // namespace live_test
