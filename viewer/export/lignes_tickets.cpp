/*
 * Turns the records of cash register minutes into "time;line;text;" lines. Caisse sends each
 * record through LignesRecordCaisse, which picks the line number from the record's kind; Omc skips
 * the records at the head until the times rise, then places each operation, its text cut into two
 * columns by DecoupeTicket. The last line of a kind-4 ticket and the pair counter stay in the
 * object between calls, so a film's minutes must go through one object, in time order.
 */
#include "viewer/export/lignes_tickets.h"

#include <cstdio>
#include <vector>

#include "platform/cp1252.h"

namespace {

// The result stops at 511 characters, as snprintf cuts what does not fit in the buffer.
std::string FormateLignesTickets(const char* format, auto... valeurs)
{
    char texte[512];
    std::snprintf(texte, sizeof texte, format, valeurs...);
    return texte;
}

std::string Coupe(std::string_view texte)
{
    return std::string(texte.substr(0, LongueurLigneTicket));
}

// Gives at least one piece, which LignesRecordCaisse relies on when it reads the first: an empty
// text gives one empty piece, and "A\r\n" gives "A" and an empty one.
std::vector<std::string_view> Morceaux(std::string_view texte)
{
    std::vector<std::string_view> morceaux;
    for (;;) {
        const auto fin = texte.find("\r\n");
        morceaux.push_back(texte.substr(0, fin));
        if (fin == std::string_view::npos)
            return morceaux;
        texte.remove_prefix(fin + 2);
    }
}

constexpr int DerniereLigneCaisse = 30;

// Each column is cut again here, to 50 characters, below the 200 that Coupe allows.
std::string LignePaire(int64_t temps, int ligne, const std::string& gauche, const std::string& droite)
{
    return FormateLignesTickets("%u;%d;%.50s %.50s;\r\n", static_cast<uint32_t>(temps), ligne, gauche.c_str(), droite.c_str());
}

} // namespace

// "A\nB\tC\nD" gives the pairs (A, empty), (B, C) and (D, empty): a pass takes a line ended by a
// line feed as a left part, then looks for a TAB in what remains.
TicketDecoupe DecoupeTicket(std::string_view reste)
{
    TicketDecoupe t;
    int n = 0;
    while (n < LignesTicket) {
        // This step can fill the tenth pair, so the count is tested again before the code below
        // writes at index n.
        if (const auto lf = reste.find('\n'); lf != std::string_view::npos) {
            t.Gauche[n++] = Coupe(reste.substr(0, lf));
            reste.remove_prefix(lf + 1);
            if (n == LignesTicket)
                break;
        }
        const auto tab = reste.find('\t');
        if (tab != std::string_view::npos) {
            t.Gauche[n] = Coupe(reste.substr(0, tab));
            const auto lf = reste.find('\n', tab + 1);
            if (lf == std::string_view::npos) {
                t.Droite[n] = Coupe(reste.substr(tab + 1));
                break;
            }
            t.Droite[n++] = Coupe(reste.substr(tab + 1, lf - tab - 1));
            reste.remove_prefix(lf + 1);
            continue;
        }
        const auto lf = reste.find('\n');
        t.Gauche[n++] = Coupe(reste.substr(0, lf));
        if (lf == std::string_view::npos)
            break;
        reste.remove_prefix(lf + 1);
    }
    return t;
}

void LignesTickets::LignesRecordCaisse(std::string& sortie, const LigneCaisse& record, uint32_t temps)
{
    const std::string debut = FormateLignesTickets("%u;", temps);
    sortie += debut;
    int ligne = 5;
    switch (record.genre) {
    case 1: ligne = 1; break;
    case 2: ligne = 2; break;
    case 3: ligne = 4; break;
    default:
        for (int k = 5; k < derniereLigneGenre4_; ++k)
            sortie += FormateLignesTickets("%d;", k) + "  ;\r\n" + debut;
    }
    if (ligne > DerniereLigneCaisse) {
        sortie += "\r\n";
        return;
    }
    sortie += FormateLignesTickets("%d;", ligne);
    const auto morceaux = Morceaux(record.texte);
    for (std::size_t i = 0;; ++i) {
        sortie += Coupe(morceaux[i]);
        if (i + 1 == morceaux.size() || ligne + 1 > DerniereLigneCaisse) {
            sortie += ";\r\n";
            break;
        }
        sortie += ";\r\n" + debut + FormateLignesTickets("%d;", ++ligne);
    }
    if (record.genre == 4)
        derniereLigneGenre4_ = ligne;
    if (record.genre == 2 && morceaux.size() == 1)
        sortie += debut + "3;  ;\r\n";
}

std::string LignesTickets::Caisse(std::string_view octets, uint32_t decalage)
{
    std::string sortie;
    for (const LigneCaisse& record : LitCaisse(octets))
        LignesRecordCaisse(sortie, record, static_cast<uint32_t>(record.temps) + decalage);
    return sortie;
}

std::string LignesTickets::Omc(std::string_view octets, int indexMinute, const Journal& journal)
{
    journal("OMC-1\r\n");
    const auto records = LitOmc(octets);
    std::size_t aJeter = 0;
    // With times 58000, 57000, 3000, 4000 the first two records are dropped and output starts at
    // 3000. If the times never rise, only the last record is kept.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (TempsOmc(records[i], indexMinute) > TempsOmc(records[i - 1], indexMinute))
            break;
        ++aJeter;
    }
    journal(FormateLignesTickets(zr8::ansi("%d frames à jetter\r\n").c_str(), static_cast<int>(aJeter)));
    std::string sortie;
    for (std::size_t i = aJeter; i < records.size(); ++i) {
        const RecordOmc& r = records[i];
        const int64_t temps = TempsOmc(r, indexMinute);
        journal(FormateLignesTickets(zr8::ansi("Opération %d\r\n").c_str(), r.genre));
        if (r.genre == 0) {
            for (int ligne = 1; ligne <= 14; ++ligne)
                sortie += FormateLignesTickets("%u;%d; ;\r\n", static_cast<uint32_t>(temps), ligne);
            compteurPaires_ = 1;
        } else if (r.genre == 2 || r.genre == 4) {
            const TicketDecoupe t = DecoupeTicket(r.texte);
            sortie += LignePaire(temps, r.genre == 2 ? 1 : 13, t.Gauche[0], t.Droite[0]);
        } else if (r.genre == 3) {
            const TicketDecoupe t = DecoupeTicket(r.texte);
            for (int k = 0; k < LignesTicket; ++k)
                if (!t.Gauche[k].empty() || !t.Droite[k].empty())
                    sortie += LignePaire(temps, k + compteurPaires_ + 2, t.Gauche[k], t.Droite[k]);
            // Moves on by one for each operation, however many pairs it held, and returns to 1
            // after 10.
            compteurPaires_ = compteurPaires_ % LignesTicket + 1;
        }
    }
    return sortie;
}
