#pragma once
// Talk-back: the PC's microphone streamed to the loudspeaker of a camera in the body of one
// endless HTTP POST. The menu handler fills DemandeParler under the talk-back lock; Th_Parler
// sees ParlerActif change (the handler wakes it), opens the capture in blocks of 280 bytes and the connection, sends
// the request once, then writes each captured block as it comes. The answer is never read.
#include <cstdint>
#include <string>

#include "platform/tcp_client.h"
#include "viewer/panes/thread_visu.h"

struct DemandeParlerCamera {
    uint8_t ParlerActif = 0;
    std::string AdresseParler;      // at most 20 characters
    int32_t PortParler = 0;
    std::string IdentifiantsParler; // "login:password", each at most 20 characters
    std::string CheminParler;       // at most 100 characters; empty: no request line
};
// Under the talk-back lock (EntreSectionCritiqueParler).
extern DemandeParlerCamera DemandeParler;

// The request head sent once each time talk-back is switched on. Every value enters through
// ChampRequete, so no CR, LF or NUL of a record or a model file reaches it.
std::string RequeteParler(const DemandeParlerCamera& demande);

inline constexpr int32_t TailleBlocParler = 280;
inline constexpr int64_t DelaiFluxParler = 2000;

class Th_Parler : public ThreadVisu {
public:
    // The longest wait between two looks; the switch, a filled block and the stop bytes wake it.
    static constexpr int64_t AttenteMaxMs = 100;

    explicit Th_Parler(bool createSuspended);
    ~Th_Parler() override;

protected:
    void Execute() override;

private:
    void Active();
    void Desactive();
    void EnvoieBloc();

    zr8::TcpClient SocketParler;
    bool etatParler_ = false;
};
