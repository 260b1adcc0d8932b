/*
 * Finds packet and header boundaries in a received buffer without consuming anything: LitCadre
 * judges one position, ChercheSynchro looks for the next plausible packet start, and
 * ChercheLigneVide finds the blank line that ends a text header.
 */
#include "libs/camera/protocoles/rtp/cadre_entrelace.h"

#include <cstring>
#include <string_view>

#include "libs/camera/protocoles/rtp/entete_rtp.h"

namespace {

constexpr int32_t OctetsSynchro = TailleEnteteEntrelace + 1; // header and the RTP version byte
constexpr uint8_t MasqueVersion = 0xC0;
constexpr uint8_t Version2 = 0x80;

int32_t LongueurAnnoncee(const uint8_t* d)
{
    return d[2] << 8 | d[3];
}

} // namespace

EtatCadre LitCadre(const uint8_t* d, int32_t n, int32_t pos, CadreEntrelace& cadre)
{
    const int32_t reste = n - pos;
    if (reste <= 0)
        return EtatCadre::Incomplet;
    if (d[pos] != MarqueEntrelace)
        return EtatCadre::Invalide;
    if (reste < TailleEnteteEntrelace)
        return EtatCadre::Incomplet;
    cadre.canal = d[pos + 1];
    cadre.longueur = LongueurAnnoncee(d + pos);
    // Judged before completeness, so an impossible length is reported at once instead of waiting
    // for more bytes.
    if (cadre.longueur < TailleEnteteRtpFixe)
        return EtatCadre::Invalide;
    // The bytes 24 00 00 64 announce a 100-byte packet, so Taille is 104; with 60 bytes held the
    // result is Incomplet, though cadre is already filled.
    return cadre.Taille() <= reste ? EtatCadre::Complet : EtatCadre::Incomplet;
}

int32_t ChercheSynchro(const uint8_t* d, int32_t n, int32_t depuis, CanauxConnus canaux)
{
    for (int32_t q = depuis; q < n; ++q) {
        const void* trouve = std::memchr(d + q, MarqueEntrelace, static_cast<std::size_t>(n - q));
        if (!trouve)
            break;
        // Jumps to the '$' found; if it is rejected below, the loop's ++q resumes just after it,
        // since payload bytes can hold the same value.
        q = static_cast<int32_t>(static_cast<const uint8_t*>(trouve) - d);
        // Must come before the next test, which reads up to the fifth byte from q.
        if (n - q < OctetsSynchro)
            return q;
        if (canaux.Connu(d[q + 1]) && LongueurAnnoncee(d + q) >= TailleEnteteRtpFixe &&
            (d[q + TailleEnteteEntrelace] & MasqueVersion) == Version2)
            return q;
    }
    return n;
}

int32_t ChercheLigneVide(const uint8_t* d, int32_t n)
{
    const std::string_view texte(reinterpret_cast<const char*>(d), static_cast<std::size_t>(n > 0 ? n : 0));
    const std::size_t i = texte.find("\r\n\r\n");
    return i == std::string_view::npos ? -1 : static_cast<int32_t>(i);
}
