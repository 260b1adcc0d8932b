// The readers on an acquisition object as the RTSP client's host: the interleaved reader's
// hand-off and session values, the packets after PLAY, the SDP parameter sets, the UDP loop and
// handler on real loopback sockets, and the RTCP report as a camera receives it.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "platform/clock.h"
#include "libs/camera/rtsp/rapport_rtcp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/rtsp/hote_acquisition.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// A clock whose every look moves it on by `pasMs`: waits counted in seconds run out quickly.
class HorlogeRapide final : public zr8::Clock {
public:
    explicit HorlogeRapide(int64_t pasMs) : pasMs_(pasMs) {}
    // With a step of 1000 the first look gives 1,001,000 ms, the next 1,002,000, so a loop that
    // keeps looking sees time run without really waiting.
    int64_t nowMs() override { return now_ += pasMs_; }
    // Moves the clock on without blocking the thread.
    void sleepMs(int64_t ms) override { now_ += ms; }

private:
    const int64_t pasMs_;
    std::atomic<int64_t> now_{1000000};
};

// Puts the clock in place for one scope and takes it out again even when an assertion leaves the
// test early. It must be declared after the clock it installs, so that it is destroyed first.
class HorlogeInstallee {
public:
    explicit HorlogeInstallee(zr8::Clock& horloge) { zr8::setClock(&horloge); }
    ~HorlogeInstallee() { zr8::setClock(nullptr); }
};

class LecteursCamera : public ::testing::Test {
protected:
    // The order matters: the host is built on the object, and the session reads the object's
    // fields, so the stream kind is set before Session is called.
    void SetUp() override
    {
        CreeSemaphores();
        objet = ObjetSuspendu(RecordReglage(-1));
        objet->AcquisitionActive = 1;
        objet->DemandeConnexion = 1;
        objet->FamilleFlux = FamilleH264;
        objet->TypeH264 = 6;
        hote = std::make_unique<HoteAcquisition>(*objet, "");
        Session(VarianteRtsp::Dahua);
    }

    // A session of the kind on the object's values as they are now.
    void Session(VarianteRtsp variante)
    {
        // Only the variant is set; the rest of the profile keeps its defaults. A test that changes
        // the object's fields calls Session again so that the new context is built from them.
        ProfilVariante profil;
        profil.Variante = variante;
        contexte = std::make_unique<ContexteRtp>(ValeursDeSession(*objet, ""), profil);
        // The context's way out to the RTSP connection is replaced by counters, so a test sees how
        // often the reader asked for a close or a keep-alive.
        contexte->FermeConnexion = [this] { ++fermetures; };
        contexte->EnvoieMaintien = [this] { ++maintiens; };
    }

    Octets Entree() const
    {
        return Octets(objet->TamponEntree.Donnees(), objet->TamponEntree.Donnees() + objet->LongueurEntree);
    }

    // Appends to the receive buffer as a socket read would; the bytes must fit in what is left of
    // it.
    void Recu(const Octets& octets)
    {
        std::copy(octets.begin(), octets.end(), objet->TamponReception.Donnees() + objet->LongueurReception);
        objet->LongueurReception += int32_t(octets.size());
    }

    // Members are destroyed in reverse order, so the context and the host go before the object
    // they were built on, and the program folder goes last.
    DossierProgramme dossier;
    std::unique_ptr<TH_RecupVideo> objet;
    std::unique_ptr<HoteAcquisition> hote;
    std::unique_ptr<ContexteRtp> contexte;
    std::atomic<int> fermetures{0};
    std::atomic<int> maintiens{0};
};

// The low five bits of the first byte give the NAL type: 0x67 is 7 (SPS) and 0x68 is 8 (PPS). The
// SDP tests pass these same bytes as Base64.
const Octets SpsLecteursCamera = {0x67, 0x42, 0xC0, 0x15};
const Octets PpsLecteursCamera = {0x68, 0xCE, 0x3C, 0x80};

} // namespace

TEST_F(LecteursCamera, InterleavedReadIsHandedOffOnceAndTheRestKept)
{
    const Octets suivant = Trame(0, {0x41, 0x9A, 9, 9});
    // One picture comes in two FU-A fragments (type 28, start bit in 0x81, end bit in 0x41), with
    // a frame of channel 1 between them that must not break it up. The last frame stops after 7
    // bytes, so it must stay in the buffer for the next read.
    Recu(Suite({Trame(0, {0x7C, 0x81, 1}, {.sequence = 1}), Trame(1, {0xEE}),
                Trame(0, {0x7C, 0x41, 2}, {.sequence = 2, .marqueur = true}),
                Octets(suivant.begin(), suivant.begin() + 7)}));
    LectureEntrelacee(*hote, *contexte);
    // The two FU bytes give way to a start code and a single header. That header is 0x41, not the
    // 0x61 that the priority bits of 0x7C would give.
    EXPECT_EQ(Entree(), Octets({0, 0, 0, 1, 0x41, 1, 2}));
    EXPECT_EQ(objet->NombreImages, 1);
    EXPECT_EQ(objet->LongueurReception, 7);
    EXPECT_EQ(objet->LongueurLecture, 0);
    EXPECT_TRUE(contexte->Entrelace.referencePrise);
    EXPECT_EQ(contexte->Entrelace.reference[1], 0);
}

TEST_F(LecteursCamera, IvsEmptyPacketEndsTheSessionThroughItsEmptyReads)
{
    Session(VarianteRtsp::Ivs);
    // The second frame has no payload; one call must consume both frames and leave the count of
    // empty reads at 4.
    Recu(Suite({Trame(0, {1}), Trame(0, {})}));
    LectureEntrelacee(*hote, *contexte);
    EXPECT_EQ(objet->LecturesVides, 4);
    EXPECT_EQ(objet->LongueurReception, 0);
}

TEST_F(LecteursCamera, PacketsAfterPlayAreHandedOffAndAnIncompleteOneKept)
{
    objet->FamilleFlux = FamilleMjpeg;
    Session(VarianteRtsp::Vivotek);
    const Octets trame = Trame(0, Charge(30));
    // The text reply to PLAY and the first packets arrive in one read. The reply must be skipped,
    // the two parts of the JPEG joined, and the 9 bytes of the cut frame moved to the start of the
    // buffer.
    Recu(Suite({Texte("RTSP/1.0 200 OK\r\nCSeq: 6\r\n\r\n"), Trame(0, {0xFF, 0xD8, 1}), Trame(0, {2, 0xFF, 0xD9}),
                Octets(trame.begin(), trame.begin() + 9)}));
    EXPECT_TRUE(PaquetsApresPlay(*hote, *contexte, objet->TamponReception.Donnees(), objet->LongueurReception));
    EXPECT_EQ(Entree(), Octets({0xFF, 0xD8, 1, 2, 0xFF, 0xD9}));
    ASSERT_EQ(objet->LongueurReception, 9);
    EXPECT_EQ(Octets(objet->TamponReception.Donnees(), objet->TamponReception.Donnees() + 9),
              Octets(trame.begin(), trame.begin() + 9));
}

TEST_F(LecteursCamera, SdpParameterSetsReplaceTheCachedOnes)
{
    ParametresSdpRecus(hote->Blocs(), std::string("Z0LAFQ=="), std::string("aM48gA=="));
    EXPECT_EQ(Octets(objet->BlocSps.begin(), objet->BlocSps.begin() + objet->LongueurSps), Suite({{0, 0, 0, 1}, SpsLecteursCamera}));
    // The PPS block also ends with a start code and the header of an IDR slice, ready for the
    // slice data. That header takes its priority bits from the PPS: 0x68 goes with 0x65, and 0x28
    // below with 0x25.
    EXPECT_EQ(Octets(objet->BlocPps.begin(), objet->BlocPps.begin() + objet->LongueurPps),
              Suite({{0, 0, 0, 1}, PpsLecteursCamera, {0, 0, 0, 1, 0x65}}));
    ParametresSdpRecus(hote->Blocs(), std::nullopt, std::string("KM48;profile-level-id=42c015"));
    EXPECT_EQ(objet->LongueurSps, 8) << "a set not given stays";
    EXPECT_EQ(Octets(objet->BlocPps.begin(), objet->BlocPps.begin() + objet->LongueurPps),
              Octets({0, 0, 0, 1, 0x28, 0xCE, 0x3C, 0, 0, 0, 1, 0x25}))
        << "the fmtp parameters after the set are not decoded into it";
    ParametresSdpRecus(hote->Blocs(), std::string(""), std::string("*"));
    EXPECT_EQ(objet->LongueurSps, 8) << "an empty set changes nothing";
    // Still the 4 + 3 + 5 bytes of the set before: start code, PPS, then start code and slice
    // header.
    EXPECT_EQ(objet->LongueurPps, 12);
}

namespace {

// A UDP socket bound on loopback to a free port, as the session binds the local RTP port.
struct SocketRtp {
    zr8::UdpSocket socket;
    uint16_t port = 0;

    SocketRtp()
    {
        socket.open();
        socket.bind("127.0.0.1", 0);
        port = socket.localPort();
    }
};

// The receiver must be bound before this is called; the datagrams then wait in its kernel buffer
// until it reads them.
void Envoie(uint16_t port, const std::vector<Octets>& datagrammes)
{
    zr8::UdpSocket envoi;
    envoi.open();
    for (const Octets& d : datagrammes)
        envoi.sendTo("127.0.0.1", port, d.data(), d.size());
}

// Waits (at most 5 s) for the condition, which another thread makes true.
void Attend(const std::function<bool()>& condition)
{
    // Running out of time reports nothing here; the caller's own expectations must catch it.
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The largest receive buffer an unprivileged process may ask for (the kernel doubles it).
long LimiteTamponSysteme()
{
    std::ifstream f("/proc/sys/net/core/rmem_max");
    // Stays 0 if the file cannot be read, and the buffer check then asks for nothing.
    long limite = 0;
    f >> limite;
    return limite;
}

int TailleTamponNoyau(const zr8::UdpSocket& socket)
{
    int taille = 0;
    socklen_t longueur = sizeof taille;
    ::getsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUF, &taille, &longueur);
    return taille;
}

} // namespace

// The loop runs on the test's thread while a second thread plays the camera. That thread stops the
// loop only once all the expected bytes have arrived, so no datagram is cut off by the stop.
TEST_F(LecteursCamera, UdpLoopDepacketisesEachDatagramUntilTheThreadStops)
{
    SocketRtp rtp;
    ParametresSdpRecus(hote->Blocs(), std::string("Z0LAFQ=="), std::string("aM48gA=="));
    const Octets grand = Suite({{0x41, 0x9A}, Charge(3000)});
    // The cached SPS and PPS come out before the IDR unit, which is rebuilt from fragments 0x85
    // and 0x45 under the header 0x65; the ordinary slice gets only a start code.
    const Octets attendu =
        Suite({{0, 0, 0, 1}, SpsLecteursCamera, {0, 0, 0, 1}, PpsLecteursCamera, {0, 0, 0, 1, 0x65, 0x88, 1, 2, 3}, {0, 0, 0, 1}, grand});
    std::thread camera([&] {
        Envoie(rtp.port, {PaquetRtp({0x7C, 0x85, 0x88, 1}, {.sequence = 1}),
                          PaquetRtp({0x7C, 0x45, 2, 3}, {.sequence = 2, .marqueur = true}),
                          PaquetRtp(grand, {.sequence = 3, .marqueur = true})});
        Attend([&] { return objet->LongueurEntree >= int32_t(attendu.size()); });
        objet->Terminate();
    });
    BoucleReceptionUdp(*hote, rtp.socket, *contexte);
    camera.join();
    EXPECT_EQ(Entree(), attendu)
        << "a datagram longer than 1,500 bytes arrives whole";
    // Stopping the thread asks for no close, unlike silence or a camera no longer wanted.
    EXPECT_EQ(fermetures, 0);
    // A system limit of 212,992 bytes lowers the demand to 425,984; from 500,000 up, the full
    // 1,000,000 is required.
    EXPECT_GE(TailleTamponNoyau(rtp.socket), std::min<long>(1000000, 2 * LimiteTamponSysteme()))
        << "more than a second of an 8 Mbit/s stream, as far as the system allows";
}

TEST_F(LecteursCamera, UdpLoopReportsSilenceAsTheStreamReaderDoes)
{
    // Nothing is sent in this test, and each look at the clock adds a second, so the silence limit
    // is reached almost at once.
    HorlogeRapide horloge(1000);
    HorlogeInstallee installee(horloge);
    SocketRtp rtp;
    objet->EnDefaut = 1;
    objet->CodeDefaut = 1;
    objet->CommandeReinit = "/GET_PARAMETER";
    // Leftover bytes, so that the emptying of the buffer can be seen at the end.
    objet->LongueurEntree = 5;
    Session(VarianteRtsp::Dahua);
    BoucleReceptionUdp(*hote, rtp.socket, *contexte);
    EXPECT_EQ(objet->CodeDefaut, DefautSilenceFlux);
    EXPECT_EQ(objet->EnDefaut, 1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(objet->LongueurEntree, 0);
}

TEST_F(LecteursCamera, UdpLoopKeepsTheCameraInFaultUntilPicturesCome)
{
    SocketRtp rtp;
    objet->EnDefaut = 1;
    std::thread camera([&] {
        // Data clears the fault only once a hand-off has found pictures already counted, as
        // on the RTSP connection: not with the first two pictures, with the third.
        for (uint16_t s = 1; s <= 3; ++s) {
            Envoie(rtp.port, {PaquetRtp({0x41, 0x9A, 1, uint8_t(s)}, {.sequence = s})});
            // Waiting for the count before the next datagram gives each picture its own hand-off;
            // sent together they could share one. The check that follows needs the fault flag
            // settled by the time the count goes up.
            Attend([&] { return objet->NombreImages >= s; });
            EXPECT_EQ(objet->EnDefaut, s < 3 ? 1 : 0) << "after datagram " << s;
        }
        objet->Terminate();
    });
    BoucleReceptionUdp(*hote, rtp.socket, *contexte);
    camera.join();
    EXPECT_EQ(objet->EnDefaut, 0);
}

TEST_F(LecteursCamera, UdpLoopSendsTheKeepAliveAndEndsWhenTheCameraIsNotWanted)
{
    HorlogeRapide horloge(100);
    HorlogeInstallee installee(horloge);
    SocketRtp rtp;
    objet->CommandeReinit = "/GET_PARAMETER";
    objet->LongueurEntree = 5;
    Session(VarianteRtsp::Dahua);
    std::thread camera([&] {
        // A steady flow of datagrams keeps silence from ending the loop before the keep-alive is
        // due. The bound of 1000 lets the test end even if no keep-alive comes.
        for (uint16_t s = 0; maintiens < 1 && s < 1000; ++s) {
            Envoie(rtp.port, {PaquetRtp({0x41, 0x9A, 1, 2}, {.sequence = s})});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        objet->AcquisitionActive = 0;
    });
    BoucleReceptionUdp(*hote, rtp.socket, *contexte);
    camera.join();
    EXPECT_GE(maintiens, 1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(objet->LongueurEntree, 0) << "the incoming buffer is emptied at the end";
    EXPECT_NE(objet->CodeDefaut, DefautSilenceFlux);
}

TEST_F(LecteursCamera, UdpLoopHandsOnOtherKindsPayloads)
{
    SocketRtp rtp;
    objet->FamilleFlux = FamilleMpeg4;
    objet->TypeH264 = 0;
    Session(VarianteRtsp::Ttlink);
    std::thread camera([&] {
        // The first packet has a contributing source after its fixed header and the second has two
        // padding bytes at its end. Neither may reach the buffer, which gets 5 + 1 payload bytes
        // with no start code added.
        Envoie(rtp.port, {PaquetRtp({0, 0, 1, 0xB6, 7}, {.sources = 1}), PaquetRtp({8}, {.bourrage = 2})});
        Attend([&] { return objet->LongueurEntree >= 6; });
        objet->Terminate();
    });
    BoucleReceptionUdp(*hote, rtp.socket, *contexte);
    camera.join();
    EXPECT_EQ(Entree(), Octets({0, 0, 1, 0xB6, 7, 8}));
}

TEST_F(LecteursCamera, DataHandlerTakesOneWaitingDatagram)
{
    objet->SocketRtp.close();
    ASSERT_TRUE(objet->SocketRtp.open() && objet->SocketRtp.bind("127.0.0.1", 0));
    ReceptionRTP(*hote, *contexte);
    EXPECT_EQ(objet->LongueurEntree, 0) << "nothing waiting: returns at once";
    // With the 12-byte RTP header, the first two datagrams are 15 bytes long and are kept; the
    // third is 14 and must add nothing.
    Envoie(objet->SocketRtp.localPort(), {PaquetRtp({0x41, 0xE0, 1}), PaquetRtp({0x61, 0xE0, 2}), PaquetRtp({0x41, 0x9A})});
    // The handler does not wait for data, so the datagrams get time to arrive before it is called.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 3; ++i)
        ReceptionRTP(*hote, *contexte);
    EXPECT_EQ(Entree(), Octets({0, 0, 0, 1, 0x41, 0xE0, 1, 0, 0, 0, 1, 0x61, 0xE0, 2}))
        << "single units of type 1 to 23, datagrams of 15 bytes and more";

    objet->LongueurEntree = 0;
    objet->FamilleFlux = FamilleMjpeg;
    Session(VarianteRtsp::Thermovision);
    // One extension word means 4 bytes of extension header and 4 of data to skip before the JPEG
    // bytes.
    Envoie(objet->SocketRtp.localPort(), {PaquetRtp({0xFF, 0xD8}, {.motsExtension = 1})});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ReceptionRTP(*hote, *contexte);
    EXPECT_EQ(Entree(), Octets({0xFF, 0xD8}));
}

TEST_F(LecteursCamera, ReceiverReportLeavesFromTheLocalRtcpPort)
{
    zr8::UdpSocket camera;
    ASSERT_TRUE(camera.open() && camera.bind("127.0.0.1", 0));
    zr8::UdpSocket libre;
    ASSERT_TRUE(libre.open() && libre.bind("127.0.0.1", 0));
    const uint16_t portRtcp = libre.localPort();
    // Frees the port found, so that the report can be sent from it.
    libre.close();
    objet->AdresseCamera = "127.0.0.1";
    objet->NumeroCamera = 1;
    // The RTCP port is base + camera number + 1, so with camera 1 a base of P - 2 leads back to P.
    objet->PortRtpBase = portRtcp - 2;
    objet->PortRtcpCamera = camera.localPort();
    Session(VarianteRtsp::Thermovision);
    EnvoiRapportRTCP(*hote, *contexte);
    Octets recu(200);
    uint16_t portEnvoi = 0;
    const long n = camera.receive(recu.data(), recu.size(), 2000, nullptr, &portEnvoi);
    ASSERT_GT(n, 0);
    recu.resize(std::size_t(n));
    EXPECT_EQ(recu, RapportRtcp());
    EXPECT_EQ(portEnvoi, portRtcp);
}
