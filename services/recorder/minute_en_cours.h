#pragma once
// The one writer of minute files (the stand-in's recordings and the test fixtures): a minute is
// written under a temporary name beside its final one and renamed once closed with its true
// NbImg and Duree, so that a reader never sees half a minute under the final name.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// The local path of a camera's minute file (its storage root is the recorder's text), under the
// drives root; nothing when the root maps outside it or cannot name a path.
std::optional<std::filesystem::path> CheminMinuteLocal(std::string_view racineEnregistreur, std::string_view date,
                                                       int heure, int minute, std::string_view extension,
                                                       const std::filesystem::path& racineDisques);

// A 32-bit value as the files store it (little-endian).
std::string OctetsLe32(uint32_t v);

// `longueur` bytes of a looped sound from byte `depart` of the loop (empty for no sound).
std::string SonBoucle(const std::string& son, uint64_t depart, std::size_t longueur);

// Writes a side file (sound, tickets, detections...) of a minute the same way: whole, then renamed.
bool EcritFichierEntier(const std::filesystem::path& fichier, std::string_view octets, std::string& erreur);

class MinuteEnCours {
public:
    // Creates the minute's folders and its temporary file; nothing (reason in erreur) on failure.
    static std::optional<MinuteEnCours> Ouvre(const std::filesystem::path& fichier, std::string& erreur);

    // Appends the bytes of pictures to the body.
    bool Ajoute(std::string_view octets, uint32_t images);
    uint32_t Images() const { return nbImg_; }

    // Writes the header (Duree is bounded to a minute) and gives the file its final name.
    bool Ferme(uint32_t dureeMs, std::string& erreur);
    // Drops the unfinished minute.
    void Abandonne();
    // Its folder was renamed: the minute is now `fichier` (the open file goes on where it went).
    void Deplace(const std::filesystem::path& fichier);

private:
    MinuteEnCours(std::filesystem::path fichier, std::ofstream flux);
    std::filesystem::path fichier_;
    std::filesystem::path temporaire_;
    std::ofstream flux_;
    uint32_t nbImg_ = 0;
};
