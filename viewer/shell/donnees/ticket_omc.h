#pragma once
// What an OMC ticket window shows, without widgets: the header's and the footer's four labels
// and the body's 60 rows of a left and a right label, each with its text, visibility and font.
// Blocks of a register's records fill it: a header, body lines that add up from block to
// block, a footer, or a clear.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/recordings/enregistrement_omc.h"
#include "viewer/shell/donnees/proprietes_omc.h"

inline constexpr int LignesTicketOMC = 60;
inline constexpr std::size_t LargeurLigneOMC = 200;

// A block's text cut into rows: each turn takes one whole line (a TAB kept in it), then one line
// split at the first TAB after it into a left and a right part. At most 200 characters a part.
struct TexteDecoupeOMC {
    std::array<std::string, LignesTicketOMC> Gauche, Droite;
};
TexteDecoupeOMC DecoupeTexteOMC(std::string_view texte);

struct PoliceOMC {
    int32_t Couleur = 0; // Windows colour
    std::string Nom;
    int32_t Taille = 10; // points, 1 to 100
    bool Gras = false, Italique = false, Souligne = false, Barre = false;
    bool operator==(const PoliceOMC&) const = default;
};
inline constexpr int32_t TailleMinOMC = 1, TailleMaxOMC = 100;

// The font of a label of `section` for that record: the section's colour, name, size and
// styles, the record's style bytes added, its size delta added (kept within 1 to 100 points),
// its colour override when its flag is set.
PoliceOMC AppliqueStyleSection(const StyleSectionOMC& section, const EnregistrementOMC& record);

struct LabelOMC {
    std::string Texte;
    bool Visible = false;
    PoliceOMC Police;
};

// Header and footer labels: 1G, 1D, 2G, 2D.
enum PlaceOMC { Place1G = 0, Place1D = 1, Place2G = 2, Place2D = 3 };

class TicketOMC {
public:
    std::array<LabelOMC, 4> Entete, Pied;
    std::array<LabelOMC, LignesTicketOMC> Gauche, Droite;
    int32_t NombreLignes = 0; // body rows holding text so far

    // Every label empty and the body's hidden; the body starts again at row 0.
    void Efface();
    // A record's block, styled by the register's properties. Kinds other than clear, header,
    // body and footer change nothing.
    void Applique(const EnregistrementOMC& record, const ProprietesTicketOMC& proprietes);

private:
    void Cadre(std::array<LabelOMC, 4>& labels, const TexteDecoupeOMC& texte, const PoliceOMC& police);
    void Corps(const TexteDecoupeOMC& texte, const PoliceOMC& police);
};
