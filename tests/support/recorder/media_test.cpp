/*
 * Makes short media files with ffmpeg, reads them back with ffprobe, and gives tests a small TCP
 * client. Connecte comes first; Recoit then gathers bytes in recu across calls, whereas LitUneFois
 * hands its bytes to the caller without adding them there.
 */
#include "media_test.h"

#include <sys/socket.h>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "platform/process.h"
#include "platform/tcp_io.h"
#include "tests/support/process/child_process.h"
#include "tests/support/attente.h"

namespace fs = std::filesystem;

namespace recorder_test {

bool FaitMedia(const fs::path& dossier, const std::string& libelle, const std::string& extension, int largeur,
               int hauteur)
{
    fs::create_directories(dossier);
    const fs::path sortie = dossier / (libelle + extension);
    if (extension == ".264")
        return codec_test::EncodeMire(sortie, largeur, hauteur, 50, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264");
    if (extension == ".m4v")
        return codec_test::EncodeMire(sortie, largeur, hauteur, 50, {"-c:v", "mpeg4", "-bf", "0", "-g", "25"}, "m4v");
    // Any extension other than the two above ends up here as MJPEG; yuvj420p is the full-range
    // format JPEG pictures use.
    return codec_test::EncodeMire(sortie, largeur, hauteur, 50, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}, "mjpeg");
}

bool FaitSon(const fs::path& dossier, const std::string& libelle)
{
    // One channel at 8000 samples a second, one byte per µ-law sample, for 2 s: 16000 bytes with
    // no header.
    return codec_test::Ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=2", "-ac", "1",
                               "-f", "mulaw", (dossier / (libelle + ".ulaw")).string()});
}

std::string Sonde(const fs::path& fichier, const std::string& format)
{
    const auto ffprobe = zr8::findProgram("ffprobe");
    if (!ffprobe)
        return {};
    // The format is forced because raw streams have no container to describe them. Counting frames
    // makes ffprobe read the whole stream, so a default FaitMedia file should give "160,96,50".
    zr8::test::ChildProcess sonde(ffprobe->string(),
                                  {"-v", "error", "-f", format, "-count_frames", "-select_streams", "v:0",
                                   "-show_entries", "stream=width,height,nb_read_frames", "-of", "csv=p=0",
                                   fichier.string()});
    return sonde.readLine(20000).value_or("");
}

bool Client::Connecte(uint16_t port, const std::string& texte, int tamponReception)
{
    if (!socket.connect("127.0.0.1", port, 2000))
        return false;
    // The buffer is limited before the request goes out, so that the whole reply meets the limit.
    if (tamponReception > 0)
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUF, &tamponReception, sizeof tamponReception);
    return zr8::sendAll(socket, texte.data(), texte.size(), 2000);
}

std::optional<std::string> Client::LitUneFois(int ms)
{
    // Timeout, error and a closed connection all give nullopt.
    if (zr8::waitReadable(socket, ms) != 1)
        return std::nullopt;
    char morceau[65536];
    const long n = zr8::receiveSome(socket, morceau, sizeof morceau);
    if (n <= 0)
        return std::nullopt;
    return std::string(morceau, std::size_t(n));
}

bool Client::Recoit(int ms, std::size_t assez)
{
    bool ouvert = true;
    // Each pass takes at most one 64 KiB piece without waiting, so recu can end above assez. The
    // target counts bytes kept from earlier calls too, and a timeout still returns true while the
    // connection is open.
    zr8::test::waitUntil(
        [&] {
            const int pret = zr8::waitReadable(socket, 0);
            if (pret < 0)
                ouvert = false;
            if (pret == 1) {
                char morceau[65536];
                const long n = zr8::receiveSome(socket, morceau, sizeof morceau);
                if (n <= 0)
                    ouvert = false;
                else
                    recu.append(morceau, std::size_t(n));
            }
            return !ouvert || recu.size() >= assez;
        },
        ms);
    return ouvert;
}

} // namespace recorder_test
