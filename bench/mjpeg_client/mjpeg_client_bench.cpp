// Reads ffmpeg's HTTP MJPEG stream (640x480 test pattern, produced as fast as ffmpeg encodes)
// for a few seconds, first with the camera client (its bytes handed to the camera buffer, which
// a fan-out stand-in empties every 120 ms), then with curl writing to /dev/null. Prints the
// bytes and pictures per second of each reader, the processor time each spent, and the ratios.
// Usage: bench_mjpeg_client [seconds per reader, default 5]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/acquisition/objet_http.h"
#include "tests/support/http/serveur_local.h"
#include "platform/process.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "zozivezo/acquisition/verrou_camera.h"

// Measures two readers one after the other, each against its own ffmpeg server on a free local
// port, so that neither slows the other. A Serveur lives as long as the measuring function that
// made it. The camera client runs as a thread of this process and curl as a child process, so
// their processor times come from different system calls, but both end up in a Mesure. The client
// must go first, because its average bytes per picture are used to turn curl's byte count into
// pictures.
extern char** environ;

using namespace std::chrono_literals;

namespace {

constexpr int64_t PeriodeDistributionMs = 120;

// ffmpeg serving one reader; stopped at the end of the scope.
class Serveur {
public:
    explicit Serveur(const std::filesystem::path& ffmpeg)
        : port_(zr8::test::PortLibre()),
          programme_(ffmpeg, zr8::test::ArgumentsFfmpegMjpeg("640x480", 25, false, Url()))
    {
    }
    bool Pret() const { return zr8::test::AttendEcoute(port_); }
    uint16_t Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/video.mjpg"; }

private:
    // Must stay declared before programme_: members are built in this order, and programme_'s
    // arguments call Url(), which reads port_.
    uint16_t port_;
    zr8::test::Programme programme_;
};

struct Mesure {
    double octets = 0;
    double images = 0;
    double secondes = 0;
    double processeur = 0; // user + system seconds of the reader
};

// Joins the two parts of a timeval: 2 s and 500000 us give 2.5.
double Secondes(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Three threads take part: this one keeps the time, lecteur runs the client and distribution
// empties the buffer. A server that does not come up gives an all-zero Mesure, which main reports
// as a failure.
Mesure MesureClient(const std::filesystem::path& ffmpeg, int secondes)
{
    Serveur serveur(ffmpeg);
    if (!serveur.Pret())
        return {};
    zr8::test::DossierHttp dossier;
    zr8::test::CameraHttp camera;
    camera.port = serveur.Port();
    auto o = dossier.Objet(camera);
    o->CheminCgiMjpeg = "/video.mjpg";
    std::atomic<bool> fin{false};
    std::atomic<int64_t> octets{0};
    std::thread distribution([&] {
        while (!fin) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PeriodeDistributionMs));
            VerrouCamera verrou(o->IndexCamera);
            // Reads the count and sets it to zero in one step, so each byte is added to the total
            // once and the client finds room again.
            octets += o->LongueurEntree.exchange(0);
        }
    });
    Mesure m;
    const auto debut = std::chrono::steady_clock::now();
    std::thread lecteur([&] {
        // RUSAGE_THREAD covers the calling thread alone, so both readings are taken inside
        // lecteur; the emptying thread's time stays out of the result.
        rusage avant{}, apres{};
        ::getrusage(RUSAGE_THREAD, &avant);
        o->HeureDerniereDonnee = HeureSecondes();
        ClientHttp(*o, CycleCamera{"admin:secret"});
        ::getrusage(RUSAGE_THREAD, &apres);
        m.processeur = Secondes(apres.ru_utime) - Secondes(avant.ru_utime) + Secondes(apres.ru_stime) -
                       Secondes(avant.ru_stime);
    });
    std::this_thread::sleep_for(std::chrono::seconds(secondes));
    m.images = o->NombreImages;
    o->Terminate();
    lecteur.join();
    m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    // Set only after lecteur has ended, so the buffer is still being emptied while the client
    // stops. The wait for distribution, up to one period, falls after the elapsed time was taken.
    fin = true;
    distribution.join();
    // Adds what arrived since the last emptying. Both threads have been joined, so neither count
    // can still move.
    m.octets = double(octets + o->LongueurEntree);
    return m;
}

Mesure MesureCurl(const std::filesystem::path& ffmpeg, int secondes, double octetsParImage)
{
    Serveur serveur(ffmpeg);
    const auto curl = zr8::findProgram("curl");
    if (!serveur.Pret() || !curl)
        return {};
    const std::string sortie = std::filesystem::temp_directory_path() / ("bench_curl_" + std::to_string(::getpid()));
    const std::string duree = std::to_string(secondes);
    const std::string chemin = curl->string();
    const std::string url = serveur.Url();
    // The stream has no end of its own, so --max-time stops curl. The body goes to /dev/null, and
    // -w then prints the number of bytes received on standard output.
    const char* argv[] = {chemin.c_str(), "-s", "-o", "/dev/null", "--max-time", duree.c_str(),
                          "-w", "%{size_download}", url.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output, which carries only the -w figure, to a temporary file;
    // the process number in its name keeps two runs apart.
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const auto debut = std::chrono::steady_clock::now();
    const int erreur = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return {};
    int statut = 0;
    // wait4 fills in the usage of this one child, so ffmpeg's time is not mixed in. The exit
    // status is not used, since curl counts reaching --max-time as an error.
    rusage usage{};
    ::wait4(pid, &statut, 0, &usage);
    Mesure m;
    m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    m.processeur = Secondes(usage.ru_utime) + Secondes(usage.ru_stime);
    // If no number can be read, octets stays 0 and main reports the failure.
    std::ifstream(sortie) >> m.octets;
    std::filesystem::remove(sortie);
    // An estimate, since curl does not split pictures: at 100000 bytes a picture, 20 MB count as
    // 200.
    m.images = octetsParImage > 0 ? m.octets / octetsParImage : 0;
    return m;
}

void Affiche(const char* nom, const Mesure& m)
{
    // A MB is 1e6 bytes here. For example, 500 MB in 5 s with 1 s of processor time print as 100
    // MB/s, 20 % of one core and 2 ms per MB.
    std::printf("%-28s %8.1f MB/s %8.1f pictures/s  processor %6.3f s (%5.1f %% of one core, %7.3f ms per MB)\n", nom,
                m.octets / m.secondes / 1e6, m.images / m.secondes, m.processeur, 100 * m.processeur / m.secondes,
                1000 * m.processeur / (m.octets / 1e6));
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0 from atoi and is raised to 1, so the readers run for at
    // least one second.
    const int secondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    if (!ffmpeg) {
        std::fprintf(stderr, "ffmpeg not found\n");
        return 1;
    }
    const Mesure client = MesureClient(*ffmpeg, secondes);
    const Mesure curl = MesureCurl(*ffmpeg, secondes, client.images > 0 ? client.octets / client.images : 0);
    // Also keeps a zero byte count out of the divisions below.
    if (client.octets <= 0 || curl.octets <= 0) {
        std::fprintf(stderr, "a reader got nothing\n");
        return 1;
    }
    Affiche("camera client (MJPEG CGI)", client);
    Affiche("curl to /dev/null", curl);
    std::printf("client / curl: throughput %.2f, processor per MB %.2f\n",
                (client.octets / client.secondes) / (curl.octets / curl.secondes),
                (client.processeur / client.octets) / (curl.processeur / curl.octets));
    return 0;
}
