#pragma once
// Plate texts as the viewer lists, searches and compares them. Readers confuse B and 8, D or Q
// and 0: where a reading fits a pattern of letter and digit positions for its length, each
// position is turned into a letter or a digit through a small table of look-alikes. Comparing
// folds the remaining look-alikes together and accepts containment. Upper-case ASCII expected;
// lower-case letters and any other character belong to no class.
#include <string>

// Sizes a region from a reduction code: 0 whole, 1 3/4, 2 1/2, 3 1/3, 4 1/4, anything else 1/5.
int TailleReduite(int taille, int code);

bool EstCaractereLettre(char c); // 'A'..'Z', '0', '8'
bool EstCaractereChiffre(char c); // '0'..'9', 'B', 'D', 'Q'
char VersLettre(char c);         // '0' -> 'D', '8' -> 'B'
char VersChiffre(char c);        // 'D', 'Q' -> '0', 'B' -> '8'

// Characters 1-2 letter-like, 3-5 digit-like, 6-7 letter-like (only the first seven looked at).
bool EstFormatPlaque7(const std::string& texte);
// A text of exactly 7 characters put in the form L L D D D L L; any other length unchanged.
void CorrigePlaque7(std::string& texte);
// Finds a plate L L D D D L L in a reading of 7 to 9 characters (one spurious character at
// either end of an 8-character reading, one at each end of a 9-character one) and puts it back
// in canonical form; false, the text unchanged, when there is none.
bool ExtraitPlaque(std::string& texte);
// The patterns of 5 to 9 characters (leading digits, letters, two final digits), in place.
void NormalisePlaque(std::string& texte);
// '0', 'Q' -> 'D', '8' -> 'B', '5' -> 'S', '2' -> 'Z', in place.
void ReplieCaracteres(std::string& texte);
// Whether a plate matches a filter: an empty filter, equal texts, or one folded text (at most
// 100 characters) containing the other.
bool ComparePlaques(const std::string& plaque, const std::string& filtre);
// ExtraitPlaque, and NormalisePlaque when that finds no plate: the form readings are kept in.
void NormaliseLecture(std::string& texte);
