/*
 * Turns an encoded H.264 file into what a camera would send. The stream is split at its start
 * codes, the units become RTP packets, and these are framed for the RTSP connection; the parameter
 * sets are taken from the same units. Apart from the encoding, each step is a pure function of its
 * input, so one stream always gives the same bytes.
 */
#include "flux_h264.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "libs/camera/protocoles/base64.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"

namespace zr8::bench {

namespace {

constexpr uint8_t TypeFuA = 28;
constexpr uint8_t TypeSps = 7;
constexpr uint8_t TypePps = 8;

std::optional<Octets> LitFichier(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    if (!f)
        return std::nullopt;
    Octets octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // An empty file counts as a failure, just like one that cannot be opened.
    return octets.empty() ? std::nullopt : std::optional<Octets>(std::move(octets));
}

Octets EnteteRtp(uint16_t sequence, uint32_t horodatage, bool marqueur)
{
    // 0x80 is version 2 without padding, extension or extra sources. The marker is the top bit
    // beside the payload type, so a marked packet has 0xE0 there. Wider fields go high byte first.
    return {0x80, static_cast<uint8_t>((marqueur ? 0x80 : 0) | 96), static_cast<uint8_t>(sequence >> 8),
            static_cast<uint8_t>(sequence), static_cast<uint8_t>(horodatage >> 24), static_cast<uint8_t>(horodatage >> 16),
            static_cast<uint8_t>(horodatage >> 8), static_cast<uint8_t>(horodatage), 0x12, 0x34, 0x56, 0x78};
}

bool EstTranche(const Octets& nal)
{
    // The low five bits hold the unit type: 1 is a slice of an ordinary picture, 5 of a key
    // picture. The unit must not be empty.
    const int type = nal[0] & 0x1F;
    return type == 1 || type == 5;
}

} // namespace

std::optional<Octets> FluxH264(const std::filesystem::path& fichier, int secondes, int debitKbits)
{
    const std::string debit = std::to_string(debitKbits) + "k";
    // Two benchmarks may fill the cache at once.
    if (!codec_test::FfmpegUneFois({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25,noise=alls=12:allf=t", "-t",
                                    std::to_string(secondes), "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0",
                                    "-g", "25", "-b:v", debit, "-maxrate", debit, "-bufsize", debit, "-x264-params",
                                    "sliced-threads=0:slices=1", "-pix_fmt", "yuv420p", "-f", "h264", fichier.string()},
                                   fichier))
        return std::nullopt;
    return LitFichier(fichier);
}

std::vector<Octets> UnitesNal(const Octets& d)
{
    std::vector<Octets> nals;
    // npos means that no start code has been met yet; bytes before the first one are dropped.
    std::size_t debut = std::string::npos;
    for (std::size_t i = 0; i + 3 <= d.size();) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            if (debut != std::string::npos) {
                std::size_t fin = i;
                while (fin > debut && d[fin - 1] == 0)
                    --fin; // the zero of a four-byte start code belongs to the next one
                nals.emplace_back(d.begin() + long(debut), d.begin() + long(fin));
            }
            i += 3;
            debut = i;
        } else {
            ++i;
        }
    }
    // The last unit has no start code behind it and runs to the end of the data.
    if (debut != std::string::npos && debut < d.size())
        nals.emplace_back(d.begin() + long(debut), d.end());
    return nals;
}

std::vector<Octets> PaquetiseRtp(const std::vector<Octets>& nals, int mtu)
{
    std::vector<Octets> paquets;
    uint16_t sequence = 4000;
    uint32_t horodatage = 90000;
    // Room left after the 12-byte RTP header: 1388 bytes for an MTU of 1400.
    const std::size_t charge = static_cast<std::size_t>(mtu) - 12;
    for (const Octets& nal : nals) {
        if (nal.empty())
            continue;
        const bool tranche = EstTranche(nal);
        if (nal.size() <= charge) {
            Octets p = EnteteRtp(sequence++, horodatage, tranche);
            p.insert(p.end(), nal.begin(), nal.end());
            paquets.push_back(std::move(p));
        } else {
            // Keeps the top three bits of the unit's header and replaces its type with 28: 0x65
            // becomes 0x7C.
            const uint8_t indicateur = static_cast<uint8_t>((nal[0] & 0xE0) | TypeFuA);
            // Starts at 1 because the unit's own header byte is not sent; the receiver rebuilds it
            // from the two bytes put before each fragment.
            for (std::size_t i = 1; i < nal.size();) {
                // Those two bytes leave 1386 for data, so a 3000-byte unit travels as 1386, 1386
                // and 227. A unit that reaches this branch always needs at least two fragments, so
                // no packet is both first and last.
                const std::size_t n = std::min(charge - 2, nal.size() - i);
                const bool premier = i == 1;
                const bool dernier = i + n == nal.size();
                Octets p = EnteteRtp(sequence++, horodatage, tranche && dernier);
                p.push_back(indicateur);
                // Start flag, end flag and original type: for 0x65 the first fragment has 0x85,
                // the middle ones 0x05 and the last 0x45.
                p.push_back(static_cast<uint8_t>((premier ? 0x80 : 0) | (dernier ? 0x40 : 0) | (nal[0] & 0x1F)));
                p.insert(p.end(), nal.begin() + long(i), nal.begin() + long(i + n));
                paquets.push_back(std::move(p));
                i += n;
            }
        }
        // 90000 / 25 = 3600 ticks per picture. Advancing after each slice relies on one slice per
        // picture, and gives parameter sets the timestamp of the slice they precede.
        if (tranche)
            horodatage += 3600;
    }
    return paquets;
}

Octets EntrelaceCapture(const std::vector<Octets>& paquets, int periodeRtcp)
{
    // A 28-byte sender report; its length field counts 32-bit words minus one, 28 / 4 - 1 = 6.
    static const Octets rapport = {0x80, 200, 0, 6, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 1, 0, 0, 0, 2,
                                   0, 1, 0x5F, 0x90, 0, 0, 0, 10, 0, 0, 0x30, 0x39};
    Octets capture;
    const auto ajoute = [&](uint8_t canal, const Octets& p) {
        capture.insert(capture.end(), {'$', canal, static_cast<uint8_t>(p.size() >> 8), static_cast<uint8_t>(p.size())});
        capture.insert(capture.end(), p.begin(), p.end());
    };
    for (std::size_t i = 0; i < paquets.size(); ++i) {
        ajoute(0, paquets[i]);
        // A period of zero or less adds no reports; with 100, the first one follows packet index
        // 99.
        if (periodeRtcp > 0 && (i + 1) % std::size_t(periodeRtcp) == 0)
            ajoute(1, rapport);
    }
    return capture;
}

std::string ParametresSdp(const std::vector<Octets>& nals)
{
    std::string sps;
    std::string pps;
    for (const Octets& nal : nals) {
        // Only the first unit of each type is kept, and the SPS is written first whatever their
        // order in the stream.
        const int type = nal[0] & 0x1F;
        if (type == TypeSps && sps.empty())
            sps = Encode64(nal.data(), int(nal.size()));
        if (type == TypePps && pps.empty())
            pps = Encode64(nal.data(), int(nal.size()));
    }
    return sps + "," + pps;
}

} // namespace zr8::bench
