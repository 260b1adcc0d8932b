// Intake of a recorded 8 Mbit/s H.264 stream by one acquisition object (camera_probe, a process
// of its own), over the RTSP connection and over UDP: the bytes that reach the camera buffer are
// compared with what the depacketiser makes of every packet sent (no loss), and the receiving
// process's processor time is given per second of stream.
//
//   bench_rtp_intake [SPEED...]     SPEED: how many times the stream's own pace (default 1)
//
// The receiver is camera_probe, emptying the camera buffer every 5 ms.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "camera_synthetique.h"
#include "platform/process.h"
#include "platform/udp_socket.h"
#include "support/temp_folder.h"
#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/rtp/depaquetage_h264.h"

using namespace zr8::bench;

namespace {

constexpr double DureeFluxS = 10;
constexpr double MargeSondeS = 3;
// The camera buffer is emptied more often than the fan-out's 120 ms, so that faster runs measure
// the readers rather than the buffer's size (a backlog drains into it at memory speed).
constexpr int PeriodeVidageMs = 5;
constexpr long MinH264Udp = 16; // the UDP loop leaves shorter datagrams aside

double ProcesseurEnfants()
{
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What the reader hands to the camera buffer when every packet arrives.
Octets SortieAttendue(const CaptureBench& c, LecteurRtp lecteur)
{
    BlocsH264Propres propres;
    BlocsH264 blocs = propres.Vue();
    const std::size_t virgule = c.parametresSdp.find(',');
    std::string texteSps = c.parametresSdp.substr(0, virgule);
    std::string textePps = c.parametresSdp.substr(virgule + 1);
    StockeSps(blocs.sps, reinterpret_cast<const uint8_t*>(texteSps.data()), Decode64(texteSps.data()));
    StockePps(blocs.pps, reinterpret_cast<const uint8_t*>(textePps.data()), Decode64(textePps.data()));
    Octets sortie(c.entrelacee.size() * 2);
    SortieLecture s(sortie.data(), int32_t(sortie.size()));
    EtatH264 etat;
    ContexteH264 contexte{lecteur, false, blocs, etat};
    for (const Octets& p : c.paquets) {
        EnteteRtp e;
        if (lecteur == LecteurRtp::Udp && long(p.size()) < MinH264Udp)
            continue;
        if (LitEnteteRtp(p.data(), int32_t(p.size()), e))
            DepaquetiseH264(contexte, p.data() + e.debutCharge, e.LongueurCharge(), e, s);
    }
    sortie.resize(std::size_t(s.Longueur()));
    return sortie;
}

int32_t BaseRtpLibre()
{
    zr8::UdpSocket s;
    s.open();
    s.bind("127.0.0.1", 0);
    return int32_t(s.localPort()) - 1;
}

void Mesure(const CaptureBench& c, const zr8::test::TempFolder& dossier, const std::filesystem::path& sonde,
            bool udp, double vitesse)
{
    const Octets attendu = SortieAttendue(c, udp ? LecteurRtp::Udp : LecteurRtp::Entrelace);
    const std::filesystem::path recu = dossier / "recu.h264";
    CameraSynthetique camera(c, vitesse);
    const double secondes = DureeFluxS / vitesse + MargeSondeS;
    const double avant = ProcesseurEnfants();
    zr8::ChildProgram probe(sonde, {(dossier / "DEVICES").string(), udp ? "udp" : "tcp", "127.0.0.1", "80",
                                    std::to_string(camera.Port()), "admin", "secret", "h264", std::to_string(secondes),
                                    "--output", recu.string(), "--rtp-base", std::to_string(BaseRtpLibre()),
                                    "--period", std::to_string(PeriodeVidageMs)});
    while (probe.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double processeur = ProcesseurEnfants() - avant;
    const std::string octets = std::filesystem::exists(recu) ? zr8::test::readFile(recu) : std::string();
    const bool complet = octets.size() == attendu.size() && std::equal(attendu.begin(), attendu.end(), octets.begin(),
                                                                      [](uint8_t a, char b) { return a == uint8_t(b); });
    const double mbits = double(c.entrelacee.size()) * 8 / 1e6 / DureeFluxS * vitesse;
    std::printf("%-12s %5.1f Mbit/s: %lld packets sent (last %lld ms late), %zu of %zu bytes received, %s; "
                "receiver %.3f s of processor for %.1f s of stream (%.1f %%)\n",
                udp ? "UDP" : "interleaved", mbits, static_cast<long long>(camera.PaquetsEnvoyes()),
                static_cast<long long>(camera.RetardFinalMs()), octets.size(), attendu.size(),
                complet ? "no loss" : "LOSS", processeur, DureeFluxS / vitesse,
                100 * processeur / (DureeFluxS / vitesse));
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<double> vitesses;
    for (int i = 1; i < argc; ++i)
        vitesses.push_back(std::atof(argv[i]));
    if (vitesses.empty())
        vitesses.push_back(1);
    const auto sonde = zr8::findProgram("camera_probe");
    if (!sonde) {
        std::fprintf(stderr, "camera_probe is not built beside this program\n");
        return 1;
    }
    const CaptureBench& capture = Capture();
    zr8::test::TempFolder dossier;
    const std::filesystem::path devices = dossier / "DEVICES";
    std::filesystem::create_directories(devices);
    const std::string commun = "#H264:H264_DAHUA\r\n#CMD_RTSP/bench\r\n#CMD_TRACK/stream=0\r\n#CHANNEL_H264:1\r\n";
    zr8::test::writeFile(devices / "modeles.lst", "tcp;tcp.txt\r\nudp;udp.txt\r\n");
    zr8::test::writeFile(devices / "tcp.txt", "Interleaved\r\n" + commun);
    zr8::test::writeFile(devices / "udp.txt", "UDP\r\n" + commun + "#TRANSP_RTSP_UDP\r\n");
    for (const double vitesse : vitesses) {
        if (vitesse <= 0)
            continue;
        Mesure(capture, dossier, *sonde, false, vitesse);
        Mesure(capture, dossier, *sonde, true, vitesse);
    }
    return 0;
}
