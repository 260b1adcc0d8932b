#pragma once
// The recorder's minute files as the viewer reads them: one file per camera and minute under the
// camera's recording root, "R\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MM.ext", an 8-byte header (NbImg,
// Duree, little-endian) and the camera's elementary stream as body.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Recorded codec of a camera: 0 MPEG-4 part 2, 1 MJPEG, 2 H.264.
enum class CodecEnregistre { Mpeg4 = 0, Mjpeg = 1, H264 = 2 };
// The same numbers as the camera and pane records hold them.
inline constexpr int32_t CodecMpeg4 = static_cast<int32_t>(CodecEnregistre::Mpeg4);
inline constexpr int32_t CodecJpeg = static_cast<int32_t>(CodecEnregistre::Mjpeg);
inline constexpr int32_t CodecH264 = static_cast<int32_t>(CodecEnregistre::H264);

// ".mp4", ".mjp", ".264"; ".364" (the reduced-rate H.264 minute) when `reduit` is set, that is
// in slow-link mode for a pane whose EnregistrementReduit is set.
const char* ExtensionMinute(CodecEnregistre codec, bool reduit = false);

// The minute's recorder path as playback builds it (root, date "dd-mm-yyyy", hour, minute).
std::string NomMinuteLecture(std::string_view racine, std::string_view date, int heure, int minute,
                             std::string_view extension);
// The same name as the exports build it from the day, month and year.
std::string NomMinuteExport(std::string_view racine, int jour, int mois, int annee, int heure, int minute,
                            std::string_view extension);

constexpr uint32_t DureeMinuteMs = 60000;
constexpr uint32_t SeuilMinutePleineMs = 59000;
constexpr std::size_t TailleEnteteMinute = 8;

struct EnteteMinute {
    uint32_t NbImg = 0;
    uint32_t Duree = 0; // ms; a header above 60,000 is read as 60,000
};
// The header of a minute; nothing when the data is shorter than 8 bytes or NbImg or Duree is 0
// (a minute that holds nothing playable).
std::optional<EnteteMinute> LitEnteteMinute(std::string_view donnees);

// The recorder's block-mode answer: the header and the minute's total length (only traced).
struct InfoBloc {
    EnteteMinute entete;
    int32_t longueurTotale = 0;
};
std::optional<InfoBloc> LitInfoBloc(std::string_view donnees);

// A minute as playback paces it, after the full-minute rule.
struct MinuteLecture {
    uint32_t NbImg = 0;
    uint32_t Duree = 0;
    uint32_t imagesAvant = 0;   // pictures counted before the file's first picture
    uint32_t tempsManquant = 0; // ms of the minute the file does not cover
};
// A minute of at least 59,000 ms is full; a shorter one plays as the end of a full minute:
// NbImg scaled to 60,000 ms, the missing pictures counted before its first one.
MinuteLecture MinutePleine(const EnteteMinute& entete);

// Seek by second S (1 to 59) of a minute opened afresh: where reading starts (0: from the start,
// no seek) and the pictures the skipped part counts, added to imagesAvant. A full minute is read
// from S / 60 of its file. A partial minute plays its recorded part from the minute's start, so
// that it reads ahead of the full minutes by its missing time; started at S it is read S seconds
// into that part, the same picture as when played through from second 0, and from its last
// second when S is past its end. A file no longer than its header is never seeked.
uint64_t PositionSeconde(MinuteLecture& minute, uint64_t longueurFichier, int seconde);

// Progress of the minute in percent once `imagesLues` pictures of the file were shown.
uint32_t AvancementMinute(const MinuteLecture& minute, uint32_t imagesLues);

// Where a minute is read from: in place on the recorder's PC (local mode, or the pane's recorder
// address is the PC's own), else fetched into the pane's temporary file.
enum class SourceMinute { EnPlace, Transfert };
SourceMinute ChoisitSourceMinute(bool modeLocal, std::string_view adresseEnregistreur, std::string_view adresseLocale);
// ".\magneto_video_%d.tmp" of a pane (the exports use pane 0), as a path of the work folder.
std::filesystem::path FichierTransfertVideo(int voie);

// A minute file as stored: its header (nothing when unplayable) and its length.
struct MinuteStockee {
    std::optional<EnteteMinute> entete;
    uint64_t longueur = 0;
};
// Reads the header of a local file; a missing or unreadable file is unplayable, not an error.
MinuteStockee LitMinuteStockee(const std::filesystem::path& fichier);
