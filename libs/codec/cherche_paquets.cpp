#include "libs/codec/cherche_paquets.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The scans return what a byte-by-byte walk over every candidate start returns, but faster:
// start codes are found through their 01 byte (FF for JPEG) with memchr, and an end search
// that found nothing is never repeated over the same bytes (see FinMemorisee).
namespace {

using Pos = int64_t;

bool Court(const uint8_t* d, Pos i) { return d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1; }
bool Long(const uint8_t* d, Pos i) { return d[i] == 0 && Court(d, i + 1); }
bool MarqueEnregistreurEn(const uint8_t* d, Pos i) { return std::memcmp(d + i + 3, "H264", 4) == 0; }
bool CleH264(uint8_t entete) { return (entete & 0x0F) == 7; }
bool CleH264Court(uint8_t entete) { return CleH264(entete) || entete == 0x65; }

// Calls voit(k) for each k in [de, a) where the byte v stands, in order, until voit returns true.
template <typename Voit>
void ParcourtOctet(const uint8_t* d, Pos de, Pos a, uint8_t v, Voit voit)
{
    while (de < a) {
        const void* p = std::memchr(d + de, v, static_cast<std::size_t>(a - de));
        if (!p)
            return;
        const Pos k = static_cast<const uint8_t*>(p) - d;
        if (voit(k))
            return;
        de = k + 1;
    }
}

// An end search whose answer depends only on where it starts (the first qualifying position at
// or after it, below a fixed limit): once a search from p has found nothing, a search from any
// later start finds nothing either, and one from an earlier start need only look below p. The
// failed searches of a scan thus read each byte once.
class FinMemorisee {
public:
    explicit FinMemorisee(Pos limite) : echec_(limite) {}

    // cherche(de, a): the first end in [de, a), or -1.
    template <typename Cherche>
    Pos Depuis(Pos de, Cherche cherche)
    {
        if (de >= echec_)
            return -1;
        const Pos j = cherche(de, echec_);
        if (j < 0)
            echec_ = de;
        return j;
    }

private:
    Pos echec_;
};

// A picture found: its start and end (-1: none), and for H.264 whether the next one is a key.
struct Image {
    Pos debut = -1;
    Pos fin = -1;
    bool suivanteCle = false;
};

// First j in [de, a) where 00 00 01 stands and accepte(j) holds.
template <typename Accepte>
Pos PremierCodeCourt(const uint8_t* d, Pos n, Pos de, Pos a, Accepte accepte)
{
    Pos trouve = -1;
    ParcourtOctet(d, de + 2, std::min(a + 2, n), 1, [&](Pos k) {
        const Pos j = k - 2;
        if (Court(d, j) && accepte(j))
            trouve = j;
        return trouve >= 0;
    });
    return trouve;
}

// The end of a picture opened by a 4-byte code: the first j in [de, a) where 00 00 00 01 or
// else 00 00 01 stands. Its start is left to the caller.
Image FinApresCodeLong(const uint8_t* d, Pos n, Pos de, Pos a)
{
    Image image;
    ParcourtOctet(d, de + 2, std::min(a + 3, n), 1, [&](Pos k) {
        if (k - 3 >= de && k - 3 < a && Long(d, k - 3))
            image.fin = k - 3;
        else if (k - 2 < a && Court(d, k - 2))
            image.fin = k - 2;
        else
            return false;
        image.suivanteCle = CleH264(d[k + 1]); // the unit's header follows the 01 byte
        return true;
    });
    return image;
}

// The H.264 candidates of one scan, with the memory of their two kinds of end search.
class CandidatsH264 {
public:
    CandidatsH264(const uint8_t* d, Pos n, bool cleSeulement)
        : d_(d), n_(n), cleSeulement_(cleSeulement), finLongue_(n - 6), finCourte_(n - 3)
    {
    }

    // The picture opened by a 4-byte code at i, if any.
    Image OuvertParCodeLong(Pos i)
    {
        const bool cle = CleH264(d_[i + 4]);
        if (!cle && cleSeulement_)
            return {};
        Image image;
        image.fin = finLongue_.Depuis(i + (cle ? 100 : 4), [&](Pos de, Pos a) {
            image = FinApresCodeLong(d_, n_, de, a);
            return image.fin;
        });
        image.debut = i;
        return image;
    }

    // The picture opened by a 3-byte code at i (not the recorder's marker), if any.
    Image OuvertParCodeCourt(Pos i)
    {
        if (MarqueEnregistreurEn(d_, i))
            return {};
        const bool cle = CleH264Court(d_[i + 3]);
        if (!cle && cleSeulement_)
            return {};
        const Pos fin = finCourte_.Depuis(i + (cle ? 400 : 4), [&](Pos de, Pos a) {
            return PremierCodeCourt(d_, n_, de, a, [](Pos) { return true; });
        });
        return fin < 0 ? Image{} : Image{i, fin, CleH264Court(d_[fin + 3])};
    }

private:
    const uint8_t* d_;
    Pos n_;
    bool cleSeulement_;
    FinMemorisee finLongue_, finCourte_;
};

void Donne(int32_t* sortie, Pos valeur)
{
    if (sortie)
        *sortie = static_cast<int32_t>(valeur);
}

// The first candidate start, in the order of the bytes v in [de, a), that essaie(k) turns into
// a picture with an end.
template <typename Essaie>
Image PremiereImage(const uint8_t* d, Pos de, Pos a, uint8_t v, Essaie essaie)
{
    Image trouvee;
    ParcourtOctet(d, de, a, v, [&](Pos k) {
        const Image image = essaie(k);
        if (image.fin >= 0 && image.debut >= 0)
            trouvee = image;
        return trouvee.debut >= 0;
    });
    return trouvee;
}

// The scanner's result: the picture's start, its end through fin.
int32_t Rend(Image image, int32_t* fin)
{
    if (image.debut < 0)
        return -1;
    Donne(fin, image.fin);
    return static_cast<int32_t>(image.debut);
}

bool Valide(const uint8_t* tampon, int32_t longueur) { return tampon && longueur > 0; }

} // namespace

int32_t CherchePaquetH264(const uint8_t* tampon, int32_t longueur, bool cleSeulement, int32_t* fin,
                          bool* suivanteCle)
{
    Donne(fin, 0);
    if (suivanteCle)
        *suivanteCle = false;
    if (!Valide(tampon, longueur))
        return -1;
    const uint8_t* d = tampon;
    const Pos n = longueur;
    CandidatsH264 candidats(d, n, cleSeulement);
    // Each 01 byte at k closes a 4-byte code at k - 3, then a 3-byte code at k - 2.
    const Image image = PremiereImage(d, 2, n - 4, 1, [&](Pos k) {
        if (k >= 3 && Long(d, k - 3)) {
            const Image longue = candidats.OuvertParCodeLong(k - 3);
            if (longue.fin >= 0)
                return longue;
        }
        return k - 2 < n - 7 && Court(d, k - 2) ? candidats.OuvertParCodeCourt(k - 2) : Image{};
    });
    if (suivanteCle)
        *suivanteCle = image.debut >= 0 && image.suivanteCle;
    return Rend(image, fin);
}

int32_t CherchePaquetMP4(const uint8_t* tampon, int32_t longueur, bool cleSeulement, int32_t* fin)
{
    Donne(fin, 0);
    if (!Valide(tampon, longueur))
        return -1;
    const uint8_t* d = tampon;
    const Pos n = longueur;
    FinMemorisee finVop(n - 4);
    return Rend(PremiereImage(d, 2, n - 6, 1, [&](Pos k) {
                    const Pos i = k - 2;
                    const uint8_t code = d[i + 3];
                    const bool cle = code == 0xB0;
                    if (!Court(d, i) || (!cle && (code != 0xB6 || cleSeulement)))
                        return Image{};
                    return Image{i, finVop.Depuis(i + (cle ? 400 : 4), [&](Pos de, Pos a) {
                                     return PremierCodeCourt(d, n, de, a, [&](Pos j) { return d[j + 3] == 0xB6; });
                                 })};
                }),
                fin);
}

int32_t CherchePaquetMJPEG(const uint8_t* tampon, int32_t longueur, int32_t* fin)
{
    Donne(fin, 0);
    if (!Valide(tampon, longueur))
        return -1;
    const uint8_t* d = tampon;
    const Pos n = longueur;
    FinMemorisee finJpeg(n - 2);
    const Image image = PremiereImage(d, 0, n - 2, 0xFF, [&](Pos i) {
        if (d[i + 1] != 0xD8)
            return Image{};
        return Image{i, finJpeg.Depuis(i + 4, [&](Pos de, Pos a) {
                         Pos j = -1;
                         ParcourtOctet(d, de, a, 0xFF, [&](Pos k) { return d[k + 1] == 0xD9 && (j = k) >= 0; });
                         return j;
                     })};
    });
    return Rend({image.debut, image.fin + 2}, fin);
}

bool CompteVOP(const uint8_t* tampon, int32_t longueur)
{
    if (!Valide(tampon, longueur) || longueur <= 1000)
        return false;
    int compte = 0;
    PremierCodeCourt(tampon, longueur, 0, Pos{longueur} - 1000,
                     [&](Pos j) { return tampon[j + 3] == 0xB6 && ++compte >= 2; });
    return compte >= 2;
}

int32_t ChercheImageH264(const uint8_t* tampon, int32_t longueur, int32_t* fin)
{
    if (!Valide(tampon, longueur))
        return -1;
    const uint8_t* d = tampon;
    const Pos n = longueur;
    FinMemorisee finCourte(n - 2);
    return Rend(PremiereImage(d, 2, n - 4, 1, [&](Pos k) {
                    const Pos i = k - 2;
                    if (!Court(d, i) || MarqueEnregistreurEn(d, i))
                        return Image{};
                    return Image{i, finCourte.Depuis(i + (CleH264(d[i + 3]) ? 400 : 4), [&](Pos de, Pos a) {
                                     return PremierCodeCourt(d, n, de, a, [](Pos) { return true; });
                                 })};
                }),
                fin);
}

int64_t ProchainCodeDebut(const uint8_t* d, int64_t n, int64_t de, int64_t a)
{
    if (!d)
        return -1;
    return PremierCodeCourt(d, n, std::max<Pos>(de, 0), a, [](Pos) { return true; });
}

int64_t ProchainMarqueur(const uint8_t* d, int64_t n, int64_t de, int64_t a, uint8_t premier, uint8_t second)
{
    Pos trouve = -1;
    if (d)
        ParcourtOctet(d, std::max<Pos>(de, 0), std::min(a, n - 1), premier, [&](Pos k) {
            if (d[k + 1] == second)
                trouve = k;
            return trouve >= 0;
        });
    return trouve;
}
