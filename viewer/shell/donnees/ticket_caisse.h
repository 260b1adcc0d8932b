#pragma once
// What a cash-register ticket window shows, without widgets: per set (live and playback) the
// title, the two memos with their font, and the 38 body lines; and the memo lines that wait for
// the next body. Kind-0 files (line records ended by 0x02, styled by the "leo.ini" codes) and
// kind-2 files (whole tickets of four ';'-ended fields) are parsed into it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/shell/donnees/codes_leo.h"

inline constexpr int NombreLignesTicket = 38;
inline constexpr int MaxLignesEnAttente = 10;
inline constexpr std::size_t LargeurLigneTicket = 100;
inline constexpr char SeparateurTicket = 0x02;

struct StyleTexte {
    int32_t Couleur = 0; // Windows colour value 0x00BBGGRR
    bool Gras = false, Barre = false;
    bool operator==(const StyleTexte&) const = default;
};

struct LigneTicket {
    std::string Texte;
    bool Visible = false;
    StyleTexte Style;
};

struct MemoTicket {
    std::string Texte;
    StyleTexte Style;
};

// One set of controls: live (Panel1, Memo1, Memo2, Ligne1..38) or playback (Panel2, Memo4,
// Memo5, Label1..38).
struct JeuTicket {
    std::string Titre;
    MemoTicket Memo1, Memo2;
    std::array<LigneTicket, NombreLignesTicket> Lignes;
};

struct LignesEnAttente {
    int Nombre = 0;
    std::array<std::string, MaxLignesEnAttente> Textes;
    std::array<StyleTexte, MaxLignesEnAttente> Styles;
    bool Annule = false, MoinsUn = false;
};

class TicketCaisse {
public:
    // `codes` styles the kind-0 memos and lines; 'B' takes `couleurPolice`.
    TicketCaisse(const CodesLeo& codes, int32_t couleurPolice) : codes_(codes), couleurPolice_(couleurPolice) {}

    JeuTicket& Jeu(bool lecture) { return lecture ? lecture_ : live_; }
    const JeuTicket& Jeu(bool lecture) const { return lecture ? lecture_ : live_; }
    const LignesEnAttente& Attente() const { return attente_; }

    // Empties and hides the 38 lines of the set.
    void EffaceTicketCaisse(bool lecture);
    // A kind-0 text: the records of register `numero` in order; the others, records shorter than
    // 21 characters and a last record without its separator are not shown.
    void AfficheGenre0(bool lecture, int numero, std::string_view texte);
    // A kind-2 text: each ticket (12 header characters, N characters) shown over the previous.
    void AfficheGenre2(bool lecture, std::string_view texte);

    void AppliqueStyleMemo(MemoTicket& memo, std::string_view code, bool lecture);
    void AfficheLignesTicket(bool lecture, std::string_view code, std::string_view corps);
    void MarqueMemoAnnule(bool marque, bool lecture);
    void PrefixeMemoMoinsUn(bool marque, bool lecture);

private:
    void AfficheRecordLeo(bool lecture, std::string_view record);
    void AfficheTicketStrator(JeuTicket& jeu, std::string_view ticket);
    StyleLeo Style(std::string_view code) const;

    const CodesLeo& codes_;
    int32_t couleurPolice_;
    JeuTicket live_, lecture_;
    LignesEnAttente attente_;
};
