#pragma once
// The viewer's sound outputs, one per pane 0 to 15, each playing G.711 µ-law through two
// alternating buffers, and the one capture of the talk-back. Every output operation returns at
// once for a pane outside 0..16 (-1 where a result is expected) and, but the two opening ones,
// does nothing on an output that is not open. Failures leave the pane silent; the only report is
// the "Audio-<n>.log" trace, written only when TraceAudioActive is set at build time.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/son/sortie_son.h"

inline constexpr bool TraceAudioActive = false;
inline constexpr int IndiceTraceCapture = 99;

// A wave format record.
struct FormatAudio {
    uint16_t FormatTag = 0;
    uint16_t Canaux = 0;
    uint32_t EchantillonsParSeconde = 0;
    uint32_t OctetsParSeconde = 0;
    uint16_t AlignementBloc = 0;
    uint16_t BitsParEchantillon = 0;
    uint16_t OctetsSupplementaires = 0;
};
inline constexpr FormatAudio FormatSonG711{7, 1, 8000, 8000, 2, 8, 0};

// A wave buffer header: data, length, recorded count and flags.
inline constexpr uint32_t EnTetePrepare = 2;
struct EnTeteAudio {
    uint8_t* Donnees = nullptr;
    int32_t Longueur = 0;
    int32_t Enregistres = 0;
    uint32_t Drapeaux = 0;
};

struct SortieAudio {
    std::atomic<uint8_t> Occupe{0}; // the pane's playback thread ignores completions meanwhile
    FormatAudio Format{};
    std::unique_ptr<zr8::SoundOutput> SortieWave; // null when not open
    std::array<EnTeteAudio, 2> EnTetes{};
    int32_t TamponCourant = 0;
    int32_t TailleTampon = 0;
    // Set by the completion after EnTeteFini, read and cleared by the pane's playback thread.
    std::atomic<uint8_t> TamponFini{0};
    std::atomic<EnTeteAudio*> EnTeteFini{nullptr};
    std::array<std::unique_ptr<uint8_t[]>, 2> Donnees;
};

inline constexpr int NombreSortiesAudio = 17;
extern std::array<SortieAudio, NombreSortiesAudio> SortiesAudio;

void InitSortieAudio(int voie, int32_t taille);
void OuvreSortieAudio(int voie, const FormatAudio& format);
// The completion of pane voie's output: code 957 records the header, then raises TamponFini.
void FinTamponSortie(int voie, int code, EnTeteAudio* enTete);
void EcritSortieAudio(int voie, const uint8_t* octets, int32_t longueur);
int EnfileTamponAudio(int voie);
void FermeSortieAudio(int voie);
void LibereSortieAudio(int voie);

// The traces, written only when TraceAudioActive is set: the text, or the place and the message
// of a layer code, in "Audio-<indice>.log", cut beyond 150,000 bytes to the last 100,000.
void TraceAudio(int indice, std::string_view texte);
void TraceErreurAudio(int indice, std::string_view lieu, int code);
// The message of a layer code in the traces.
std::string_view MessageErreurAudio(int code, std::string& tampon);
