#pragma once
// The look of an OMC register's ticket, file "omc<n>.ini" in DONNEES (n = 1 to 16): exactly 879
// bytes, int32 little-endian: left, top, height, width, opacity (50 to 250; its low byte is the
// background window's alpha), the header, body and footer styles (117 bytes each), the display
// time in minutes, the display mode, then 500 zero bytes. Colours are Windows values 0x00BBGGRR.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct StyleSectionOMC {
    int32_t CouleurPolice = 0;
    std::string NomPolice = "Tahoma"; // at most 100 characters
    int32_t TaillePolice = 10;
    bool Gras = false, Italique = false, Souligne = false, Barre = false;
    int32_t CouleurFond = 0xFF0000;
    bool operator==(const StyleSectionOMC&) const = default;
};

enum SectionOMC { SectionEntete = 1, SectionCorps = 2, SectionPied = 3 };
enum ModeAffichageOMC : int32_t { AffichageAutomatique = 0, AffichageManuel = 1, AffichageToujours = 2 };

class ProprietesTicketOMC {
public:
    static constexpr std::size_t Taille = 879;

    // A zero block.
    ProprietesTicketOMC() = default;
    // The block of a file's bytes; nothing unless they are exactly 879.
    static std::optional<ProprietesTicketOMC> Lit(std::string_view octets);
    // What is written when the file is missing or of another length: opacity 50, each section
    // black "Tahoma" 10 without style on 0xFF0000, 3 minutes, manual mode, and that geometry.
    static ProprietesTicketOMC Defaut(int32_t gauche, int32_t haut, int32_t hauteur, int32_t largeur);

    int32_t Gauche() const { return Entier(0); }
    int32_t Haut() const { return Entier(4); }
    int32_t Hauteur() const { return Entier(8); }
    int32_t Largeur() const { return Entier(12); }
    int32_t Opacite() const { return Entier(16); }
    int32_t TempsAffichage() const { return Entier(371); }
    int32_t ModeAffichage() const { return Entier(375); }
    void FixeGeometrie(int32_t gauche, int32_t haut, int32_t hauteur, int32_t largeur);
    void FixeOpacite(int32_t v) { FixeEntier(16, v); }
    void FixeTempsAffichage(int32_t v) { FixeEntier(371, v); }
    void FixeModeAffichage(int32_t v) { FixeEntier(375, v); }

    // Section 1 header, 2 body, 3 footer.
    StyleSectionOMC Section(int section) const;
    void FixeSection(int section, const StyleSectionOMC& style);

    std::string_view Octets() const { return {octets_.data(), octets_.size()}; }
    bool operator==(const ProprietesTicketOMC&) const = default;

private:
    int32_t Entier(std::size_t pos) const;
    void FixeEntier(std::size_t pos, int32_t v);

    std::array<char, Taille> octets_{};
};

std::filesystem::path CheminProprietesOMC(const std::filesystem::path& donnees, int n);
// The file's block when it is exactly 879 bytes long.
std::optional<ProprietesTicketOMC> LitFichierProprietesOMC(const std::filesystem::path& fichier);
// Replaces the file with the block; false when it cannot be written.
bool EcritFichierProprietesOMC(const std::filesystem::path& fichier, const ProprietesTicketOMC& proprietes);

// The key colour of a text window whose body font colour is `c`: a colour near the text's that
// no ticket text is drawn in.
int32_t CouleurCle(int32_t c);
