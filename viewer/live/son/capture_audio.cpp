/*
 * Turns 16-bit sound from the input into µ-law blocks for the talk-back thread. Opening allocates
 * two blocks and hands both over; the input's thread fills the oldest, raises a flag under the
 * talk-back lock and wakes the reader, which copies the block and hands it back.
 * TamponCaptureCourant alternates in the same order as the BlocsDonnes queue, so with both blocks
 * handed over it names the next one to be filled. VerrouFile guards that queue, and the talk-back
 * lock guards the open, filled and stopped flags.
 */
#include "viewer/live/son/capture_audio.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/son/mulaw.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/base/sections_critiques.h"

CaptureAudio CaptureSon;

namespace {

// Holds the talk-back lock for a scope; leaves only when the enter answered 0.
class GardeParler {
public:
    GardeParler() : tenu_(EntreSectionCritiqueParler() == 0) {}
    ~GardeParler()
    {
        if (tenu_)
            QuitteSectionCritiqueParler();
    }
    GardeParler(const GardeParler&) = delete;
    GardeParler& operator=(const GardeParler&) = delete;

private:
    bool tenu_;
};

// The input's thread: a filled stretch of 16-bit samples goes, encoded, into the oldest block
// handed to the input.
void BlocRecu(int code, const uint8_t* bloc, std::size_t taille)
{
    CaptureAudio& c = CaptureSon;
    {
        std::lock_guard<std::mutex> verrou(c.VerrouFile);
        if (c.BlocsDonnes.empty())
            return;
        EnTeteAudio& t = c.EnTetesCapture[static_cast<std::size_t>(c.BlocsDonnes.front())];
        c.BlocsDonnes.pop_front();
        // Two input bytes make one µ-law byte, so 560 bytes fill a 280-byte block; a longer
        // stretch is cut to the block, and a negative length counts as 0.
        const std::size_t n = std::min(taille / 2, static_cast<std::size_t>(std::max(t.Longueur, 0)));
        for (std::size_t i = 0; i < n; ++i)
            t.Donnees[i] = zr8::encodeMulaw(static_cast<int16_t>(bloc[2 * i] | (bloc[2 * i + 1] << 8)));
        t.Enregistres = static_cast<int32_t>(n);
    }
    // Runs after VerrouFile is released, so the input's thread does not hold it while taking the
    // talk-back lock.
    FinTamponCapture(code);
}

void LibereCapture(CaptureAudio& c)
{
    for (std::size_t i = 0; i < 2; ++i) {
        c.Blocs[i].reset();
        c.EnTetesCapture[i] = {};
    }
    c.CopieCapture.reset();
    std::lock_guard<std::mutex> verrou(c.VerrouFile);
    // A leftover index would make AjouteTamponCapture take a block as already handed over and skip
    // it after a reopening.
    c.BlocsDonnes.clear();
}

} // namespace

void OuvreCaptureSon(int32_t taille)
{
    CaptureAudio& c = CaptureSon;
    {
        GardeParler garde;
        if (c.CaptureOuverte)
            return;
        // Set before the device is opened, so a second call meanwhile returns above.
        c.CaptureOuverte = 1;
    }
    c.EntreeWave.reset();
    c.TailleCapture = taille;
    c.CopieCapture.reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(std::max(taille, 1))]);
    if (c.CopieCapture)
        OuvreEntreeAudio(FormatSonG711);
    else
        TraceAudio(IndiceTraceCapture, "Erreur allocation buffer");
    GardeParler garde;
    c.CaptureArretee = 0;
    // A capture that could not be set up can be asked for again.
    if (!c.EntreeWave) {
        c.CaptureOuverte = 0;
        c.CopieCapture.reset();
    }
}

void OuvreEntreeAudio(const FormatAudio& format)
{
    CaptureAudio& c = CaptureSon;
    auto entree = std::make_unique<zr8::SoundCapture>();
    const std::size_t octets16 = static_cast<std::size_t>(std::max(c.TailleCapture, 1)) * 2 * format.Canaux;
    const int code = entree->open(zr8::soundDevice(), octets16, BlocRecu);
    if (code != zr8::SoundOk) {
        TraceErreurAudio(IndiceTraceCapture, "WaveIn-Open", code);
        return;
    }
    c.EntreeWave = std::move(entree);
    PrepareCaptureSon();
    // PrepareCaptureSon has handed over one block and this call adds the other, which brings
    // TamponCaptureCourant back to where it started.
    AjouteTamponCapture();
}

void PrepareCaptureSon()
{
    CaptureAudio& c = CaptureSon;
    for (std::size_t i = 0; i < 2; ++i) {
        c.Blocs[i].reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(std::max(c.TailleCapture, 1))]);
        if (!c.Blocs[i]) {
            TraceAudio(IndiceTraceCapture, "WaveIn-PrepareHeader");
            return;
        }
        c.EnTetesCapture[i] = {c.Blocs[i].get(), c.TailleCapture, 0, EnTetePrepare};
    }
    if (AjouteTamponCapture() != zr8::SoundOk)
        TraceAudio(IndiceTraceCapture, "WaveIn-AddBuffer");
    c.CaptureDemarree = 1;
}

int AjouteTamponCapture()
{
    CaptureAudio& c = CaptureSon;
    if (!c.EntreeWave)
        return -1;
    {
        std::lock_guard<std::mutex> verrou(c.VerrouFile);
        if (!c.EnTetesCapture[static_cast<std::size_t>(c.TamponCaptureCourant)].Donnees) {
            TraceErreurAudio(IndiceTraceCapture, "WaveIn-AddBuffer", zr8::SoundBadParameter);
            return zr8::SoundBadParameter;
        }
        // A block already queued is not queued twice, yet the index still moves on.
        if (std::find(c.BlocsDonnes.begin(), c.BlocsDonnes.end(), c.TamponCaptureCourant) == c.BlocsDonnes.end())
            c.BlocsDonnes.push_back(c.TamponCaptureCourant);
    }
    c.TamponCaptureCourant = c.TamponCaptureCourant == 0 ? 1 : 0;
    return zr8::SoundOk;
}

void FinTamponCapture(int code)
{
    if (code != zr8::SoundBlockFilled)
        return;
    {
        GardeParler garde;
        CaptureSon.BlocCaptureRempli = 1;
    }
    ReveilleParler();
}

void FermeCaptureSon()
{
    CaptureAudio& c = CaptureSon;
    if (!c.EntreeWave)
        return;
    {
        GardeParler garde;
        if (!c.CaptureOuverte)
            return;
        c.CaptureOuverte = 0;
        c.CaptureArretee = 1;
    }
    // The input must close before LibereCapture frees the blocks, because BlocRecu writes into
    // them from the input's thread.
    c.EntreeWave->close();
    c.EntreeWave.reset();
    LibereCapture(c);
    c.CaptureDemarree = 0;
}
