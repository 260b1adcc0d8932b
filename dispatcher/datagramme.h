#pragma once
// One received datagram as the handlers see it, and the reading of its ";"-terminated fields.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Datagramme {
    // Every received byte: the fields and the texts handed off are read from them, a NUL being
    // a control character like any other, so that nothing behind it is lost.
    std::string_view texte;
    // The bytes up to the first NUL, where the keywords are looked for: a sender's buffer may
    // still hold a former text behind its NUL.
    std::string_view motsCles;
    std::string_view expediteur; // dotted IPv4 address of the sender
};

Datagramme FormeDatagramme(std::string_view recu, std::string_view expediteur);

// Reads fields from a position of the text: a field runs to the next ";" and the next
// field begins after it. A field is kept with at most `largeur` characters.
class LecteurChamps {
public:
    LecteurChamps(std::string_view texte, std::size_t position);
    // The reader placed just behind the first occurrence of the keyword (at the end when absent).
    static LecteurChamps ApresMotCle(std::string_view texte, std::string_view motCle);

    // The next field; none when no ";" ends it.
    std::optional<std::string> Champ(std::size_t largeur);
    // The next field read as a 32-bit decimal integer, the way atol reads it.
    std::optional<int32_t> Nombre(std::size_t largeur);
    // The text from the current position to the end.
    std::string_view Reste() const { return texte_.substr(position_); }

private:
    std::string_view texte_;
    std::size_t position_;
};

// The state field: "OUI", exactly, means on.
bool EtatOui(std::string_view champ);
