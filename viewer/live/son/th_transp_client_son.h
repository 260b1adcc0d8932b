#pragma once
// The live sound reception of pane 0 to 15: while the pane shows its camera live and the
// camera's sound is allowed and switched on, one connection to the pane's recorder asks
// "SON;<camera>;" and appends the raw µ-law bytes that come back to the pane's sound buffer
// (TamponSonVoie, 16,000 bytes, under the pane lock); a read that does not fit is dropped whole.
// A connection the recorder closes is made again at once; switching the sound off closes it
// within one read or 50 ms, at once when the switch comes under the pane lock (it wakes the
// thread). A recorder given by host name is resolved. Traces go to
// "Son<pane>.log", always written.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "viewer/panes/thread_visu.h"

class TH_TranspClientSon : public ThreadVisu {
public:
    static constexpr int32_t TailleReception = 16000;
    static constexpr std::string_view UniteTrace = "Son";
    static constexpr int64_t AttenteDemarrageMs = 500, AttenteEchecConnexionMs = 500, AttenteCoupureMs = 250;
    static constexpr int64_t AttenteRequeteMs = 100, DelaiFluxMs = 2000;
    static constexpr int AttenteDonneesMs = 50;
    // The longest idle wait for a change of the pane (a change wakes the thread at once).
    static constexpr int64_t AttenteInactifMs = 100;
    static constexpr int LecturesParTrace = 50;

    TH_TranspClientSon(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock());
    ~TH_TranspClientSon() override;

    const int Voie;
    std::atomic<uint8_t> Arret{0}; // this thread's stop request
    std::atomic<int32_t> Etape{0}; // progress shown by the maintenance window

protected:
    void Execute() override;

private:
    bool Fin() const;
    // Waits ms; false when stopped meanwhile.
    bool Attend(int64_t ms);
    bool SonVoulu(std::string* requete, int32_t* port);
    void Recoit();
    bool LitDonnees();
    void Trace(std::string_view texte) const;

    zr8::Clock& horloge_;
    zr8::TcpClient SocketSon;
    std::string AdresseServeur; // at most 40 characters
    const std::unique_ptr<uint8_t[]> TamponReception;
    int32_t Recus = 0;
    int LecturesComptees = 0;
};
