#pragma once
// The viewer's numbered texts: "langues.csv" in the program's folder, one text per line (text n
// on line n, from 1), one ";"-separated column per language, Windows-1252. The code asks for
// text n and keeps its built-in text when the table has none. Loaded at start (and again when
// the language changes); read from any thread.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

constexpr const char* NomFichierLangues = "langues.csv";
// Longest text; longer ones are cut.
constexpr size_t LongueurMaxTexteLangue = 100;

// The texts of column `colonne` (0 = first) of the file, as the loader keeps them: lines read
// 499 characters at a time (a longer line gives several texts), the line end dropped; "???" for
// a line with too few columns; each text cut at its next ";" and to 100 characters. An empty
// line is an empty text. Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> LitTextesLangue(const std::filesystem::path& fichier, int colonne);

// (Re)loads the table for `colonne` from "langues.csv" of `dossierBase` (the name found without
// regard to case); no table when the file is missing.
void ChargeLangues(int colonne, const std::filesystem::path& dossierBase);
// The same from the program's folder.
void ChargeLangues(int colonne);

// Copies text `numero` into `sortie` and answers 0; answers -1 and leaves `sortie` untouched
// when there is no table or `numero` is not 1..NbTextesLangue().
int TexteLangue(int numero, std::string& sortie);
int NbTextesLangue();
