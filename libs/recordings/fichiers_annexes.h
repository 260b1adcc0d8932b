#pragma once
// The side files of a minute that playback and the exports read: sound (".pcm"), measurement
// lines (".msr"), point-of-sale tickets (".cai") and OMC register records (".omc"). Each reader
// takes the file's bytes and stops at the end of the data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ".pcm": raw G.711 sound at 8,000 bytes a second; its duration in ms is its length / 8.
uint64_t DureeSonMs(uint64_t longueurPcm);

// ".msr": lines ended by a line feed, the first 6 characters the time (ms from the start of the
// minute), the rest the measurement text. A last line without its line feed ends at the data's end.
struct LigneMesure {
    int32_t temps = 0;
    std::string texte;
};
std::vector<LigneMesure> LitMesures(std::string_view donnees);

// ".cai": records of time (6 characters), L (6 characters), the line kind (one digit at 31) and
// L - 20 bytes of ticket text at 32; the next record starts L + 12 bytes further. A record with
// L below 20, or one that runs past the data, ends the file.
struct LigneCaisse {
    int32_t temps = 0;
    int genre = 0;
    std::string texte; // lines separated by "\r\n"
};
std::vector<LigneCaisse> LitCaisse(std::string_view donnees);

// The 12-character header of a ticket record (".cai" or ".str") at `pos`: the time and the
// length of the text that follows. Nothing when fewer than 12 characters are left.
constexpr std::size_t EnteteRecordTicket = 12;
struct EnteteTicket {
    int32_t temps = 0;
    int32_t longueur = 0;
};
std::optional<EnteteTicket> LitEnteteTicket(std::string_view donnees, std::size_t pos);

// ".omc": 959-byte records (EnregistrementOMC); A (2 characters at 37), B (6 characters at 39),
// the kind (signed 32-bit at 141) and the operation text from 145. A short last record is left out.
constexpr std::size_t TailleRecordOmc = 959;
struct RecordOmc {
    int32_t a = 0;
    int32_t b = 0;
    int32_t genre = 0;
    std::string texte; // up to its first zero byte or the style bytes
};
std::vector<RecordOmc> LitOmc(std::string_view donnees);
// The record's time in ms in an export whose minutes are counted from 0: A x 1000 + B + 60,000
// x index, a minute of film being 60,000 ms as for the other side files.
int64_t TempsOmc(const RecordOmc& record, int indexMinute);
