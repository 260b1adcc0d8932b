#pragma once
// The language tables of the settings program: 400 labels, 150 messages and 3 language names,
// filled from the language file by the settings window. Texts are numbered from 1 as in that
// file; until a file gives an entry it is empty, and the forms then keep their own French text.
#include <array>
#include <string>
#include <string_view>

constexpr int NbLibellesLangue = 400;
constexpr int NbMessagesLangue = 150;
constexpr int NbNomsLangues = 3;

struct TablesLangue {
    std::array<std::string, NbLibellesLangue> LibellesLangue; // label n at n - 1
    std::array<std::string, NbMessagesLangue> MessagesLangue; // message n at n - 1
    std::array<std::string, NbNomsLangues> NomsLangues;
};

// The program's tables (main thread; the loader holds the data lock).
TablesLangue& Langue();

// Label or message `numero` (from 1), or `defaut` when the table has no text for it.
std::string Libelle(int numero, std::string_view defaut);
std::string Message(int numero, std::string_view defaut);
