#pragma once
// The live transport of one pane record (0..16): one long connection to the recorder for the
// pane's camera, its stream received into the 1,048,576-byte Tampon that the pane's decode
// thread empties, silence watch with the stall flag, reconnection, and the recorder command
// words sent on every cycle. Stopped by its stop byte (Terminate) or FinApplication; its
// destructor joins it before its buffers and sockets go.
//
// Pane locks are held only for copies: the socket is read outside the lock into the thread's own
// buffer, at most the free space of Tampon, then appended under the lock. No connect, send or
// sleep under a lock. Trace lines go to "Monitor<pane>.log" (DEBUG only).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "viewer/live/envoi_commandes.h"
#include "viewer/live/decode/requete_flux.h"
#include "viewer/panes/thread_visu.h"

// True when a read holds only the recorder's keep-alives: one, or several that a late read
// found together in the connection.
bool GardesSeules(const uint8_t* octets, long lu);

// What the decode thread's hand-off did with the waiting bytes.
enum class PriseFlux {
    Aucune,      // no byte waited
    Ajoutee,     // every waiting byte appended
    ApresVidage, // the decode buffer dropped first, then every waiting byte appended: wait for a key picture
    Perdue,      // too far behind: the waiting bytes and the decode buffer dropped: wait for a key picture
};

class TH_TransportClient : public ThreadVisu {
public:
    static constexpr int32_t TailleTampon = 1048576;
    static constexpr std::string_view UniteTrace = "Monitor";
    // Waits of the thread (the clock's milliseconds).
    static constexpr int64_t AttenteDemarrageMs = 500, AttenteInitialeMs = 1000, AttentePremiereMs = 1000;
    static constexpr int64_t AttenteCoupureMs = 250, AttenteEchecConnexionMs = 500, DelaiFluxMs = 2000;
    // The longest wait for bytes or for a change of the pane while idle: what is not woken (the
    // silence watch in whole seconds) runs at least this often.
    static constexpr int64_t AttenteEvenementMs = 100;
    // Seconds without a data byte before the stall flag rises, and before the connection is
    // given up (slow link: the second limit).
    static constexpr int64_t SilenceInterruption = 20, SilenceMax = 20, SilenceMaxLente = 40;

    // `horloge` gives the waits and the whole-seconds clock of the silence watch.
    TH_TransportClient(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock());
    ~TH_TransportClient() override;

    const int Voie; // the pane record served

    // Received bytes not yet taken by the decode thread: Remplissage valid bytes at the start of
    // Tampon. Both under pane lock Voie.
    const std::unique_ptr<uint8_t[]> Tampon;
    int32_t Remplissage = 0;
    // Data bytes received by this thread, over all its connections (keep-alives not counted);
    // only grows. Read without a lock: the title bar's rate is its growth over an interval.
    std::atomic<int64_t> OctetsRecus{0};

    // The decode thread's hand-off, under the pane lock: every waiting byte is appended to
    // `destination`, which holds `rempli` bytes of `capacite`, when they fit (strictly below
    // `capacite`); otherwise everything is dropped, the waiting bytes and destination's (rempli
    // 0), and the decoder waits for a key picture. With `garderNeufs` (the panel route),
    // destination alone is dropped first when the bytes would go past `capacite`. Tampon is empty
    // afterwards. `source`, when given, receives the camera the bytes came from (SourceFlux).
    PriseFlux PrendFlux(uint8_t* destination, int32_t& rempli, int32_t capacite, bool garderNeufs = false,
                        uint64_t* source = nullptr);
    // The bytes waiting for the decode thread.
    int32_t EnAttente() const;
    // Drops the bytes waiting for the decode thread.
    void ViderTampon();

protected:
    void Execute() override;

private:
    struct Cible {
        PointConnexion point;
        std::string requete;
        uint64_t source = 0; // the pane's camera (source_voie.h)
    };
    enum class FinReception { Normale, Arret };

    bool PrepareCycle(Cible& cible);
    bool AttendPremiereConnexion();
    bool Connecte(const Cible& cible);
    FinReception Recoit();
    bool LitDonnees();
    bool AttendDonnees(FinReception& fin);
    void Coupe(std::string_view trace, int64_t attenteMs);
    void EnvoieCommandes(bool connecte);
    int64_t Secondes() const;
    void Etape(int32_t etape);
    void Trace(std::string_view texte) const;

    zr8::Clock& horloge_;
    const std::unique_ptr<uint8_t[]> lecture_; // the thread's own receive buffer
    zr8::TcpClient SocketFlux;
    zr8::TcpClient SocketCommande;
    int32_t CodecFlux = 0;
    std::string AdresseServeur; // at most 40 characters
    int64_t DernierRecu = 0;     // whole seconds
    int64_t LimiteSilence = SilenceMax;
    // The camera of the connection, whose bytes Tampon holds (SourceVoie); under pane lock Voie.
    // A pane whose camera is no longer this one is left at once, its bytes dropped.
    uint64_t SourceFlux = 0;
};
