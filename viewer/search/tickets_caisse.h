#pragma once
// The cash-register tickets that the recorder keeps beside a camera's minutes: the operation and
// seller lists of the points-of-sale search, the ticket records of a side file or of a summary
// block, and the result line of a ticket. Plain functions over bytes, without windows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/search/ligne_resultat.h"

inline constexpr int MaxOperationsCaisse = 500;

struct OperationCaisse {
    std::string Code;    // 4 characters
    std::string Libelle; // at most 50 characters
};

// "strator.txt": every non-empty line is an operation numbered "%04d" from 1.
std::vector<OperationCaisse> LitOperationsStrator(std::string_view contenu);
// "leo.txt": "field1 TAB code TAB label" with a 4-character code and a label ended by a TAB, a
// CR or a LF; other lines are skipped.
std::vector<OperationCaisse> LitOperationsLeo(std::string_view contenu);
// "leo_ven.txt": "field1 TAB field2 TAB name" with the name ended by a blank (at most 30).
std::vector<std::string> LitVendeurs(std::string_view contenu);

// The operation list of the program folder: "strator.txt" when a Strator register exists, else
// "leo.txt"; empty when the file is missing.
std::vector<OperationCaisse> ChargeOperationsCaisse(const std::filesystem::path& dossier, bool presenceStrator);
std::vector<std::string> ChargeVendeursCaisse(const std::filesystem::path& dossier);

// The two kinds of register software: side files ".cai" and ".str".
enum class GenreCaisse { Leo, Strator };

// Filters of a search: each empty when its box is not ticked. The operation key is the entry's
// code for a LEO register, its label for a Strator one.
struct FiltresCaisse {
    std::optional<std::string> Operation, Vendeur, Libre;
};

struct TicketTrouve {
    int Seconde = 0;
    std::string Partie; // the ticket line (LEO, at most 50) or the operation (Strator, at most 20)
};

// The second within its minute of a line's time, 6 digits of milliseconds: a malformed value is
// clamped to the minute (0..59), so that its line and its playback jump stay inside the minute.
int SecondeDansMinute(std::string_view millisecondes);

// The records of a side file or block: "6 digits ms" "6 digits L" then L characters. A length of
// 0 or less skips the header; a record running past the end stops; fewer than 20 characters of
// text is ignored. LEO records must carry the register's code.
std::vector<TicketTrouve> AnalyseTickets(std::string_view octets, GenreCaisse genre, int32_t code,
                                         const FiltresCaisse& filtres);

// "Le <date> à HHhMMmSS : <register> <camera> <ticket>", fixed widths.
std::string LigneCaisse(std::string_view date, std::string_view heure, std::string_view minute, int seconde,
                        std::string_view caisse, std::string_view camera, std::string_view partie);

struct LigneCaisseLue {
    LigneResultat Ligne; // date, time and camera
    std::string Caisse;  // the register label, trailing blanks removed
};
// Nothing when the date or the time lacks its blank.
std::optional<LigneCaisseLue> AnalyseLigneCaisse(std::string_view ligne);

// Trailing blanks cut.
void SupprimeBlancsFin(std::string& texte);

// A block of a summary reply: "##!!##", a 16-character minute stamp "dd-mm-yyyy-HH-MM", the
// minute's data up to the next marker.
struct BlocRecap {
    std::string Horodatage;
    std::string_view Donnees;
};
// Stops at a marker followed by 16 characters or fewer.
std::vector<BlocRecap> DecoupeBlocs(std::string_view reponse);

// The playback second of a hit: two seconds earlier, never below 0.
int SecondeOuverture(int seconde);
