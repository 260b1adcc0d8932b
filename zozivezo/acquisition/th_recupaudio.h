#pragma once
// The audio pull of one acquisition object: the camera's sound read over HTTP from its
// "#CGI_AUDIO:" path, or the blocks of a sound input, into the object's TamponSon.
//
// TamponSon, LongueurSon and CompteurSon are written under the camera lock; Inactif and the
// program's stop byte are read under the data lock. The pull waits for TamponSon to be emptied
// before each read from the camera, so at most one read is pending.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/tcp_client.h"
#include "platform/thread.h"
#include "zozivezo/acquisition/tampon_octets.h"

class EntreeSon;
class TH_RecupVideo;

constexpr int32_t TailleTamponSon = 16000;
constexpr int32_t TailleBlocSonEntree = 2000;
constexpr int32_t CompteurSonMax = 1000;

// Waits of the pull; tests shorten them.
struct DelaisRecupAudio {
    int64_t demarrageMs = 900;      // before the first turn
    int64_t apresConnexionMs = 250; // after a connection ends, and after a failed read
};

class TH_RecupAudio final : public zr8::WorkerThread {
public:
    // Starts at once, pulling for `acquisition`; `entree` serves the local sound path. Both
    // outlive the thread.
    TH_RecupAudio(TH_RecupVideo& acquisition, EntreeSon& entree, DelaisRecupAudio delais = {});
    // Stops and joins the thread, then frees the object's TamponSon.
    ~TH_RecupAudio() override;

    const int IndexCamera;
    // Reads with data taken from the camera since the start, once each has been handled.
    int32_t LecturesCamera() const { return lectures_; }

protected:
    void Execute() override;

private:
    void sonLocal();
    bool prendBlocPret();
    void sonCamera();
    void connexion(bool& premiereLecture);
    void litCamera(bool& premiereLecture);
    void traiteLecture(int32_t n, bool& premiereLecture);
    // Waits until LongueurSon is 0; false when the thread or the program stops first.
    bool attendSonVide();
    bool arretDemande();
    bool objetInactif() const;
    // Appends the read to TamponSon (without the "3297" headers when EnteteAudio is positive).
    void deposeLecture(int32_t n);
    void avanceCompteur();

    TH_RecupVideo& Acquisition;
    EntreeSon& Entree;
    const DelaisRecupAudio delais_;
    zr8::TcpClient SocketAudio;
    TamponOctets TamponLectureSon;
    std::atomic<int32_t> lectures_{0};
};

// The audio pull an object with these settings gets: one when VarianteFlux is 1 and either
// AudioLocal is set, or AudioActif is set with a "#CGI_AUDIO:" path; otherwise none.
std::unique_ptr<TH_RecupAudio> CreeThreadAudio(TH_RecupVideo& acquisition);
