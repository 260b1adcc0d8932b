// libFuzzer target over the picture scanners: on any bytes each scanner returns what the plain
// byte-by-byte walk returns, and a picture found lies inside the buffer.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/support/paquets/oracle_paquets.h"
#include "libs/codec/cherche_paquets.h"

namespace {

void Verifie(bool ok)
{
    if (!ok)
        std::abort();
}

void DansLeTampon(int32_t debut, int32_t fin, int32_t n)
{
    if (debut >= 0)
        Verifie(debut < fin && fin <= n);
    else
        Verifie(fin == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that the sanitizer sees any read past it.
    const std::vector<uint8_t> tampon(data, data + size);
    const uint8_t* t = tampon.data();
    const auto n = static_cast<int32_t>(size);
    for (bool cle : {false, true}) {
        int32_t f1 = -1, f2 = -1;
        bool s1 = true, s2 = true;
        const int32_t d1 = CherchePaquetH264(t, n, cle, &f1, &s1);
        Verifie(d1 == oracle::CherchePaquetH264(t, n, cle, &f2, &s2) && f1 == f2 && s1 == s2);
        DansLeTampon(d1, f1, n);
        const int32_t d2 = CherchePaquetMP4(t, n, cle, &f1);
        Verifie(d2 == oracle::CherchePaquetMP4(t, n, cle, &f2) && f1 == f2);
        DansLeTampon(d2, f1, n);
    }
    int32_t f1 = -1, f2 = -1;
    const int32_t d = CherchePaquetMJPEG(t, n, &f1);
    Verifie(d == oracle::CherchePaquetMJPEG(t, n, &f2) && f1 == f2);
    DansLeTampon(d, f1, n);
    f1 = f2 = 0;
    const int32_t i = ChercheImageH264(t, n, &f1);
    Verifie(i == oracle::ChercheImageH264(t, n, &f2) && f1 == f2);
    DansLeTampon(i, i < 0 ? 0 : f1, n);
    Verifie(CompteVOP(t, n) == oracle::CompteVOP(t, n));
    return 0;
}
