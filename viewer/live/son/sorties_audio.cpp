/*
 * Plays µ-law sound through one output per pane, with two buffers used in turn. InitSortieAudio
 * resets a pane and opens its output; EcritSortieAudio then copies bytes into the current buffer
 * and queues it, and the completion publishes the finished header and wakes the pane's sound
 * thread, which may write again. Occupe is raised while an output is set up or closed. A non-null
 * SortieWave marks the output as usable, so it is checked before a buffer is filled.
 */
#include "viewer/live/son/sorties_audio.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "viewer/panes/reveils_voies.h"
#include "viewer/base/trace_visu.h"

std::array<SortieAudio, NombreSortiesAudio> SortiesAudio;

namespace {

constexpr int64_t TailleMaxTraceAudio = 150000, TailleGardeeTraceAudio = 100000;

bool VoieValide(int voie) { return voie >= 0 && voie < NombreSortiesAudio; }

SortieAudio& Sortie(int voie) { return SortiesAudio[static_cast<std::size_t>(voie)]; }

void LibereTampons(SortieAudio& s)
{
    for (std::size_t i = 0; i < 2; ++i) {
        s.Donnees[i].reset();
        s.EnTetes[i] = {};
    }
}

} // namespace

// The view points either to a literal or into tampon, so tampon must outlive it. An unlisted code
// such as 99 gives "raised an unknown error (code 99)".
std::string_view MessageErreurAudio(int code, std::string& tampon)
{
    switch (code) {
    case 2: return "The specified resource does not exist.";
    case 4: return "The specified resource is already in use.";
    case 5: return "The specified handle is invalid.";
    case 6: return "A suitable driver is not available to provide valid format selections.";
    case 7: return "The system is unable to allocate resources.";
    case 10: return "At least one flag is invalid.";
    case 11: return "At least one parameter is invalid.";
    case 32: return "Unsupported audio format.";
    case 35: return "The specified device does not support asynchronous operation.";
    default:
        tampon = "raised an unknown error (code " + std::to_string(code) + ")";
        return tampon;
    }
}

void TraceAudio(int indice, std::string_view texte)
{
    if constexpr (TraceAudioActive)
        EcritLogToujours(texte, indice, "Audio-", TailleMaxTraceAudio, TailleGardeeTraceAudio);
}

void TraceErreurAudio(int indice, std::string_view lieu, int code)
{
    if constexpr (TraceAudioActive) {
        std::string tampon;
        TraceAudio(indice, std::string(lieu) + " " + std::string(MessageErreurAudio(code, tampon)));
    }
}

void InitSortieAudio(int voie, int32_t taille)
{
    if (!VoieValide(voie))
        return;
    SortieAudio& s = Sortie(voie);
    if (s.SortieWave)
        LibereSortieAudio(voie);
    s.Occupe = 1;
    LibereTampons(s);
    s.TamponCourant = 0;
    s.TamponFini = 0;
    s.EnTeteFini = nullptr;
    // OuvreSortieAudio sizes both buffers from TailleTampon, so it is set before that call.
    s.TailleTampon = taille;
    s.Format = FormatSonG711;
    OuvreSortieAudio(voie, s.Format);
    s.Occupe = 0;
}

void OuvreSortieAudio(int voie, const FormatAudio& format)
{
    if (voie < 0 || voie >= NombreSortiesAudio - 1)
        return;
    SortieAudio& s = Sortie(voie);
    if (s.SortieWave || s.TailleTampon < 0)
        return;
    auto sortie = std::make_unique<zr8::SoundOutput>();
    const int code = sortie->open(zr8::soundDevice(), format.EchantillonsParSeconde, format.Canaux,
                                  [voie](int c, std::uintptr_t tag) {
                                      // The tag is the address of the header given to write; it
                                      // comes back with the completion to tell which buffer has
                                      // finished.
                                      FinTamponSortie(voie, c, reinterpret_cast<EnTeteAudio*>(tag));
                                  });
    if (code != zr8::SoundOk) {
        TraceErreurAudio(voie, "WaveOutOpen", code);
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        s.Donnees[i].reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(std::max(s.TailleTampon, 1))]);
        if (!s.Donnees[i]) {
            TraceAudio(voie, "WaveOutOpen malloc");
            LibereTampons(s);
            return;
        }
        s.EnTetes[i] = {s.Donnees[i].get(), s.TailleTampon, 0, EnTetePrepare};
    }
    // Stored last: a failed allocation above leaves SortieWave null, and the local output is
    // destroyed on return.
    s.SortieWave = std::move(sortie);
    TraceAudio(voie, "Initialisation OK");
}

void FinTamponSortie(int voie, int code, EnTeteAudio* enTete)
{
    if (!VoieValide(voie) || code != zr8::SoundBufferDone)
        return;
    SortieAudio& s = Sortie(voie);
    // The release store on TamponFini makes this header visible to TH_Son::Cycle, whose acquire
    // exchange reads the flag first. Swapped, the reader could see the flag with an old header.
    s.EnTeteFini.store(enTete, std::memory_order_relaxed);
    s.TamponFini.store(1, std::memory_order_release);
    ReveilleSonVoie(voie);
}

void EcritSortieAudio(int voie, const uint8_t* octets, int32_t longueur)
{
    if (!VoieValide(voie) || !Sortie(voie).SortieWave)
        return;
    SortieAudio& s = Sortie(voie);
    EnTeteAudio& t = s.EnTetes[static_cast<std::size_t>(s.TamponCourant)];
    if (!t.Donnees)
        return;
    // The length is brought into 0 to TailleTampon: with 4,000-byte buffers, 5,000 bytes lose
    // their last 1,000. Nothing here waits for the buffer to finish playing, so the caller sets
    // the pace.
    const int32_t n = std::clamp(longueur, 0, s.TailleTampon);
    if (n > 0)
        std::memcpy(t.Donnees, octets, static_cast<std::size_t>(n));
    t.Longueur = n;
    EnfileTamponAudio(voie);
}

int EnfileTamponAudio(int voie)
{
    if (!VoieValide(voie))
        return -1;
    SortieAudio& s = Sortie(voie);
    if (!s.SortieWave)
        return -1;
    EnTeteAudio& t = s.EnTetes[static_cast<std::size_t>(s.TamponCourant)];
    t.Drapeaux = EnTetePrepare;
    const int code = s.SortieWave->write(t.Donnees, static_cast<std::size_t>(std::max(t.Longueur, 0)),
                                         reinterpret_cast<std::uintptr_t>(&t));
    // The index moves on even when write fails; the code goes back to the caller.
    s.TamponCourant = s.TamponCourant == 0 ? 1 : 0;
    return code;
}

void FermeSortieAudio(int voie)
{
    if (!VoieValide(voie) || !Sortie(voie).SortieWave)
        return;
    SortieAudio& s = Sortie(voie);
    // Stays raised after the close; InitSortieAudio is what lowers it again.
    s.Occupe = 1;
    // The output closes before its buffers are freed, since write was given pointers into them.
    s.SortieWave->close();
    s.SortieWave.reset();
    LibereTampons(s);
    TraceAudio(voie, "Fermeture OK");
}

void LibereSortieAudio(int voie)
{
    if (!VoieValide(voie) || !Sortie(voie).SortieWave)
        return;
    for (EnTeteAudio& t : Sortie(voie).EnTetes)
        t.Drapeaux = 0;
    FermeSortieAudio(voie);
}
