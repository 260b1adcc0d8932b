#pragma once
// Protected recordings. Beside a protected minute the recorder keeps an 80-byte ".mdp" side file
// holding the password that opens it and the name of its video file, both shifted byte by byte
// by position tables, and it stores the video bytes shifted by one value. This hides the bytes
// from a casual look; it is not encryption: anyone who has the tables reads every protected
// minute. The tables and the shift are the recorder's key: ours by default, or the [Protection]
// section of "zozivezo.INI", read alike by the viewer and the recorder stand-in.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t TailleFichierProtection = 80;
inline constexpr std::size_t DebutMotDePasseProtection = 13, TailleMotDePasseProtection = 20;
inline constexpr std::size_t DebutNomProtection = 50, TailleNomProtection = 30;

struct CleProtection {
    std::array<uint8_t, TailleMotDePasseProtection> MotDePasse{};
    std::array<uint8_t, TailleNomProtection> Nom{};
    uint8_t Decalage = 0; // added to every video byte

    static const CleProtection& ParDefaut();
};

// The key in use by this process: the default until one is chosen.
CleProtection CleProtectionCourante();
void ChoisitCleProtection(const CleProtection& cle);
// The key of the [Protection] section (keys "PasswordTable", "NameTable": 20 and 30 numbers
// 0..255; "VideoShift": one number), missing keys keeping the default. False, and the default
// key chosen, when a value is malformed.
bool ChoisitCleProtectionProgramme(const std::filesystem::path& dossierProgramme);
std::optional<CleProtection> LitCleProtection(std::string_view tableMotDePasse, std::string_view tableNom,
                                              std::string_view decalage);

// The path ("%.300s") cut at its last ".", then taken from its last "\" on, backslash included;
// a path without "\" is taken whole; at most 100 characters.
std::string NomBaseFichier(std::string_view chemin);

struct ContenuProtection {
    std::string MotDePasse; // NUL-padded fields read up to their first NUL
    std::string Nom;
};
ContenuProtection DebrouilleProtection(const uint8_t* fiche, const CleProtection& cle = CleProtectionCourante());
// The writer side: the 80-byte ".mdp" of a video file (recorder text or local path) and password.
std::string BrouilleProtection(std::string_view cheminVideo, std::string_view motDePasse,
                               const CleProtection& cle = CleProtectionCourante());

// Shifts video bytes back (or forth, for the writer) in place; blocks may be done separately.
void DebrouilleVideo(uint8_t* octets, std::size_t longueur, const CleProtection& cle = CleProtectionCourante());
void BrouilleVideo(uint8_t* octets, std::size_t longueur, const CleProtection& cle = CleProtectionCourante());

// A minute read in place: its ".mdp" is the video path with its last three characters replaced
// by "mdp". 0 no ".mdp" (not protected), 1 the password and the video's name match, -1 otherwise
// (wrong password, another file's ".mdp", a file under 80 bytes, a path of 3 characters or less).
int ProtectionMinute(const std::filesystem::path& video, std::string_view motDePasse,
                     const CleProtection& cle = CleProtectionCourante());
// A fetched copy of the ".mdp" of the recorder's video path: 0 when the copy is missing or under
// 80 bytes (the recorder had none), 1 when password and name match, -1 when they do not.
int ProtectionFichier(std::string_view video, const std::filesystem::path& copie, std::string_view motDePasse,
                      const CleProtection& cle = CleProtectionCourante());
