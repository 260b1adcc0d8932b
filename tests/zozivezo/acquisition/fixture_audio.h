#pragma once
// Acquisition objects for the audio pull: built suspended in a program folder of their own,
// with a model that has a "#CGI_AUDIO:" path (model 0) and one without (model 1), and a gate
// that lets a test camera go on only when the test says so.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "tests/support/http/camera_factice.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace zr8::test {

constexpr const char* CheminAudio = "/audio.cgi";
constexpr int ModeleAvecAudio = 0;
constexpr int ModeleSansAudio = 1;
// Short pauses of the audio pull, so that its retries come within a test's time.
inline const DelaisRecupAudio DelaisCourts{10, 250};

struct ReglagesAudio {
    int32_t variante = 0;
    uint8_t audioActif = 0;
    uint8_t audioLocal = 0;
    int modele = ModeleAvecAudio;
    int32_t port = 80;
};

class DossierAudio {
public:
    DossierAudio();
    ~DossierAudio();
    // A suspended object of camera slot 3 at 127.0.0.1 (login admin:secret).
    std::unique_ptr<TH_RecupVideo> Objet(const ReglagesAudio& reglages) const;

private:
    DossierProgramme dossier_;
};

// Inactif written under the data lock, as the acquisition loop writes it.
void FixeInactif(TH_RecupVideo& o, uint8_t valeur);
// LongueurSon written under the camera lock, as a consumer empties TamponSon.
void FixeLongueurSon(TH_RecupVideo& o, int32_t valeur);
// The bytes of TamponSon, read under the camera lock.
std::string OctetsSon(const TH_RecupVideo& o);

// Waits at most 10 s for the condition; true when it came.
bool AttendQue(const std::function<bool()>& condition);

// Steps a scenario waits for: the test opens them one by one.
class Porte {
public:
    void Ouvre();
    // Waits until the gate has been opened n times (at most 10 s); false otherwise.
    bool Attend(int n);

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    int ouvertures_ = 0;
};

// A camera connection that answers the request with the chunks, one per opening of the gate
// (the first chunk at once), then stays silent until the pull closes it.
CameraFactice::Scenario Morceaux(std::vector<std::string> morceaux, Porte& porte);

} // namespace zr8::test
