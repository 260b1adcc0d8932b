// The reply parsers: one table of hand-made datagrams, each with the line it gives or none.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp1252.h"
#include "zozivezo/window/decouverte/sondes.h"
#include "services/decouverte/repondeurs.h"

using namespace zr8::repondeurs;

namespace {

// Takes a view, so zero bytes survive when the caller passes a std::string or a view with its
// length; a bare literal would stop at the first one.
std::vector<uint8_t> Octets(std::string_view t)
{
    return {t.begin(), t.end()};
}

// Writes the text over a copy of the datagram, so the base answer can serve several cases. The
// length grows, filled with zeros, only when the text goes past the end.
std::vector<uint8_t> Avec(std::vector<uint8_t> d, std::size_t debut, std::string_view t)
{
    if (d.size() < debut + t.size())
        d.resize(debut + t.size(), 0);
    std::memcpy(d.data() + debut, t.data(), t.size());
    return d;
}

// Cuts or pads with zeros to an exact length. The table uses it to place a datagram on either side
// of a parser's minimum.
std::vector<uint8_t> Taille(std::vector<uint8_t> d, std::size_t n)
{
    d.resize(n, 0);
    return d;
}

// One datagram with the probe it is supposed to answer, which selects the parser. An empty attendu
// means that no camera may come out.
struct Cas {
    const char* nom;
    Sonde sonde;
    std::vector<uint8_t> datagramme;
    std::optional<CameraTrouvee> attendu;
    bool brenvik = false;
};

// gtest finds this function by its name and the argument's type. Without it a failing case would
// be printed as the raw bytes of the structure.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class Reponses : public ::testing::TestWithParam<Cas> {};

// Presence is compared first and stops the test on a difference, so both optionals are known to
// hold a camera when their fields are read.
TEST_P(Reponses, DonnentLaCameraOuRien)
{
    const Cas& c = GetParam();
    // The sender's address is the same for all the cases. The cameras expected below carry it,
    // except the one whose answer states its own address in its text.
    const auto camera = LitReponse(c.sonde, c.datagramme.data(), c.datagramme.size(), {"10.0.0.9", c.brenvik});
    ASSERT_EQ(camera.has_value(), c.attendu.has_value());
    if (!camera)
        return;
    EXPECT_EQ(camera->marque, c.attendu->marque);
    EXPECT_EQ(camera->modele, c.attendu->modele);
    EXPECT_EQ(camera->mac, c.attendu->mac);
    EXPECT_EQ(camera->ip, c.attendu->ip);
    EXPECT_EQ(camera->port, c.attendu->port);
}

// The Dahua answer whose "Name:" holds another text.
std::vector<uint8_t> DahuaSansZel()
{
    // The 40 bytes are cleared before the new name is written, so no remains of the longer text
    // can be read behind it.
    auto d = ReponseDahua();
    std::memset(d.data() + 137, 0, 40);
    return Avec(d, 137, "Name:IPC-HDW\r\n");
}

// A 300-byte Dahua answer whose text from byte 137 runs to the end, "Name:" in its last bytes.
std::vector<uint8_t> DahuaNomEnFin()
{
    // The filling has no zero byte, so the text from 137 has no end but that of the datagram. The
    // ranges set to zero give the expected port 0 and empty MAC. The name takes 10 bytes from 290,
    // up to the very last one.
    std::vector<uint8_t> d(300, 'x');
    std::fill(d.begin() + 94, d.begin() + 96, 0);
    std::fill(d.begin() + 120, d.begin() + 137, 0);
    return Avec(d, 290, "Name:ZEL-A");
}

// An Axis answer without " - " in its instance name.
std::vector<uint8_t> AxisSansSeparateur()
{
    // The zeros are built with a count because a literal would end at the first. The 51 bytes are
    // padded to 60, and the model is expected to stop at the dash, with no MAC.
    return Taille(Octets(std::string(12, '\0') + "AXIS P1343-E_00408C" + std::string(20, '\0')), 60);
}

// The model keeps a trailing blank: this parser gives ten characters, as it also does for
// "ABCDEFGH" with two blanks.
const CameraTrouvee Kelvaro{"Kelvaro", "ZEL-K41IR ", "00-1A-2B-3C-4D-01", "10.0.0.9", 8080};

// Besides a full answer, most probes have a case at the edge: 39 bytes refused and 40 read, or 65
// refused and 66 read with the model reduced to "ZEL". A probe that comes back to its sender must
// not count as a camera. Values past the end are not read: the port becomes 0 and the lacking MAC
// pairs stay blank. The last argument turns nom into the test's name, so each nom must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Reponses,
    ::testing::Values(
        Cas{"kelvaro", Sonde::IPCAMSock, ReponseKelvaro(), Kelvaro},
        Cas{"kelvaro_court", Sonde::IPCAMSock, Taille(ReponseKelvaro(), 39), std::nullopt},
        Cas{"kelvaro_sonde_revenue", Sonde::IPCAMSock, ChargeSonde(Sonde::IPCAMSock), std::nullopt},
        Cas{"kelvaro_40_octets_lu_dans_les_octets", Sonde::IPCAMSock,
            Avec(Taille(ReponseKelvaro(), 40), 32, "ABCDEFGH"),
            CameraTrouvee{"Kelvaro", "ABCDEFGH  ", "00-1A-2B-3C-4D-01", "10.0.0.9", 0}},
        Cas{"brenvik_sans_zel", Sonde::IPCAMSock, Avec(ReponseKelvaro(), 32, "IPC100\0\0\0"),
            CameraTrouvee{"Brenvik", zr8::ansi("Généric"), "00-1A-2B-3C-4D-01", "10.0.0.9", 8080}, true},
        Cas{"brenvik_avec_zel", Sonde::IPCAMSock, ReponseKelvaro(), Kelvaro, true},
        Cas{"axis", Sonde::WS, ReponseAxis(),
            CameraTrouvee{"Axis", "Axis M1065", "00-40-8C-12-34-56", "10.0.0.9", 8080}},
        Cas{"axis_sans_separateur", Sonde::WS, AxisSansSeparateur(),
            CameraTrouvee{"Axis", "Axis P1343", "", "10.0.0.9", 0}},
        Cas{"axis_requete_revenue", Sonde::WS, ChargeSonde(Sonde::WS), std::nullopt},
        Cas{"axis_sans_tiret", Sonde::WS, Taille(Octets("xxAXIS camera"), 50), std::nullopt},
        Cas{"axis_port_apres_la_fin", Sonde::WS,
            Avec(Taille(Octets("AXIS Q-1 - 00408C000001"), 40), 36, std::string_view("\x00\x21\x80\x01", 4)),
            CameraTrouvee{"Axis", "Axis Q", "00-40-8C-00-00-01", "10.0.0.9", 0}},
        Cas{"axis_mac_coupee_par_la_fin", Sonde::WS, Taille(Avec({}, 30, "AXIS Q-1 - 00408C"), 47),
            CameraTrouvee{"Axis", "Axis Q", "00-40-8C-  -  -  ", "10.0.0.9", 0}},
        Cas{"sony", Sonde::IPSony, Taille(ReponseSony(), 60),
            CameraTrouvee{"Sony", "Sony SNC EP520", "08-00-46-AA-BB-CC", "10.0.0.9", 81}},
        Cas{"sony_sans_marqueurs", Sonde::IPSony, std::vector<uint8_t>(40, 'x'),
            CameraTrouvee{"Sony", "", "", "10.0.0.9", 0}},
        Cas{"sony_court", Sonde::IPSony, Taille(ReponseSony(), 39), std::nullopt},
        Cas{"dynlan", Sonde::DynlanSock, ReponseDynlan(),
            CameraTrouvee{"Dynlan", "Dynlan 690", "00-0E-53-11-22-33", "10.0.0.9", 7000}},
        Cas{"dynlan_sans_tcam", Sonde::DynlanSock, std::vector<uint8_t>(80, 1), std::nullopt},
        Cas{"dynlan_sonde_revenue", Sonde::DynlanSock, ChargeSonde(Sonde::DynlanSock), std::nullopt},
        Cas{"ganz", Sonde::IPGanz, ReponseGanz(),
            CameraTrouvee{"Kelvaro", "ZEL-K5501", "00-1A-2B-3C-4D-02", "10.0.0.9", 80}},
        Cas{"ganz_66_octets_modele_vide", Sonde::IPGanz, Taille(ReponseGanz(), 66),
            CameraTrouvee{"Kelvaro", "ZEL", "00-1A-2B-3C-4D-02", "10.0.0.9", 80}},
        Cas{"ganz_court", Sonde::IPGanz, Taille(ReponseGanz(), 65), std::nullopt},
        Cas{"dahua_nom_zel", Sonde::IPDahua, ReponseDahua(),
            CameraTrouvee{"Kelvaro", "ZEL-K5808", "00-1A-2B-3C-4D-03", "10.0.0.9", 80}},
        Cas{"dahua_nom_autre", Sonde::IPDahua, DahuaSansZel(),
            CameraTrouvee{"Kelvaro", "ZEL-K41IR", "00-1A-2B-3C-4D-03", "10.0.0.9", 80}},
        Cas{"dahua_300_octets_nom_coupe", Sonde::IPDahua,
            DahuaNomEnFin(), CameraTrouvee{"Kelvaro", "ZEL-A", "", "10.0.0.9", 0}},
        Cas{"dahua_sonde_revenue", Sonde::IPDahua, ChargeSonde(Sonde::IPDahua), std::nullopt},
        Cas{"qihan_adresse_du_texte", Sonde::IPQihan, ReponseQihan(),
            CameraTrouvee{"Qihan", "Qihan", "00-22-33-44-55-66", "192.168.1.77", 8080}},
        Cas{"qihan_court", Sonde::IPQihan, Taille(ReponseQihan(), 200), std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

// The result is the position of the first match, 1 here although the pattern is also at 4, or -1.
TEST(ChercheMotif, TrouveLaPremiereOccurrenceDansLesOctets)
{
    const uint8_t d[] = {1, 2, 3, 1, 2, 3};
    const uint8_t m[] = {2, 3};
    EXPECT_EQ(ChercheMotif(d, sizeof d, m, sizeof m), 1);
    // Only the first two bytes count: the match would end at the third, so it must not be found.
    // The last check has a pattern longer than the data.
    EXPECT_EQ(ChercheMotif(d, 2, m, sizeof m), -1);
    EXPECT_EQ(ChercheMotif(d, sizeof d, "\x03\x04", 2), -1);
    EXPECT_EQ(ChercheMotif(d, 1, d, 2), -1);
}

// The probes are fixed datagrams, so a changed length or byte would alter what the cameras
// receive.
TEST(ChargesSondes, LongueursEtOctetsDesSondes)
{
    const auto dns = ChargeSonde(Sonde::WS);
    ASSERT_EQ(dns.size(), 40u);
    EXPECT_EQ(dns[5], 1);
    // Bytes 12 to 34 follow the 12 bytes of a DNS header. Each part of the name is preceded by its
    // length: 11, 4 and 5, which makes 12 + 5 + 6 = 23 bytes.
    EXPECT_EQ(std::string(dns.begin() + 12, dns.begin() + 35), std::string("\x0b_axis-video\x04_tcp\x05local", 23));
    EXPECT_EQ(dns[37], 0x0C);
    EXPECT_EQ(dns[38], 0x80);
    EXPECT_EQ(dns[39], 0x01);
    // The other six probes are checked by length; that of WS is asserted above, before its bytes
    // are indexed.
    const std::pair<Sonde, std::size_t> tailles[] = {{Sonde::IPCAMSock, 75}, {Sonde::IPSony, 14}, {Sonde::DynlanSock, 24},
                                                     {Sonde::IPGanz, 124},   {Sonde::IPDahua, 32}, {Sonde::IPQihan, 16}};
    for (auto [s, n] : tailles)
        EXPECT_EQ(ChargeSonde(s).size(), n) << NomSonde(s);
    EXPECT_EQ(ChargeSonde(Sonde::IPSony)[12], 0xFF);
    const auto ganz = ChargeSonde(Sonde::IPGanz);
    EXPECT_EQ(std::string(ganz.begin() + 8, ganz.begin() + 12), "iTxC");
}

} // namespace
