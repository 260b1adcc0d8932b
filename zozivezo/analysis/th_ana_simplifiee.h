#pragma once
// The simplified H.264 analysis of one camera slot: the camera's H.264 stream is cut into
// access units, each is handed to the motion-vector program, whose reply is a 16 x 16 grid of
// activity values; a threshold, a vote over previous grids and a neighbour filter turn it into
// the detection grid the motion page shows. In settings mode the loop takes its input itself
// from the extra acquisition object of the edited camera.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/process.h"
#include "platform/tcp_client.h"
#include "platform/thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/tampon_octets.h"
#include "zozivezo/analysis/grilles_simplifiees.h"

class TH_RecupVideo;

// Waits and time-outs of the loop and of the exchange, in milliseconds.
struct DelaisAnaSimplifiee {
    int64_t Demarrage = 1000;       // before the first turn
    int64_t Tour = 10;              // between turns
    int64_t LancementProgramme = 250; // before and after starting the motion-vector program
    int64_t Connexion = 2000;       // connecting to it on the loopback address
    int64_t Reponse = 1000;         // for a whole reply
    int64_t AttenteDonnees = 500;   // one wait for reply bytes
    int64_t SansDonnees = 10;       // pause when none came
    int64_t ApresTrameFin = 50;     // after the close frame
};

constexpr int32_t CapaciteReponseMV = 1048576;
constexpr int32_t CapaciteTravailSimplifie = 2097152;

class Th_ana_simplifiee final : public zr8::WorkerThread {
public:
    // Created running, its buffers allocated once.
    Th_ana_simplifiee(bool modeReglage, int32_t idCamera, int32_t indexCamera, DelaisAnaSimplifiee delais = {});
    ~Th_ana_simplifiee() override;

    const std::atomic<uint8_t> ModeReglage;
    const std::atomic<int32_t> IndexCamera;
    // Camera number and the input the fan-out fills outside settings mode (TamponSimplifie).
    EntreeAnaSimplifiee Entree;

    // Written and read by the motion page from the main thread.
    std::atomic<int32_t> NbGrillesMajorite{0};
    std::atomic<uint32_t> SeuilActivite{0};
    GrilleDetectionPartagee GrilleDetection{};

    // State of the loop's own thread.
    const DelaisAnaSimplifiee Delais;
    // The recorder's motion-vector port (9700 without a recorder record) less the camera slot,
    // read when the object is made.
    const int32_t PortMV;
    zr8::TcpClient SocketMV;
    std::unique_ptr<zr8::ChildProgram> ProcessusMV;
    std::unique_ptr<char[]> TamponReponse;
    int32_t TailleReponse = 0;
    TamponOctets TamponTravail;
    std::atomic<int32_t> TailleTamponTravail{0};
    GrillesVote Grilles;
    int32_t ValeurGlobale = 0;
    // Access units whose reply was taken since the start, read from other threads.
    std::atomic<int32_t> UnitesAnalysees{0};
    bool Synchronise = false;

protected:
    void Execute() override;

private:
    void tour();
    TH_RecupVideo* source() const;
    bool synchronise();
    void traiteUnite();
    void abandonneEchange();
    void retireOctets(int32_t n);
};

// The port of a slot's motion-vector program: the recorder's motion-vector port (9700 without
// a recorder record) less the slot.
int32_t PortVecteursMouvement(int32_t indexCamera);

// One intake of the settings mode, for an H.264 source that wants the simplified analysis:
// under the camera lock, the source's incoming bytes join the work buffer while the total
// stays below 2 MiB (else the pending bytes and these are dropped), and the source's buffer
// is emptied. False when the source is not taken.
bool PrendEntreeReglage(Th_ana_simplifiee& ana, TH_RecupVideo& source);

// One exchange: the access unit out, the reply in. 0 when a reply was taken (also a
// malformed one: the cells not read stay 0), -1 on failure.
int32_t EchangeVecteursMouvement(Th_ana_simplifiee* ana, const uint8_t* unite, int32_t longueur, int32_t* valeurGlobale);

// Sends the close frame and closes the connection; -1 when it was not connected.
int32_t FermeConnexionMV(Th_ana_simplifiee* ana);

// Ends the motion-vector program started by this object, if any.
void TermineProcessMV(Th_ana_simplifiee* ana);

// The unit's trace: switched off, nothing turns it on, so it writes nothing.
inline void TraceAnaSimplifiee(Th_ana_simplifiee*, const char*) {}
