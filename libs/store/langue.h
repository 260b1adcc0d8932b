#pragma once
// The language tables of the settings program: 400 labels, 150 messages and 3 language names,
// filled from the language file by the settings window. Texts are numbered from 1 as in that
// file; until a file gives an entry it is empty, and the forms then keep their own French text.
// Texts are Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

constexpr int NbLibellesLangue = 400;
constexpr int NbMessagesLangue = 150;
constexpr int NbNomsLangues = 3;

struct TablesLangue {
    std::array<std::string, NbLibellesLangue> LibellesLangue; // label n at n - 1
    std::array<std::string, NbMessagesLangue> MessagesLangue; // message n at n - 1
    std::array<std::string, NbNomsLangues> NomsLangues;
    // The last load of an existing file met at least one start tag; captions are applied only then.
    bool LanguesChargees = false;
    // Slot (file number minus one) that the next text of each kind goes to; -1 before any id.
    int32_t IdLibelle = -1;
    int32_t IdMessage = -1;
    int32_t IdLangue = -1;
};

// The program's tables (main thread; the loader holds the data lock).
TablesLangue& Langue();

// Label or message `numero` (from 1), or `defaut` when the table has no text for it.
std::string Libelle(int numero, std::string_view defaut);
std::string Message(int numero, std::string_view defaut);

// A language-table text with each "%s" or "%d" replaced by the next argument in turn and "%%"
// by "%"; a mark beyond the arguments stays as it is. The arguments are never read as a format.
std::string RemplitTexte(std::string_view modele, const std::vector<std::string>& arguments);

// The code of a language name: its first two letters in lower case ("Francais" -> "fr").
std::string CodeLangue(std::string_view langue);
// The code of the program's current language (Etat().Reglages.LangueInterface).
std::string CodeLangueCourante();

// True when `texte` is not empty and the element path `chemin` begins with it.
bool CheminCommencePar(std::string_view chemin, std::string_view texte);

// Stores one text content item of the language file found under the element path `chemin`
// (element names from the root joined by "."), for the language `code`. An id that is not a
// decimal integer is journalled under "ImporteLibelles" and dropped.
void ImporteLibelles(TablesLangue& tables, std::string_view chemin, const std::string& contenu,
                     std::string_view code);

// Writes the labels to "multilingue.txt" and the messages to "multilingue2.txt" in `dossier`:
// one line each, at most 300 characters, CR LF. A file that cannot be written is skipped.
void EcritDumpsLangue(const TablesLangue& tables, const std::filesystem::path& dossier);
