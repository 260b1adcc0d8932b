#pragma once
// The talk-back's sound capture: two blocks of TailleCapture µ-law bytes circulate between the
// input and the talk-back thread. A block handed to the input with AjouteTamponCapture is filled
// by the next stretch of sound; FinTamponCapture then raises BlocCaptureRempli. A stretch that
// finds no block handed is lost, as with a wave input. Traces go to "Audio-99.log" (off).
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/son/capture_son.h"
#include "viewer/live/son/sorties_audio.h"

struct CaptureAudio {
    std::unique_ptr<zr8::SoundCapture> EntreeWave; // null when not open
    std::array<EnTeteAudio, 2> EnTetesCapture{};
    int32_t TamponCaptureCourant = 0;
    int32_t TailleCapture = 0;
    std::unique_ptr<uint8_t[]> CopieCapture;
    int32_t LongueurCopie = 0;
    // The next three under the talk-back lock.
    uint8_t CaptureOuverte = 0;
    uint8_t BlocCaptureRempli = 0;
    uint8_t CaptureArretee = 0;
    uint8_t CaptureDemarree = 0;
    std::array<std::unique_ptr<uint8_t[]>, 2> Blocs;
    // Blocks handed to the input, oldest first; the input's thread fills the front one.
    std::mutex VerrouFile;
    std::deque<int32_t> BlocsDonnes;
};
extern CaptureAudio CaptureSon;

void OuvreCaptureSon(int32_t taille);
void OuvreEntreeAudio(const FormatAudio& format);
void PrepareCaptureSon();
// The platform code of handing block TamponCaptureCourant to the input, -1 when not open.
int AjouteTamponCapture();
// The input's notification: code 960 raises BlocCaptureRempli under the talk-back lock and
// wakes the talk-back thread.
void FinTamponCapture(int code);
void FermeCaptureSon();
