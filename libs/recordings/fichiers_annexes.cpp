/*
 * Splits the side files of a minute into records: text lines for measures, length-prefixed records
 * for the till and fixed-size ones for OMC. Each reader walks the buffer from its start and copies
 * the texts out, so the results outlive the input. The two binary readers stop at the first record
 * that does not fit and keep those already read.
 */
#include "libs/recordings/fichiers_annexes.h"

#include "platform/numbers.h"
#include "libs/recordings/enregistrement_omc.h"

namespace {

int32_t Decimal(std::string_view donnees, std::size_t pos, std::size_t taille)
{
    return zr8::atol32(donnees.substr(pos, taille));
}

} // namespace

uint64_t DureeSonMs(uint64_t longueurPcm)
{
    // Counts 8 bytes per millisecond: 480,000 bytes last 60,000 ms.
    return longueurPcm / 8;
}

std::vector<LigneMesure> LitMesures(std::string_view donnees)
{
    std::vector<LigneMesure> lignes;
    while (!donnees.empty()) {
        const auto fin = donnees.find('\n');
        const auto ligne = donnees.substr(0, fin);
        // The first 6 characters are the number and the rest is the text: "001500abc" gives 1500
        // and "abc". The min matters for a line shorter than 6, where substr would throw on a
        // start past the end.
        lignes.push_back({Decimal(ligne, 0, 6), std::string(ligne.substr(std::min<std::size_t>(6, ligne.size())))});
        if (fin == std::string_view::npos)
            break;
        donnees.remove_prefix(fin + 1);
    }
    return lignes;
}

std::vector<LigneCaisse> LitCaisse(std::string_view donnees)
{
    constexpr std::size_t debutTexte = 32, longueurMin = 20;
    std::vector<LigneCaisse> lignes;
    std::size_t pos = 0;
    while (donnees.size() - pos >= debutTexte) {
        const EnteteTicket entete = *LitEnteteTicket(donnees, pos);
        const int32_t l = entete.longueur;
        // The length counts from byte 12, so 20 of it covers the rest of the 32-byte prefix: a
        // length of 25 makes a record of 37 bytes with 5 of text. The lower bound must be tested
        // first, because -5 converted to size_t plus 12 wraps to 7 and would pass the second test.
        // A bad length ends the reading, as it leaves no way to find the next record.
        if (l < static_cast<int32_t>(longueurMin) || static_cast<std::size_t>(l) + 12 > donnees.size() - pos)
            break;
        lignes.push_back({entete.temps, Decimal(donnees, pos + 31, 1),
                          std::string(donnees.substr(pos + debutTexte, static_cast<std::size_t>(l) - longueurMin))});
        pos += static_cast<std::size_t>(l) + 12;
    }
    return lignes;
}

std::optional<EnteteTicket> LitEnteteTicket(std::string_view donnees, std::size_t pos)
{
    // The position is compared first because the unsigned subtraction would wrap for one past the
    // end.
    if (pos > donnees.size() || donnees.size() - pos < EnteteRecordTicket)
        return std::nullopt;
    return EnteteTicket{Decimal(donnees, pos, 6), Decimal(donnees, pos + 6, 6)};
}

std::vector<RecordOmc> LitOmc(std::string_view donnees)
{
    std::vector<RecordOmc> records;
    for (std::size_t pos = 0; donnees.size() - pos >= TailleRecordOmc; pos += TailleRecordOmc) {
        // Lit gives nothing for a size other than its own 959 bytes, so TailleRecordOmc must equal
        // that size for this dereference to be valid.
        const auto r = *EnregistrementOMC::Lit(donnees.substr(pos, TailleRecordOmc));
        records.push_back({r.Seconde(), r.Millisecondes(), r.Genre(), r.Texte()});
    }
    return records;
}

int64_t TempsOmc(const RecordOmc& record, int indexMinute)
{
    // Widened to 64 bits before multiplying, since 60000 times a large minute index exceeds 32
    // bits. With a at 12, b at 250 and minute index 2 the result is 132,250.
    return int64_t{record.a} * 1000 + record.b + int64_t{60000} * indexMinute;
}
