#pragma once
// The playback bookmarks: at most 100 moments kept in memory while the viewer runs and in
// "signets.bin" of the data folder between runs. The file is the records one after the other,
// each six little-endian int16 (day, month, year, hour, minute, second), no header.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

struct PositionLecture;

struct Signet {
    int16_t Jour = 0, Mois = 0, Annee = 0, Heure = 0, Minute = 0, Seconde = 0;
};
inline constexpr int TailleSignet = 12;
inline constexpr int MaxSignets = 100;

struct Signets {
    std::array<Signet, MaxSignets> Table{};
    int NbSignets = 0;
    int SignetCourant = -1; // the last bookmark jumped to; -1 after loading

    // The bookmark the next jump reaches; the jumps wrap to the first after the last.
    int IndexSuivant() const { return SignetCourant < NbSignets - 1 ? SignetCourant + 1 : 0; }
    // Appends `s`; false, changing nothing, when the table is full.
    bool Ajoute(const Signet& s);
    // Moves to the next bookmark and answers it; nullptr when there is none.
    const Signet* Saute();
    // Forgets every bookmark. SignetCourant = 0, as the viewer always did: after a clear the
    // first jump reaches the second bookmark added.
    void Efface();
};

// Reads the whole records of `fichier` (at most 100) into `s`; SignetCourant = -1. A file that
// does not open leaves the table as it was and answers false.
bool ChargeSignets(Signets& s, const std::filesystem::path& fichier);
// Creates or truncates `fichier` with the NbSignets records; false when it cannot be written.
bool SauveSignets(const Signets& s, const std::filesystem::path& fichier);
// The bookmark of the playback position ("dd-mm-yyyy", hour, minute, second).
Signet SignetDePosition(const PositionLecture& p);
// "Atteindre le signet suivant : dd/mm/yyyy hh:mm:ss".
std::string TexteSignet(const Signet& s);
// "dd-mm-yyyy" of the bookmark, as the playback position holds its date.
std::string DateSignet(const Signet& s);

// The viewer's bookmarks and their file in the data folder.
Signets& SignetsLecteur();
std::filesystem::path FichierSignets();
// Loads the viewer's bookmarks; answers how many there are.
int ChargeSignets();
// Saves the viewer's bookmarks.
void SauveSignets();
// The hint of the bookmark the next jump reaches; empty when there is none.
std::string TexteSignetSuivant();
