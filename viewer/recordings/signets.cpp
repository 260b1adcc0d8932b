/*
 * Keeps the bookmark table in memory and carries it to and from a binary file, field by field, so
 * that the bytes do not depend on the machine. Ajoute fills the table up to NbSignets and Saute
 * walks it through IndexSuivant. The functions without a table argument do the same work on the
 * single table of SignetsLecteur. No lock is taken here, so callers must not use that table from
 * two threads at once.
 */
#include "viewer/recordings/signets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

void EcritInt16(char* o, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    o[0] = static_cast<char>(u & 0xFF);
    o[1] = static_cast<char>(u >> 8);
}

int16_t LitInt16(const char* o)
{
    // Each byte goes through uint8_t first, or a negative char would spread its sign over the high
    // byte. E9 07 gives 0x07E9, that is 2025.
    const auto u = static_cast<uint16_t>(static_cast<uint8_t>(o[0]) | (static_cast<uint8_t>(o[1]) << 8));
    return static_cast<int16_t>(u);
}

} // namespace

bool Signets::Ajoute(const Signet& s)
{
    if (NbSignets >= MaxSignets)
        return false;
    Table[static_cast<std::size_t>(NbSignets++)] = s;
    return true;
}

const Signet* Signets::Saute()
{
    if (NbSignets < 1)
        return nullptr;
    // With three bookmarks the index goes -1, 0, 1, 2, 0. IndexSuivant itself moves nothing, so
    // the hint can look ahead with it.
    SignetCourant = IndexSuivant();
    return &Table[static_cast<std::size_t>(SignetCourant)];
}

void Signets::Efface()
{
    NbSignets = 0;
    SignetCourant = 0;
}

bool ChargeSignets(Signets& s, const std::filesystem::path& fichier)
{
    // Reset before the file is opened, so the next jump starts from the first bookmark even when
    // the old table is kept.
    s.SignetCourant = -1;
    std::ifstream in(fichier, std::ios::binary);
    if (!in)
        return false;
    s.NbSignets = 0;
    char o[TailleSignet];
    // A partial record at the end makes the read fail and is dropped. The count is tested first,
    // so a full table stops before another read.
    while (s.NbSignets < MaxSignets && in.read(o, TailleSignet)) {
        Signet& g = s.Table[static_cast<std::size_t>(s.NbSignets++)];
        // The braces fill the fields in their declared order, which therefore has to stay the
        // order of the file.
        g = {LitInt16(o), LitInt16(o + 2), LitInt16(o + 4), LitInt16(o + 6), LitInt16(o + 8), LitInt16(o + 10)};
    }
    return true;
}

bool SauveSignets(const Signets& s, const std::filesystem::path& fichier)
{
    std::ofstream out(fichier, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    for (int i = 0; i < s.NbSignets; ++i) {
        const Signet& g = s.Table[static_cast<std::size_t>(i)];
        char o[TailleSignet];
        int16_t champs[6] = {g.Jour, g.Mois, g.Annee, g.Heure, g.Minute, g.Seconde};
        for (int c = 0; c < 6; ++c)
            EcritInt16(o + 2 * c, champs[c]);
        out.write(o, TailleSignet);
    }
    // The flush pushes the buffered bytes out, so that a late write error still shows in the
    // result.
    return static_cast<bool>(out.flush());
}

Signet SignetDePosition(const PositionLecture& p)
{
    // "dd-mm-yyyy": the day at the start, the month after the first dash, the year after the
    // second.
    const char* t = p.DateMagneto.c_str();
    Signet s;
    // atoi stops at the dash. A missing dash leaves the fields after it at 0.
    s.Jour = static_cast<int16_t>(std::atoi(t));
    const char* tiret = std::strchr(t, '-');
    if (tiret) {
        s.Mois = static_cast<int16_t>(std::atoi(tiret + 1));
        if (const char* second = std::strchr(tiret + 1, '-'))
            s.Annee = static_cast<int16_t>(std::atoi(second + 1));
    }
    s.Heure = static_cast<int16_t>(p.Heure);
    s.Minute = static_cast<int16_t>(p.Minute);
    s.Seconde = static_cast<int16_t>(p.Seconde);
    return s;
}

std::string TexteSignet(const Signet& s)
{
    char texte[96];
    // Six int16 fields take at most 6 characters each, so the text fits the buffer even with odd
    // values.
    std::snprintf(texte, sizeof texte, "Atteindre le signet suivant : %02d/%02d/%04d %02d:%02d:%02d", s.Jour, s.Mois,
                  s.Annee, s.Heure, s.Minute, s.Seconde);
    return texte;
}

std::string DateSignet(const Signet& s)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", s.Jour, s.Mois, s.Annee);
    return texte;
}

Signets& SignetsLecteur()
{
    static Signets signets;
    return signets;
}

std::filesystem::path FichierSignets()
{
    return Visu().Dossiers.DossierDonnees / "signets.bin";
}

int ChargeSignets()
{
    ChargeSignets(SignetsLecteur(), FichierSignets());
    // When the file does not open, this is the count of the table already in memory.
    return SignetsLecteur().NbSignets;
}

void SauveSignets()
{
    SauveSignets(SignetsLecteur(), FichierSignets());
}

std::string TexteSignetSuivant()
{
    const Signets& s = SignetsLecteur();
    if (s.NbSignets < 1)
        return {};
    return TexteSignet(s.Table[static_cast<std::size_t>(s.IndexSuivant())]);
}
