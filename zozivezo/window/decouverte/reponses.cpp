// The reply parsers of the discovery probes, one per socket.
#include <cstdio>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "zozivezo/window/decouverte/sondes.h"

namespace {

// The received bytes; every read stays inside them.
struct Octets {
    // Borrowed, not copied: the caller's buffer must stay alive while this object is used.
    const uint8_t* d;
    std::size_t n;

    // The text from debut up to its NUL, at most max characters, cut at the end of the data.
    std::string Texte(std::size_t debut, std::size_t max) const
    {
        std::string t;
        for (std::size_t i = debut; i < n && t.size() < max && d[i] != 0; ++i)
            t.push_back(char(d[i]));
        return t;
    }
    // The text from debut up to the first mark (or NUL, or the end), at most max characters.
    std::string Jusqua(std::size_t debut, std::size_t max, uint8_t marque) const
    {
        std::string t = Texte(debut, max);
        const std::size_t p = t.find(char(marque));
        if (p != std::string::npos)
            t.resize(p);
        return t;
    }
    // Both readers return 0 when either byte lies outside the data. The bytes 50 00 read as 80
    // here and as 20480 with Be16.
    uint16_t Le16(std::size_t i) const { return i + 1 < n ? uint16_t(d[i] | d[i + 1] << 8) : 0; }
    uint16_t Be16(std::size_t i) const { return i + 1 < n ? uint16_t(d[i] << 8 | d[i + 1]) : 0; }
    long Cherche(std::string_view motif, std::size_t depuis = 0) const
    {
        // Without this test, n - depuis would wrap around to a huge size. The position returned
        // counts from the start of the data, not from depuis.
        if (depuis > n)
            return -1;
        const long p = ChercheMotif(d + depuis, n - depuis, motif.data(), motif.size());
        return p < 0 ? -1 : p + long(depuis);
    }
    // The value after a marker up to a mark, at most 20 characters; nullopt without the marker.
    std::optional<std::string> Valeur(std::string_view marqueur, uint8_t fin) const
    {
        const long p = Cherche(marqueur);
        if (p < 0)
            return std::nullopt;
        return Jusqua(std::size_t(p) + marqueur.size(), 20, fin);
    }
};

// Six raw bytes as "AA-BB-CC-DD-EE-FF".
std::string MacBrute(const Octets& o, std::size_t debut)
{
    char t[18];
    // Bytes past the end read as 0, so a short reply still gives a complete address of 17
    // characters, which with its NUL fills the buffer exactly.
    auto b = [&](std::size_t i) { return debut + i < o.n ? o.d[debut + i] : 0; };
    std::snprintf(t, sizeof t, "%02X-%02X-%02X-%02X-%02X-%02X", b(0), b(1), b(2), b(3), b(4), b(5));
    return t;
}

// The 17 characters at debut with the five separators forced to "-", cut at a NUL.
std::string MacTexte(const Octets& o, std::size_t debut)
{
    std::string t(17, '\0');
    for (std::size_t i = 0; i < 17; ++i)
        if (debut + i < o.n)
            t[i] = char(o.d[debut + i]);
    // The separators are written even where the data has ended, and the resize below then cuts at
    // the first remaining NUL: data ending after "AA" gives "AA-".
    for (std::size_t i : {2, 5, 8, 11, 14})
        t[i] = '-';
    t.resize(std::strlen(t.c_str()));
    return t;
}

std::optional<CameraTrouvee> Kelvaro(const Octets& o, const ContexteReponse& c)
{
    // The probe sent from this socket itself begins with "PCEdit", so a datagram containing it is
    // taken for a query and not for a camera.
    if (o.n < 40 || o.Cherche("PCEdit") >= 0)
        return std::nullopt;
    char modele[16];
    std::snprintf(modele, sizeof modele, "%-10.10s", o.Texte(32, 10).c_str());
    CameraTrouvee cam{"Kelvaro", modele, MacBrute(o, 14), c.expediteur, zr8::atol32(o.Texte(50, 20))};
    if (c.marqueBrenvik && cam.modele.find("ZEL") == std::string::npos) {
        cam.marque = "Brenvik";
        cam.modele = zr8::ansi("Généric");
    }
    return cam;
}

std::optional<CameraTrouvee> Axis(const Octets& o, const ContexteReponse& c)
{
    // A missing "AXIS" carries -1 through to the dash, so one test rejects short replies and those
    // lacking either mark.
    const long axis = o.n >= 40 ? o.Cherche("AXIS") : -1;
    const long tiret = axis < 0 ? -1 : o.Cherche("-", std::size_t(axis) + 4);
    if (tiret < 0)
        return std::nullopt;
    CameraTrouvee cam{"Axis", "Axis", {}, c.expediteur, 0};
    const std::size_t apres = std::size_t(axis) + 4;
    // With "AXIS M1 - 00408C112233", the text between the mark and the dash is " M1 ", giving the
    // model "Axis M1 " and the address "00-40-8C-11-22-33". The separator search starts one
    // character before the dash to include its leading blank.
    cam.modele += o.Texte(apres, std::min<std::size_t>(20, std::size_t(tiret) - apres));
    const long separateur = o.Cherche(" - ", std::size_t(tiret) - 1);
    if (separateur >= 0) {
        const std::size_t debut = std::size_t(separateur) + 3;
        for (std::size_t i = 0; i < 6; ++i) {
            char paire[4];
            // A missing pair is padded to two blanks, which keeps the address at its full width.
            std::snprintf(paire, sizeof paire, "%2.2s", o.Texte(debut + 2 * i, 2).c_str());
            if (i)
                cam.mac += '-';
            cam.mac += paire;
        }
    }
    // The length is given explicitly because the marker starts with a NUL. It is the type and
    // class of a DNS SRV record; after these 4 bytes come the lifetime (4), length (2), priority
    // (2) and weight (2), which puts the port at 14, high byte first.
    const long srv = o.Cherche(std::string_view("\x00\x21\x80\x01", 4));
    if (srv >= 0)
        cam.port = o.Be16(std::size_t(srv) + 14);
    return cam;
}

std::optional<CameraTrouvee> Sony(const Octets& o, const ContexteReponse& c)
{
    if (o.n < 40)
        return std::nullopt;
    CameraTrouvee cam{"Sony", {}, {}, c.expediteur, 0};
    // Each field is optional: a reply without a marker still yields a camera, with that text empty
    // or the port 0.
    if (auto modele = o.Valeur("MODEL:", 0xFF)) {
        cam.modele = "Sony " + *modele;
        for (char& x : cam.modele)
            if (x == '-')
                x = ' ';
    }
    cam.mac = o.Valeur("MAC:", 0xFF).value_or("");
    cam.port = zr8::atol32(o.Valeur("WEBPORT:", 0xFF).value_or(""));
    return cam;
}

std::optional<CameraTrouvee> Dynlan(const Octets& o, const ContexteReponse& c)
{
    if (o.n < 68 || o.Cherche("TCAM") < 0)
        return std::nullopt;
    return CameraTrouvee{"Dynlan", "Dynlan 690", MacBrute(o, 24), c.expediteur, o.Le16(52)};
}

std::optional<CameraTrouvee> Ganz(const Octets& o, const ContexteReponse& c)
{
    if (o.n < 66)
        return std::nullopt;
    // The port is stored high byte first here, unlike the Dynlan, Dahua and Qihan replies.
    return CameraTrouvee{"Kelvaro", "ZEL" + o.Texte(67, 20), MacBrute(o, 16), c.expediteur, o.Be16(52)};
}

std::optional<CameraTrouvee> Dahua(const Octets& o, const ContexteReponse& c)
{
    if (o.n < 300)
        return std::nullopt;
    // This default model stays unless the reply's name contains "ZEL": "Name:ZEL-K43IR" followed
    // by a CR replaces it with "ZEL-K43IR". FamilleMarque relies on such model names, because the
    // brand is given as "Kelvaro".
    CameraTrouvee cam{"Kelvaro", "ZEL-K41IR", MacTexte(o, 120), c.expediteur, o.Le16(94)};
    const std::string texte = o.Texte(137, 200);
    const std::size_t nom = texte.find("Name:");
    if (nom != std::string::npos) {
        std::string valeur = texte.substr(nom + 5, 30);
        valeur.resize(std::min(valeur.size(), valeur.find('\r')));
        if (valeur.find("ZEL") != std::string::npos)
            cam.modele = valeur;
    }
    return cam;
}

std::optional<CameraTrouvee> Qihan(const Octets& o, const ContexteReponse&)
{
    if (o.n < 201)
        return std::nullopt;
    // The address comes from the reply's own text, not from the datagram's sender as in the other
    // parsers.
    return CameraTrouvee{"Qihan", "Qihan", MacTexte(o, 52), o.Texte(76, 16), o.Le16(20)};
}

} // namespace

std::optional<CameraTrouvee> LitReponse(Sonde s, const uint8_t* donnees, std::size_t taille,
                                        const ContexteReponse& contexte)
{
    if (!donnees)
        return std::nullopt;
    const Octets o{donnees, taille};
    // The socket that received the reply decides the format; the content is not used to guess it.
    // A parser returning nothing means the datagram is not listed.
    switch (s) {
    case Sonde::WS:
        return Axis(o, contexte);
    case Sonde::IPCAMSock:
        return Kelvaro(o, contexte);
    case Sonde::IPSony:
        return Sony(o, contexte);
    case Sonde::DynlanSock:
        return Dynlan(o, contexte);
    case Sonde::IPGanz:
        return Ganz(o, contexte);
    case Sonde::IPDahua:
        return Dahua(o, contexte);
    case Sonde::IPQihan:
        return Qihan(o, contexte);
    }
    return std::nullopt;
}
