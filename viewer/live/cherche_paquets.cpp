#include "viewer/live/cherche_paquets.h"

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
bool EstMarqueEnregistreur(const uint8_t* d, Pos i) { return std::memcmp(d + i + 3, "H264", 4) == 0; }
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

struct FinH264 {
    Pos position = -1;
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
// else 00 00 01 stands.
FinH264 FinApresCodeLong(const uint8_t* d, Pos n, Pos de, Pos a)
{
    FinH264 fin;
    ParcourtOctet(d, de + 2, std::min(a + 3, n), 1, [&](Pos k) {
        if (k - 3 >= de && k - 3 < a && Long(d, k - 3))
            fin = {k - 3, CleH264(d[k + 1])};
        else if (k - 2 < a && Court(d, k - 2))
            fin = {k - 2, CleH264(d[k + 1])};
        return fin.position >= 0;
    });
    return fin;
}

void Donne(int32_t* sortie, Pos valeur)
{
    if (sortie)
        *sortie = static_cast<int32_t>(valeur);
}

// A picture found: its start and end, or no end.
struct Image {
    Pos debut = -1;
    Pos fin = -1;
};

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
    FinMemorisee finLongue(n - 6), finCourte(n - 3);
    FinH264 trouvee;
    Pos debut = -1;
    // Each 01 byte at k closes a 4-byte code at k - 3 and a 3-byte code at k - 2.
    ParcourtOctet(d, 2, std::max<Pos>(2, n - 4), 1, [&](Pos k) {
        const Pos i = k - 3;
        if (i >= 0 && Long(d, i)) {
            const bool cle = CleH264(d[i + 4]);
            if (cle || !cleSeulement) {
                trouvee.position = finLongue.Depuis(i + (cle ? 100 : 4), [&](Pos de, Pos a) {
                    trouvee = FinApresCodeLong(d, n, de, a);
                    return trouvee.position;
                });
                if (trouvee.position >= 0)
                    return (debut = i) >= 0;
            }
        }
        const Pos c = k - 2;
        if (c >= n - 7 || !Court(d, c) || EstMarqueEnregistreur(d, c))
            return false;
        const bool cle = CleH264Court(d[c + 3]);
        if (!cle && cleSeulement)
            return false;
        trouvee.position = finCourte.Depuis(c + (cle ? 400 : 4), [&](Pos de, Pos a) {
            return PremierCodeCourt(d, n, de, a, [](Pos) { return true; });
        });
        if (trouvee.position < 0)
            return false;
        trouvee.suivanteCle = CleH264Court(d[trouvee.position + 3]);
        debut = c;
        return true;
    });
    if (debut < 0)
        return -1;
    Donne(fin, trouvee.position);
    if (suivanteCle)
        *suivanteCle = trouvee.suivanteCle;
    return static_cast<int32_t>(debut);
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
                    if (!Court(d, i) || EstMarqueEnregistreur(d, i))
                        return Image{};
                    return Image{i, finCourte.Depuis(i + (CleH264(d[i + 3]) ? 400 : 4), [&](Pos de, Pos a) {
                                     return PremierCodeCourt(d, n, de, a, [](Pos) { return true; });
                                 })};
                }),
                fin);
}
