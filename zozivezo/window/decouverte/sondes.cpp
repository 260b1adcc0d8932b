/*
 * Builds the bytes each probe sends, names the probes and provides the byte search used by the
 * reply parsers. Each payload starts as a zero-filled buffer of fixed size in which a few
 * positions are set, so the remaining bytes go out as 0.
 */
#include "zozivezo/window/decouverte/sondes.h"

#include <cstring>

namespace {

// Nothing checks the bounds: debut plus the number of bytes must not exceed taille.
std::vector<uint8_t> Charge(std::size_t taille, std::size_t debut, std::initializer_list<uint8_t> octets)
{
    std::vector<uint8_t> c(taille, 0);
    std::size_t i = debut;
    for (uint8_t o : octets)
        c[i++] = o;
    return c;
}

void Ecrit(std::vector<uint8_t>& c, std::size_t debut, const char* texte)
{
    // The final NUL is not copied, so a byte already set just after the text survives: "PCEdit"
    // fills 0 to 5 and leaves the 0x02 at 6.
    std::memcpy(c.data() + debut, texte, std::strlen(texte));
}

// The multicast DNS query for the PTR records of "_axis-video._tcp.local", unicast answer asked.
std::vector<uint8_t> RequeteDns()
{
    // The size is exact: a 12-byte DNS header plus the 28 bytes of the question. Changing the name
    // means changing this size too.
    std::vector<uint8_t> c(40, 0);
    c[5] = 1; // one question
    const uint8_t nom[] = {11, '_', 'a', 'x', 'i', 's', '-', 'v', 'i', 'd', 'e', 'o', 4, '_', 't', 'c',
                           'p', 5, 'l', 'o', 'c', 'a', 'l', 0, 0x00, 0x0C, 0x80, 0x01};
    std::memcpy(c.data() + 12, nom, sizeof nom);
    return c;
}

} // namespace

const char* NomSonde(Sonde s)
{
    // Indexed by the numeric value of the probe, so the names must stay in the order of the Sonde
    // values.
    static const char* const noms[NbSondes] = {"WS", "IPCAMSock", "IPSony", "DynlanSock", "IPGanz", "IPDahua", "IPQihan"};
    return noms[int(s)];
}

std::vector<uint8_t> ChargeSonde(Sonde s)
{
    switch (s) {
    case Sonde::WS:
        return RequeteDns();
    case Sonde::IPCAMSock: {
        auto c = Charge(75, 6, {0x02});
        Ecrit(c, 0, "PCEdit");
        return c;
    }
    case Sonde::IPSony: {
        auto c = Charge(14, 0, {0x02});
        // The 11 characters occupy 1 to 11, leaving 12 and 13 for the two closing bytes.
        Ecrit(c, 1, "ENQ:allinfo");
        c[12] = 0xFF;
        c[13] = 0x03;
        return c;
    }
    case Sonde::DynlanSock:
        return Charge(24, 0, {0x34, 0x52, 0x34, 0x87, 0x01, 0x05});
    case Sonde::IPGanz: {
        auto c = Charge(124, 8, {0x69, 0x54, 0x78, 0x43});
        c[1] = 0x01;
        return c;
    }
    case Sonde::IPDahua: {
        auto c = Charge(32, 0, {0xA3, 0x01});
        c[16] = 0x02;
        return c;
    }
    case Sonde::IPQihan:
        return Charge(16, 0, {0x51, 0xA8});
    }
    return {};
}

long ChercheMotif(const uint8_t* donnees, std::size_t taille, const void* motif, std::size_t tailleMotif)
{
    // An empty pattern counts as not found, not as a match at 0. Comparing i + tailleMotif with
    // taille keeps memcmp inside the data.
    if (!donnees || tailleMotif == 0 || tailleMotif > taille)
        return -1;
    const auto* m = static_cast<const uint8_t*>(motif);
    for (std::size_t i = 0; i + tailleMotif <= taille; ++i)
        if (std::memcmp(donnees + i, m, tailleMotif) == 0)
            return long(i);
    return -1;
}
