/*
 * Sets up camera objects for the audio pull tests and the means to steer them. DossierAudio writes
 * two camera models and builds suspended objects from them. The free functions then change or read
 * the shared fields of such an object under the lock that guards them, so a test can act while a
 * pull runs. Morceaux and Porte pace the camera side: each later chunk waits for one more opening
 * of the gate.
 */
#include "fixture_audio.h"

#include <thread>

#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/acquisition/verrou_donnees.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using namespace std::chrono_literals;

namespace zr8::test {

DossierAudio::DossierAudio()
{
    CreeSemaphores();
    // The flag is global to the process, so it is cleared here and in the destructor to keep a
    // stop from reaching another test.
    Etat().FlagFinApplication = 0;
    dossier_.EcritModeles({{"audio.txt", std::string("#MJPEG:CGI\r\n#CGI_AUDIO:") + CheminAudio + "\r\n"},
                           {"muet.txt", "#MJPEG:CGI\r\n"}});
}

DossierAudio::~DossierAudio() { Etat().FlagFinApplication = 0; }

std::unique_ptr<TH_RecupVideo> DossierAudio::Objet(const ReglagesAudio& r) const
{
    ParametresAcquisition record = RecordReglage(r.modele);
    record.IndexCamera = 3;
    record.VarianteFlux = r.variante;
    record.AudioActif = r.audioActif;
    record.AudioLocal = r.audioLocal;
    record.PortHttp = r.port;
    record.Utilisateur = "admin";
    record.MotDePasse = "secret";
    return ObjetSuspendu(record);
}

void FixeInactif(TH_RecupVideo& o, uint8_t valeur)
{
    VerrouDonnees verrou;
    o.Inactif = valeur;
}

void FixeLongueurSon(TH_RecupVideo& o, int32_t valeur)
{
    VerrouCamera verrou(o.IndexCamera);
    o.LongueurSon = valeur;
}

std::string OctetsSon(const TH_RecupVideo& o)
{
    VerrouCamera verrou(o.IndexCamera);
    if (!o.TamponSon.Existe())
        return {};
    return std::string(reinterpret_cast<const char*>(o.TamponSon.Donnees()), std::size_t(o.LongueurSon.load()));
}

bool AttendQue(const std::function<bool()>& condition)
{
    const auto fin = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void Porte::Ouvre()
{
    std::lock_guard<std::mutex> verrou(mutex_);
    ++ouvertures_;
    signal_.notify_all();
}

bool Porte::Attend(int n)
{
    std::unique_lock<std::mutex> verrou(mutex_);
    // Openings are counted, so one that comes before the wait is not lost.
    return signal_.wait_for(verrou, 10s, [&] { return ouvertures_ >= n; });
}

CameraFactice::Scenario Morceaux(std::vector<std::string> morceaux, Porte& porte)
{
    // The gate is held by reference and must outlive the scenario.
    return [morceaux = std::move(morceaux), &porte](ConnexionFactice& c) {
        c.LitRequete();
        for (std::size_t i = 0; i < morceaux.size(); ++i) {
            // Chunk 2 needs two openings in total, not two more.
            if (i > 0 && !porte.Attend(int(i)))
                return;
            c.Envoie(morceaux[i]);
        }
        c.AttendFermeture();
    };
}

} // namespace zr8::test
