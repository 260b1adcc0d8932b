// Fetches a 30 MB minute from the recorder stand-in on loopback, in turn through the viewer's
// TransfertMagneto and through a plain loop that reads the same kind of connection into a file
// (reads of 5,000 bytes like the client, then of 64 KiB). Prints the median time of each and
// the ratios client / plain loop.
// Usage: bench_transfert_magneto [rounds, default 15]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/tcp_io.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/mesure_bench.h"
#include "support/temp_folder.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

namespace fs = std::filesystem;

namespace {

// 31,457,280 bytes; a transfer counts as complete only at exactly this size.
constexpr std::size_t TailleMinute = 30 * 1024 * 1024;
const std::string Chemin = "c:\\rec\\cam1\\14-12-2026\\10\\14-12-2026-10-05.264";

// The plain loop: connect, ask, read everything into a file until the recorder closes.
std::size_t BoucleSimple(uint16_t port, const fs::path& sortie, std::size_t lecture)
{
    zr8::TcpClient socket;
    // The same path and kind of recording as the client asks for, from offset 0, so both fetch the
    // same bytes.
    const std::string requete = RequeteTransfert(TransfertVideo, Chemin, 0, {}, {});
    if (!socket.connect("127.0.0.1", port, 2000) || !zr8::sendAll(socket, requete.data(), requete.size(), 2000))
        return 0;
    // Truncated on opening, because each round writes to the same file again.
    const int fd = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char> tampon(lecture);
    std::size_t total = 0;
    // A time-out, the recorder closing, a read error and a short write all end the loop alike. The
    // returned total is what tells a complete transfer from a broken one.
    while (zr8::waitReadable(socket, 10000) > 0) {
        const long n = zr8::receiveSome(socket, tampon.data(), tampon.size());
        if (n <= 0 || ::write(fd, tampon.data(), std::size_t(n)) != n)
            break;
        total += std::size_t(n);
    }
    ::close(fd);
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to one round, so the medians always have
    // a value.
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    zr8::test::TempFolder dossier;
    // Points the runtime folder into the temporary one before the server starts.
    zr8::test::ScopedEnv execution("ZR8_RUNTIME_DIR", (dossier / "run").string());
    std::string minute(TailleMinute, '\0');
    // A fixed seed gives the same content in each run.
    std::mt19937 hasard(7);
    for (char& c : minute)
        c = char(hasard());
    // The recorder path c:\rec\cam1 maps to drives/c/rec/cam1 under the server's disk root, so
    // this file is the one that the requested path names.
    const fs::path fichier = dossier / "drives/c/rec/cam1/14-12-2026/10/14-12-2026-10-05.264";
    fs::create_directories(fichier.parent_path());
    zr8::test::writeFile(fichier, minute);

    JournalEnregistreur journal(dossier / "recorder.log");
    CameraServie camera;
    camera.libelle = "CAM1";
    camera.stockage = "c:\\rec\\cam1";
    ParametresServeur p;
    p.disques = dossier / "drives";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    if (!serveur.Demarre())
        return 1;

    std::vector<double> client, simple, simpleGrand;
    // The three transfers alternate within a round, so a slow spell of the machine tends to touch
    // all of them rather than one.
    for (int i = 0; i < tours; ++i) {
        double t = zr8::test::secondesMaintenant();
        // A new target for each round, built inside the timed stretch; it hides the outer variable
        // of the same name.
        FichierTransfert fichier;
        const int r = TransfertMagneto({Chemin, TransfertVideo, 0, "127.0.0.1", serveur.Port(), 0, {}, {}}, fichier);
        // The time is taken before the size check, which is thus not measured.
        client.push_back(zr8::test::secondesMaintenant() - t);
        if (r != 0 || fs::file_size(fichier.Chemin()) != TailleMinute)
            return std::fprintf(stderr, "the client's transfer failed\n"), 1;
        t = zr8::test::secondesMaintenant();
        if (BoucleSimple(serveur.Port(), dossier / "simple.bin", 5000) != TailleMinute)
            return std::fprintf(stderr, "the plain loop's transfer failed\n"), 1;
        simple.push_back(zr8::test::secondesMaintenant() - t);
        t = zr8::test::secondesMaintenant();
        // The same loop with larger reads shows how much of the time depends on the read size.
        BoucleSimple(serveur.Port(), dossier / "simple.bin", 65536);
        simpleGrand.push_back(zr8::test::secondesMaintenant() - t);
    }
    const double c = zr8::test::mediane(client), s = zr8::test::mediane(simple), g = zr8::test::mediane(simpleGrand);
    // Decimal megabytes, 31.46 for the 30 MiB file: a median of 30 ms prints about 1049 MB/s.
    const double mo = double(TailleMinute) / 1e6;
    std::printf("30 MiB minute, median of %d rounds\n", tours);
    std::printf("TransfertMagneto        %7.1f ms  %7.0f MB/s\n", c * 1e3, mo / c);
    // The ratio divides times, so above 1 the client is slower than the plain loop.
    std::printf("plain loop, 5000 B reads %7.1f ms  %7.0f MB/s  ratio client/plain %.2f\n", s * 1e3, mo / s, c / s);
    std::printf("plain loop, 64 KiB reads %7.1f ms  %7.0f MB/s  ratio client/plain %.2f\n", g * 1e3, mo / g, c / g);
    return 0;
}
