// Sends a burst of 10,000 "MVT;<n>;" datagrams to the dispatcher port and counts what arrives:
// 1. through the real zr8_dis, as QuelvoZr8WM_DISPATCH_AL messages on a bus listener;
// 2. on a bare recvfrom loop bound to the same port with the dispatcher's buffer
//    (net.core.rmem_max); once also with the default buffer, to show what that one loses.
// The two alternate for several rounds (first argument, default 5), so that the load of a shared
// machine weighs on both alike. Prints counts, times and rates of every round, and the median of
// the ratios of the dispatcher's rate to the bare loop's.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <algorithm>
#include <thread>

#include "dispatcher/ecoute_udp.h"
#include "tests/support/dispatcher/fichiers_parametres.h"
#include "platform/bus/bus.h"
#include "platform/folders.h"
#include "platform/udp_socket.h"
#include "libs/messages/messages_enregistres.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int NombreDatagrammes = 10000;
constexpr int SilenceFinalMs = 1000; // the burst is over once nothing arrived for this long

int64_t MaintenantUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Resultat {
    int recus = 0;
    int64_t dureeUs = 0; // from the first datagram sent to the last one received
};

void Affiche(const char* nom, const Resultat& r)
{
    double debit = r.dureeUs > 0 ? r.recus * 1e6 / static_cast<double>(r.dureeUs) : 0;
    std::printf("%-40s %6d / %d received in %8.1f ms: %9.0f per second\n", nom, r.recus, NombreDatagrammes,
                r.dureeUs / 1000.0, debit);
}

double Debit(const Resultat& r)
{
    return r.dureeUs > 0 ? r.recus / static_cast<double>(r.dureeUs) : 0;
}

void EnvoieRafale(uint16_t port)
{
    zr8::UdpSocket envoi;
    envoi.open();
    envoi.bind("127.0.0.1", 0);
    for (int i = 0; i < NombreDatagrammes; ++i) {
        std::string datagramme = "MVT;" + std::to_string(i % 120 + 1) + ";";
        envoi.sendTo("127.0.0.1", port, datagramme.data(), datagramme.size());
    }
}

// Counts what a reader gets until it has been quiet for SilenceFinalMs.
template <class Lecture> Resultat Mesure(uint16_t port, Lecture lit)
{
    Resultat resultat;
    std::atomic<int64_t> debut{0};
    std::thread envoi([&] {
        debut = MaintenantUs();
        EnvoieRafale(port);
    });
    int64_t dernier = 0;
    while (lit(SilenceFinalMs)) {
        ++resultat.recus;
        dernier = MaintenantUs();
    }
    envoi.join();
    resultat.dureeUs = resultat.recus > 0 ? dernier - debut : 0;
    return resultat;
}

Resultat BoucleRecvfrom(uint16_t port, bool grandTampon)
{
    zr8::UdpSocket socket;
    socket.open();
    if (grandTampon) {
        int taille = TailleMaxTamponReception();
        ::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
    }
    if (!socket.bind("0.0.0.0", port)) {
        std::fprintf(stderr, "port %u busy\n", port);
        return {};
    }
    char tampon[5000];
    return Mesure(port, [&](int delaiMs) { return socket.receive(tampon, sizeof tampon, delaiMs) > 0; });
}

pid_t LanceDispatcheur(const fs::path& programme)
{
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>(programme.c_str()), nullptr};
    if (posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

std::size_t NombreTerminaux(const fs::path& dossier)
{
    std::size_t nombre = 0;
    for (const auto& entree : fs::directory_iterator(dossier))
        nombre += entree.path().filename().string().front() != '.';
    return nombre;
}

// Each run has a runtime folder of its own: a stopped dispatcher leaves its endpoint behind.
Resultat ParLeDispatcheur(const fs::path& execution, uint16_t port)
{
    setenv("ZR8_RUNTIME_DIR", execution.c_str(), 1);
    zr8::ensurePrivateFolder(execution);
    zr8::bus::Options options;
    options.folder = execution / "bus";
    zr8::bus::Bus bus(TableSecoursBus(CopieTableMessages::Visualisateur), options);
    IdsMessages ids = EnregistreMessages(bus);
    bus.openEndpoint();
    pid_t pid = LanceDispatcheur(fs::read_symlink("/proc/self/exe").parent_path() / "zr8_dis");
    for (int attente = 0; NombreTerminaux(options.folder) < 2 && attente < 1000; ++attente)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    Resultat resultat = Mesure(port, [&](int delaiMs) {
        for (;;) {
            while (auto message = bus.take())
                if (message->id == ids[MessageZr8::DISPATCH_AL])
                    return true;
            pollfd attente{bus.notifyFd(), POLLIN, 0};
            if (::poll(&attente, 1, delaiMs) <= 0)
                return false;
        }
    });
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    return resultat;
}

double Mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char modele[] = "/tmp/zr8-bench-XXXXXX";
    fs::path racine = ::mkdtemp(modele);
    zr8::UdpSocket sonde;
    sonde.open();
    sonde.bind("0.0.0.0", 0);
    uint16_t port = sonde.localPort();
    sonde.close();

    zr8::test::DossierParametres parametres;
    parametres.enregistreurs = {zr8::test::RecordEnregistreur(port, {})};
    parametres.Ecrit(racine / "DONNEES");
    setenv("ZR8_ROOT", racine.c_str(), 1);

    Affiche("bare recvfrom loop, default buffer", BoucleRecvfrom(port, false));
    std::vector<double> ratios;
    int moinsRecus = NombreDatagrammes;
    for (int tour = 0; tour < tours; ++tour) {
        Resultat dispatcheur = ParLeDispatcheur(racine / ("run" + std::to_string(tour)), port);
        Resultat bare = BoucleRecvfrom(port, true);
        Affiche("zr8_dis to a bus listener", dispatcheur);
        Affiche("bare recvfrom loop, rmem_max buffer", bare);
        ratios.push_back(Debit(dispatcheur) / Debit(bare));
        moinsRecus = std::min(moinsRecus, dispatcheur.recus);
        std::printf("round %d: rate ratio zr8_dis / bare (rmem_max buffer): %.3f\n", tour + 1, ratios.back());
    }
    std::printf("zr8_dis delivered at least %d / %d in every round\n", moinsRecus, NombreDatagrammes);
    std::printf("median rate ratio zr8_dis / bare (rmem_max buffer) over %d rounds: %.3f\n", tours, Mediane(ratios));
    fs::remove_all(racine);
    return 0;
}
