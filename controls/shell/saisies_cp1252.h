#pragma once
// Texts typed into fields that the files keep in Windows-1252: a character with no byte there
// (a Polish or Asian letter, an emoji, a lone combining accent) is refused with one box naming
// the field and the character, rather than being stored as "?".
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace zr8 {

// The refusal's text: message 115 with the field's name and the character as U+XXXX
// (Windows-1252).
std::string TexteCaractereRefuse(const std::string& champ, char32_t caractere);
// The first character of `texte` that the files cannot hold; nothing when there is none.
std::optional<char32_t> CaractereNonEnregistrable(const QString& texte);
// True when the files can hold `texte`; otherwise the box naming `champ`, and false.
bool TexteEnregistrable(const QString& texte, const QString& champ);
// The caption that names a field: the label whose buddy it is, else the label before it (or
// above it, in a grid) in its layout, else the label on its left in its parent; empty when none.
QString LegendeChamp(QWidget* champ);
// Every text field under `racine` (line edits, text areas, grid cells): the first one holding a
// character the files cannot hold gets the box, named by its caption (a cell by its column's
// header or fixed first row; else `nomDefaut`), and the focus; false then.
bool SaisiesEnregistrables(QWidget& racine, const QString& nomDefaut);

} // namespace zr8
