#pragma once
// The ticket lines a player film's "msr" output holds for a camera linked to a cash register:
// each line "time;line number;text;" ended by CR LF, the time in ms from the film's start.
// Point-of-sale minutes (".cai") give their records' lines; OMC minutes (".omc") give the
// operations of the register's screen, cut into left and right columns.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "libs/recordings/fichiers_annexes.h"

inline constexpr int LignesTicket = 10;
inline constexpr std::size_t LongueurLigneTicket = 200;

// LignesGauche and LignesDroite of the export.
struct TicketDecoupe {
    std::array<std::string, LignesTicket> Gauche, Droite;
};
// Cuts an OMC operation text into at most 10 pairs: lines end at a line feed, a TAB separates
// a left part from a right part.
TicketDecoupe DecoupeTicket(std::string_view texte);

// The state the ticket lines keep from one minute to the next of a film.
class LignesTickets {
public:
    using Journal = std::function<void(const std::string&)>;

    // The lines of a ".cai" minute (its bytes), `decalage` the minute's offset in the film.
    std::string Caisse(std::string_view octets, uint32_t decalage);
    // The lines of an ".omc" minute; `indexMinute` counts the film's minutes from 0; `journal`
    // receives the export log's lines.
    std::string Omc(std::string_view octets, int indexMinute, const Journal& journal);

private:
    void LignesRecordCaisse(std::string& sortie, const LigneCaisse& record, uint32_t temps);

    int derniereLigneGenre4_ = 0; // line number a kind-4 ticket reached
    int compteurPaires_ = 1;      // OMC kind-3 lines, 1..10
};
