#pragma once
// The viewer's look file "visualisateur.lck" in the data folder: 19 text lines, one value each,
// read and written here for both programs. Colours are Windows colour values 0x00BBGGRR; texts
// are Windows-1252 bytes of at most 100 characters.
#include <cstdint>
#include <filesystem>
#include <string>

#include "libs/store/valeurs_programme.h"

// The 19 values of the look file, in line order, with the defaults of "Valeurs par défaut".
struct Apparence {
    int32_t CouleurTitres = 0x482400;          // 1
    int32_t CouleurFond = 0x333333;            // 2
    std::string NomApplication = "quelvoZR8";  // 3
    std::string FichierLogo;                   // 4
    int32_t CouleurBandeau = 0x482400;         // 5
    int32_t CouleurAlarme = 0x0000FF;          // 6
    int32_t CouleurBoutonDe = 0x482400;        // 7
    int32_t CouleurBoutonA = 0x482400;         // 8
    int32_t CouleurSurvolDe = 0xD77800;        // 9
    int32_t CouleurSurvolA = 0xD77800;         // 10
    int32_t CouleurZozivezo = 0xFFF2E8;        // 11
    int32_t CouleurZozivezoGroupes = 0x333333; // 12
    int32_t TaillePolice = 10;                 // 13
    int32_t AugmentationBandeauMagneto = 0;    // 14
    int32_t MontrerCameraSelectionnee = 0;     // 15
    int32_t CouleurPolice = 0xFFFFFF;          // 16
    std::string NomPolice = "Tahoma";          // 17
    int32_t CouleurPoliceZozivezo = 0xFFFFFF;  // 18
    int32_t ColonneLangue = 0;                 // 19
};

inline constexpr int NombreLignesLook = 19;
inline constexpr std::size_t LongueurTexteLook = 100;

// A set of line numbers 1 to 19: bit n - 1 stands for line n.
using LignesLook = uint32_t;
constexpr LignesLook LignesDe(int premiere, int derniere)
{
    LignesLook lignes = 0;
    for (int n = premiere; n <= derniere; ++n)
        lignes |= LignesLook{1} << (n - 1);
    return lignes;
}
// The lines each reader takes: the viewer's start and its main window (all but line 11), the
// look dialog (all), the base re-read of the downloads (1 to 5), the settings program.
inline constexpr LignesLook LignesVisualisateur = LignesDe(1, 10) | LignesDe(12, 19);
inline constexpr LignesLook LignesDialogueLook = LignesDe(1, 19);
inline constexpr LignesLook LignesBaseLook = LignesDe(1, 5);
inline constexpr LignesLook LignesReglageLook = LignesDe(1, 5) | LignesDe(7, 13) | LignesDe(16, 18);

// The lines of `lignes` the file has, over `look`: numbers like atol (a line that is no number
// gives 0), texts cut to 100 characters, CR and LF stripped. Lines the file lacks and lines
// outside `lignes` keep their values. False when the file cannot be read (nothing changes).
bool LitLignesLook(const std::filesystem::path& fichier, Apparence& look, LignesLook lignes);
// The 19 lines as the file holds them: "%d\r\n" for numbers, "%.100s\r\n" for texts.
std::string TexteLook(const Apparence& look);
// Replaces the file atomically with the 19 lines; false (the old file kept) on failure.
bool EcritFichierLook(const std::filesystem::path& fichier, const Apparence& look);

// The settings program's values of a file: its own defaults, then lines 1 to 5, 7 to 13 and
// 16 to 18 of the file.
ValeursLook LitFichierLook(const std::filesystem::path& fichier);
// Reads the look file of the program's data folder into the program state.
void LitFichierLook();
