#pragma once
// The three user screen files, without widgets: the window file (".ecr": the main window's
// place), the display file (".ini": 192 lines of display options, the mosaic and the 16 pane
// lines) and the named screen (".moz": the mosaic and the 16 pane lines). Every line written
// ends with CR LF; every line read is cut to 300 characters; numbers are read like atol.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct FicheVoie;

inline constexpr int VoiesMemoire = 16;
inline constexpr int LignesFichierAffichage = 192;
inline constexpr int32_t PremierNumeroPlan = 10001;

// The file of a user (or a screen name) in DONNEES: "all_visu" with the extension when the name
// is empty, else the name cut to 20 characters, any path separator in it made a plain
// character. nullopt when no file name can be made of it ("." or "..").
std::optional<std::filesystem::path> FichierEcranUtilisateur(const std::filesystem::path& donnees,
                                                             const std::string& nom, std::string_view extension);

// One pane line: what the pane showed, read back into the mosaic memory.
struct LigneVoieLue {
    std::optional<std::string> Site; // the recorder name before ':', at most 20 characters
    int32_t Numero = -1;             // -1 empty, 10001 + n plan n, otherwise a camera key
};
// "10001+n" for a plan found in the plan table, "%.20s:%d" for a camera found in the camera
// table (the recorder name must match too in multi-site mode), "-1" otherwise.
std::string LigneVoie(const FicheVoie& voie, bool multiSites);
LigneVoieLue LitLigneVoie(std::string_view ligne);

// The window file.
struct FenetreEcran {
    bool Maximisee = false;
    int32_t Haut = 0, Gauche = 0, Largeur = 0, Hauteur = 0;
};
// False when the file cannot be read. A maximised window gives Maximisee alone; the other
// fields keep what they held, as do those of lines the file lacks.
bool LitFichierFenetre(const std::filesystem::path& fichier, FenetreEcran& fenetre);
// "1" alone when maximised, else "0" and top, left, width, height. False when not written.
bool EcritFichierFenetre(const std::filesystem::path& fichier, const FenetreEcran& fenetre);

// The display values that the display file carries.
struct AffichageEcran {
    bool AutoRemplissage = false;
    std::string DebutAutoRemplissage = "1"; // written as a number, read back as text
    bool Ajuster = false, TailleReelle = false, Cycle = false;
    std::string DureeCycle = "0";
    int32_t QMjpeg = 3, FMjpeg = 3; // 1..4 and 1..5
    int32_t Mosaique = 0;           // written: the mosaic on screen; read: the one remembered
    std::array<std::string, VoiesMemoire> Voies{}; // pane lines to write
    std::array<std::optional<LigneVoieLue>, VoiesMemoire> VoiesLues{}; // pane lines read
    int32_t Opacite = 120;
    bool MasquerBandeaux = false, PleinEcran = false, ToujoursVisible = false, FenetreNormale = false;
};
// Reads at most 192 lines into `a`: only the values of the lines present change, and lines 7,
// 8 and 9 only when within their range. The number of lines read; -1 when the file cannot be
// read.
int LitFichierAffichage(const std::filesystem::path& fichier, AffichageEcran& a);
bool EcritFichierAffichage(const std::filesystem::path& fichier, const AffichageEcran& a);

// The named screen.
struct EcranNomme {
    std::optional<int32_t> Mosaique;
    std::array<std::optional<LigneVoieLue>, VoiesMemoire> Voies{};
};
std::optional<EcranNomme> LitEcranNomme(const std::filesystem::path& fichier);
bool EcritEcranNomme(const std::filesystem::path& fichier, int32_t mosaique,
                     const std::array<std::string, VoiesMemoire>& voies);
