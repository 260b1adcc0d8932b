#pragma once
// The recorded sound of pane 0 to 15 in playback: follows the playback position (or, for the
// comparison window's two players on panes 0 and 1, the player's own position), loads the
// minute's ".pcm" file (in place in local mode, else fetched from the pane's recorder) and hands
// it, 2 s at a time, to the pane's sound buffer that TH_Son plays. The position is copied under
// the main lock before the file is named from it, so a torn date or hour never names another
// minute. A pause steps back 4 s once, so that sound queued before it is heard after it.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

// Whether the recorded sound's trace "MagnetoSon<pane>.log" is written (build time).
inline constexpr bool TraceMagnetoSonActive = false;

// The recorder path of a minute's sound file: "<root>\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MM.pcm".
std::string NomMinuteSon(std::string_view racine, std::string_view date, int heure, int minute);

class ThMagnetoSon : public ThreadVisu {
public:
    static constexpr int64_t AttenteDemarrageMs = 1000, AttenteInactifMs = 50, AttenteCycleMs = 10;
    static constexpr int32_t OctetsParSeconde = 8000, TailleMorceau = 16000, ReculPause = 32000;

    ThMagnetoSon(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock(), ReglagesTransfert transfert = {});
    ~ThMagnetoSon() override;

    const int Voie;
    std::atomic<uint8_t> Arret{0}; // this thread's stop request

protected:
    void Execute() override;

private:
    // A copy of the position the pane follows.
    struct Source {
        int lecteur = -1;            // comparison player 0 or 1; -1 the main playback
        bool fichierChoisi = false;  // the player plays a chosen file
        std::string date;
        int32_t heure = 0, minute = 0, seconde = 0;
    };
    enum class Suite { Continue, Fin };

    bool Fin() const;
    // Waits ms; false when stopped meanwhile.
    bool Attend(int64_t ms);
    bool Voulu(bool* comparaison) const;
    Source LitSource(bool comparaison) const;
    bool MemeMinute(const Source& s) const;
    std::string NomFichier(const Source& s, bool comparaison) const;
    bool Charge(const std::string& chemin);
    Suite CycleInterieur(bool comparaison);
    Suite CycleFichier(bool comparaison, const Source& source);
    Suite Remet(bool comparaison, const Source& source);
    void Trace(std::string_view texte) const;

    zr8::Clock& horloge_;
    ReglagesTransfert transfert_;
    std::string CleDate;
    int32_t CleHeure = -1, CleMinute = -1;
    std::string CleFichier;          // the chosen file whose sound Contenu holds; empty none
    int32_t SecondeFinFichier = -1;  // the film's second when its sound was handed to the end
    std::vector<uint8_t> Contenu;
    int64_t Position = 0;
    bool PremierMorceau = false;
};
