// libFuzzer target over the ticket texts the ticket windows read: the first byte picks kind 0,
// kind 2 or a "leo.ini" table, the rest is the text. Checks that the lines, the pending lines
// and the second memo stay within their widths.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "viewer/shell/donnees/codes_leo.h"
#include "viewer/shell/donnees/ticket_caisse.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

void VerifieJeu(const TicketCaisse& t, bool lecture)
{
    const JeuTicket& jeu = t.Jeu(lecture);
    for (const LigneTicket& l : jeu.Lignes)
        Verifie(l.Texte.size() <= LargeurLigneTicket);
    Verifie(jeu.Memo2.Texte.size() <= 5000);
    Verifie(t.Attente().Nombre >= 0 && t.Attente().Nombre <= MaxLignesEnAttente);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string texte(reinterpret_cast<const char*>(data + 1), size - 1);
    static const CodesLeo codes = [] {
        std::istringstream lignes("code\nNORM\tR\tOUI\tOUI\tOUI\tOUI\nVIDE\t\t\t\t\t\n");
        return LitCodesLeo(lignes);
    }();
    TicketCaisse t(codes, 0xFFFFFF);
    switch (data[0] % 3) {
    case 0:
        t.AfficheGenre0(false, data[0] % 17, texte);
        t.AfficheGenre0(false, data[0] % 17, texte);
        VerifieJeu(t, false);
        break;
    case 1:
        t.AfficheGenre2(true, texte);
        VerifieJeu(t, true);
        break;
    default: {
        std::istringstream lignes(texte);
        const CodesLeo table = LitCodesLeo(lignes);
        Verifie(table.Codes.size() <= MaxCodesLeo);
        StyleLeo style;
        ChercheCodeLeo(table, texte.substr(0, 4), 0, style);
        break;
    }
    }
    return 0;
}
