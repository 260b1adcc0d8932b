#pragma once
// The reduced-rate playback of pane 0 to 15 over a slow link. While the pane is handed over
// (its Attente, LectureActive and the slow link all set) and this thread owns the pane's
// playback (its DecodeurLectureOuvert, taken by test-and-set against the minute-file channel),
// it asks the recorder for the camera's minute at the playback position as a reduced-rate
// stream, cuts the JPEG pictures out of it and shows them one by one: on the pane's video panel
// in DirectX mode when the pane draws there, else decoded at full size and handed to the main
// thread for the pane's picture. It keeps AvancementMinute, and at the minute's end (the end
// marker, the connection's end, or more than 4 s without picture bytes, keep-alives or not) it
// raises MinuteTerminee and waits for the minute advance to clear it.
//
// Pane fields are read and written under the pane lock, the playback position under the main
// lock; no lock is held while waiting, decoding or calling the main thread. Every wait comes
// from the injected clock and ends early on the stop bytes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/recordings/canal/sorties_magneto.h"

struct OutilsReduit {
    FenetresMagneto Fenetres = FenetresMagneto::Defaut();
    std::function<void(int voie)> AfficheLogo;  // the pane back on its logo (main thread)
    std::function<bool()> GraphesDirectXCrees; // the panels' graphs were built at start

    static OutilsReduit Defaut();
};

class TH_MagnetoADSLReduit : public ThreadVisu {
public:
    static constexpr int32_t TailleFlux = 1048576;
    static constexpr int64_t SilenceMaxMs = 4000;
    static constexpr std::string_view UniteTrace = "MagnetoReduit";

    TH_MagnetoADSLReduit(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock(),
                         OutilsReduit outils = OutilsReduit::Defaut());
    ~TH_MagnetoADSLReduit() override;
    const int Voie;

    // Read by tests and the maintenance window.
    std::atomic<bool> Engage{false};
    std::atomic<int32_t> PanneauxConstruits{0};

protected:
    void Execute() override;

private:
    struct Minute;

    bool Tour();
    bool Joue() const;
    void Desengage();
    void JoueMinute();
    bool Recoit(zr8::TcpClient& socket, Minute& m, bool imagePrete);
    bool ImageEntiere(const Minute& m) const;
    bool MontreImage();
    bool MontrePanneau(int32_t& consomme);
    void MontreImageVoie(int32_t debut, int32_t fin);
    void Consomme(int32_t n);
    void FinMinute();
    bool SurPanneau() const;
    void ConstruitPanneau();
    void LiberePanneau(bool logo);
    bool Attends(int64_t ms);
    bool Stop() const;
    void Trace(const std::string& texte) const;

    zr8::Clock& horloge_;
    OutilsReduit outils_;
    AffichageMagneto affichage_;
    std::unique_ptr<uint8_t[]> Flux; // TailleFlux bytes and a zero after the fill
    int32_t Remplissage = 0;
    std::unique_ptr<uint8_t[]> TamponDX; // held while a minute plays
    bool PanneauConstruit = false;
};
