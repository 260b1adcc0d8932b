/*
 * Rebuilds JPEG pictures from RTP fragments. Paquet reads the headers of a payload through
 * LitEntete, lets a fragment at offset 0 open a new picture with its tables from LitTables, and
 * appends later fragments to scan_ while sequence, timestamp and offset all agree. The packet with
 * the marker bit leads to Termine, which puts a generated header before the scan data and hands
 * the picture on. Packets must come in arrival order, since the state between them is one open
 * picture.
 */
#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t TailleEnteteJpeg = 8;
constexpr int32_t TailleEnteteRedemarrage = 4;
constexpr int32_t TailleEnteteTables = 4;
constexpr uint8_t PremierTypeRedemarrage = 64;
constexpr uint8_t QEnBande = 128;
// Longest picture put back together; a stream that never ends a picture is cut there.
constexpr std::size_t TailleMaxImage = 8 * 1024 * 1024;

// JPEG segments are big-endian: 640 is appended as 0x02, 0x80.
void Ajoute16(std::vector<uint8_t>& v, uint32_t valeur)
{
    v.push_back(static_cast<uint8_t>(valeur >> 8));
    v.push_back(static_cast<uint8_t>(valeur));
}

void AjouteDqt(std::vector<uint8_t>& v, uint8_t numero, const TableQuantification& table)
{
    // The length 0x43 is 67: two length bytes, the table number and 64 values.
    v.insert(v.end(), {0xFF, 0xDB, 0x00, 0x43, numero});
    v.insert(v.end(), table.begin(), table.end());
}

} // namespace

std::vector<uint8_t> EnteteImageJpeg(uint8_t type, int32_t largeur, int32_t hauteur, uint16_t intervalleRedemarrage,
                                     const TableQuantification& luminance, const TableQuantification& chrominance)
{
    std::vector<uint8_t> v = {0xFF, 0xD8};
    AjouteDqt(v, 0, luminance);
    AjouteDqt(v, 1, chrominance);
    if (type >= PremierTypeRedemarrage) {
        v.insert(v.end(), {0xFF, 0xDD, 0x00, 0x04});
        Ajoute16(v, intervalleRedemarrage);
    }
    // Type 0: 4:2:2 (luminance sampled 2 x 1); type 1: 4:2:0 (2 x 2).
    const uint8_t echantillonnage = (type & 0x3F) == 0 ? 0x21 : 0x22;
    // Length 17 is 8 bytes plus 3 for each of three components; the samples are 8 bits. Height
    // goes before width.
    v.insert(v.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08});
    Ajoute16(v, uint32_t(hauteur));
    Ajoute16(v, uint32_t(largeur));
    // Component 1 takes quantisation table 0; components 2 and 3 share table 1, sampled 1 x 1.
    v.insert(v.end(), {0x03, 0x01, echantillonnage, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
    const std::vector<uint8_t>& huffman = SegmentHuffmanStandard();
    v.insert(v.end(), huffman.begin(), huffman.end());
    // The tables are numbered as in SOF0: 0x00 selects the luminance Huffman pair, 0x11 the
    // chrominance pair. The scan covers coefficients 0 to 63.
    v.insert(v.end(), {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
    return v;
}

// Moves p and n past what it reads, even when it then returns false.
bool DepaqueteurJpeg::LitEntete(const uint8_t*& p, int32_t& n, EnteteJpeg& e)
{
    if (n < TailleEnteteJpeg)
        return false;
    e.decalage = uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    e.type = p[4];
    e.q = p[5];
    // Sizes travel in units of 8 pixels: 80 means 640, and 2040 is the largest possible.
    e.largeur = p[6] * 8;
    e.hauteur = p[7] * 8;
    p += TailleEnteteJpeg;
    n -= TailleEnteteJpeg;
    if (e.type > 1 && (e.type < PremierTypeRedemarrage || e.type > PremierTypeRedemarrage + 1))
        return false; // only the two types of RFC 2435, with or without restart markers
    if (e.type >= PremierTypeRedemarrage) {
        if (n < TailleEnteteRedemarrage)
            return false;
        e.intervalleRedemarrage = static_cast<uint16_t>(p[0] << 8 | p[1]);
        p += TailleEnteteRedemarrage;
        n -= TailleEnteteRedemarrage;
    }
    return e.q != 0 && e.largeur > 0 && e.hauteur > 0;
}

// The in-band tables of the first fragment (Q of 128 or more): two 8-bit tables of 64 bytes;
// a length of 0 keeps the tables received before.
bool DepaqueteurJpeg::LitTables(const uint8_t*& p, int32_t& n, const EnteteJpeg& e)
{
    if (e.q < QEnBande) {
        luminance_ = TableQuantificationEchelonnee(false, FacteurQualite(e.q));
        chrominance_ = TableQuantificationEchelonnee(true, FacteurQualite(e.q));
        return true;
    }
    if (n < TailleEnteteTables)
        return false;
    const uint8_t precision = p[1];
    const int32_t longueur = p[2] << 8 | p[3];
    p += TailleEnteteTables;
    n -= TailleEnteteTables;
    if (longueur == 0)
        return tablesEnBande_;
    // 128 bytes are two tables of 64; 16-bit tables (a precision other than 0) are refused.
    if (precision != 0 || longueur != 128 || n < longueur)
        return false;
    std::memcpy(luminance_.data(), p, 64);
    std::memcpy(chrominance_.data(), p + 64, 64);
    tablesEnBande_ = true;
    p += longueur;
    n -= longueur;
    return true;
}

void DepaqueteurJpeg::Paquet(const uint8_t* p, int32_t n, const EnteteRtp& entete)
{
    // Compared before the expected number is replaced; the cast makes 65535 be followed by 0.
    const bool suite = entete.sequence == sequenceSuivante_;
    sequenceSuivante_ = static_cast<uint16_t>(entete.sequence + 1);
    EnteteJpeg e;
    if (!LitEntete(p, n, e)) {
        enCours_ = false;
        return;
    }
    // An offset of 0 starts afresh whatever came before, so an unfinished picture is discarded
    // here. Other fragments must begin exactly where scan_ ends.
    if (e.decalage == 0) {
        enCours_ = LitTables(p, n, e);
        image_ = e;
        horodatage_ = entete.horodatage;
        scan_.clear();
    } else if (!enCours_ || !suite || entete.horodatage != horodatage_ || e.decalage != scan_.size()) {
        enCours_ = false; // a fragment lost or out of order: the picture is dropped
        return;
    }
    // Reached with false when the first fragment's tables were refused; its later fragments are
    // then dropped too.
    if (!enCours_)
        return;
    if (scan_.size() + std::size_t(n) > TailleMaxImage) {
        enCours_ = false;
        return;
    }
    scan_.insert(scan_.end(), p, p + n);
    if (entete.marqueur)
        Termine();
}

void DepaqueteurJpeg::Termine()
{
    enCours_ = false;
    std::vector<uint8_t> image = EnteteImageJpeg(image_.type, image_.largeur, image_.hauteur,
                                                 image_.intervalleRedemarrage, luminance_, chrominance_);
    image.insert(image.end(), scan_.begin(), scan_.end());
    // Some senders leave the end marker in the scan data, so it is added only when missing.
    if (image.size() < 2 || image[image.size() - 2] != 0xFF || image.back() != 0xD9)
        image.insert(image.end(), {0xFF, 0xD9});
    // The bytes belong to a local vector: the receiver must copy what it keeps.
    receveur_(image.data(), image.size());
}
