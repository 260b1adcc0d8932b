// libFuzzer target over the interleaved reader, the packets after PLAY, the realignment, and
// the H.264 and RTP/JPEG depacketisers behind the reader. The input's first bytes choose the
// camera's kind; the rest is cut into reads that go through the reader as the RTSP session
// hands them over.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libs/camera/rtsp/consommation_entrelacee.h"

namespace {

// The reception buffer holds 65536 bytes. Bytes a read leaves unconsumed stay in it and the next
// read is appended behind them.
constexpr int32_t CapaciteReception = 1 << 16;
constexpr int32_t TailleLecture = 1500;
constexpr int32_t CapaciteSortie = 8192;

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

// One simulated connection, new for each input. The rules, states, cached parameter sets and held
// bytes last from one Lit call to the next, so a packet cut by a read boundary is completed by a
// later read.
struct Lecteur {
    ReglesEntrelacees regles;
    EtatEntrelace etat;
    EtatH264 h264;
    BlocsH264Propres blocs;
    std::vector<uint8_t> reception = std::vector<uint8_t>(CapaciteReception);
    int32_t tenus = 0;
    bool premiereLecture = true;
    std::vector<uint8_t> sortieOctets = std::vector<uint8_t>(CapaciteSortie);
    SortieLecture sortie{sortieOctets.data(), CapaciteSortie};
    DepaqueteurJpeg jpeg{[](const uint8_t* image, std::size_t n) { Verifie(image != nullptr && n >= 4); }};

    void Lit(const uint8_t* d, int32_t n, bool rtsp2402)
    {
        // 65536 - 1500 = 64036: with that many bytes held the read is skipped, and its bytes are
        // lost because the caller moves on regardless.
        if (tenus >= CapaciteReception - TailleLecture)
            return; // as the session: no read without room for a whole one
        // The caller cuts reads of up to 1600 bytes, so as many as 100 bytes at the end of one
        // never reach the buffer.
        n = n < TailleLecture ? n : TailleLecture;
        std::memcpy(reception.data() + tenus, d, static_cast<std::size_t>(n));
        // The realignment returns the count that is really added, so the bounds are checked on the
        // new total and not on the size passed in.
        n = RealigneEntrelace(reception.data(), tenus, n, rtsp2402, regles.rtsp2400, premiereLecture);
        tenus += n;
        Verifie(tenus >= 0 && tenus < CapaciteReception);
        sortie.Vide();
        LecteurEntrelace l{regles, etat, h264, blocs.Vue(), sortie, [] { return false; },
                           regles.jpeg ? &jpeg : nullptr};
        const IssueEntrelacee issue = ConsommeEntrelace(l, reception.data(), tenus);
        Verifie(issue.reste >= 0 && issue.reste <= tenus);
        Verifie(sortie.Longueur() >= 0 && sortie.Longueur() <= CapaciteSortie);
        Verifie(blocs.Vue().sps.Longueur() <= 256 && blocs.Vue().pps.Longueur() <= 256);
        // The next read is appended at this offset, so the leftover has to stand at the front of
        // the buffer.
        tenus = issue.reste;
    }
};

// Takes the whole input as one packet, first behind its RTP header if one can be read, then from
// byte 0 with the same header values. The parameter sets cached by one reader remain for the next,
// while the fragment state starts anew.
void DepaqueteSeul(const uint8_t* d, int32_t n)
{
    BlocsH264Propres blocs;
    std::vector<uint8_t> octets(512);
    for (const LecteurRtp lecteur : {LecteurRtp::Entrelace, LecteurRtp::Udp, LecteurRtp::Evenement}) {
        EtatH264 etat;
        ContexteH264 c{lecteur, true, blocs.Vue(), etat};
        SortieLecture sortie(octets.data(), int32_t(octets.size()));
        EnteteRtp entete;
        if (LitEnteteRtp(d, n, entete)) {
            Verifie(entete.debutCharge <= entete.finCharge && entete.finCharge <= n);
            DepaquetiseH264(c, d + entete.debutCharge, entete.LongueurCharge(), entete, sortie);
        }
        DepaquetiseH264(c, d, n, entete, sortie);
        Verifie(sortie.Longueur() <= int32_t(octets.size()));
    }
}

// Runs the bytes through the step after PLAY, on a copy of exactly their size. Each piece handed
// over must be non-empty and lie inside that copy, and the pieces together may not exceed n.
void ApresPlay(const uint8_t* d, int32_t n, const ReglesEntrelacees& regles)
{
    const std::vector<uint8_t> copie(d, d + n);
    EtatEntrelace etat;
    int32_t suite = 0;
    int64_t remis = 0;
    ConsommeApresPlay(copie.data(), n, regles, etat, [] { return false; },
                      [&](const uint8_t* p, int32_t u) {
                          Verifie(p >= copie.data() && u > 0 && p + u <= copie.data() + n);
                          remis += u;
                      },
                      suite);
    Verifie(suite >= 0 && suite <= n && remis <= n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Two bytes hold the choices, so a third is needed to have anything to read.
    if (size < 3)
        return 0;
    const uint8_t choix = data[0];
    Lecteur l;
    l.regles.h264Dahua = (choix & 0x01) != 0;
    l.regles.ivs = (choix & 0x02) != 0;
    l.regles.eneoMpeg4 = (choix & 0x04) != 0;
    l.regles.tousCanaux = (choix & 0x08) != 0;
    l.regles.rtsp2400 = (choix & 0x10) != 0;
    // The 0x04 bit also decides the size here: 0x24 gives 36, 0x20 alone gives 8.
    l.regles.supplementEntete = (choix & 0x20) != 0 ? (l.regles.eneoMpeg4 ? 36 : 8) : 0;
    // The two top bits are read together, so these modes exclude each other: 0xC0 is
    // thermovisionTcp, 0x80 is jpeg, 0x40 is rtsp2402 and 0 is none.
    l.regles.thermovisionTcp = (choix & 0xC0) == 0xC0;
    l.regles.jpeg = (choix & 0xC0) == 0x80;
    l.regles.delaiPerteReinit = static_cast<int8_t>(data[1]);
    const bool rtsp2402 = (choix & 0x40) != 0 && !l.regles.thermovisionTcp;
    const uint8_t* p = data + 2;
    int32_t reste = static_cast<int32_t>(size - 2);
    DepaqueteSeul(p, reste);
    ApresPlay(p, reste, l.regles);
    // Reads whose sizes are taken from the input itself.
    while (reste > 0) {
        // The size runs from 1 to the smaller of reste and 1600, so the loop always advances and
        // never passes the end. With p[0] = 3 and reste = 10, 21 % 10 = 1 gives a read of 2 bytes.
        const int32_t n = 1 + (p[0] * 7) % (reste < 1600 ? reste : 1600);
        l.Lit(p, n, rtsp2402);
        p += n;
        reste -= n;
    }
    return 0;
}
