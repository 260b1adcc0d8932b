// libFuzzer target over the recorder's replies to the slow link's block requests, read by the
// real block prefetch thread of pane 0 over TCP on loopback: the first byte is the size of the
// writes the reply is cut into, the rest is the reply, after which the recorder closes. The
// store must hold a beginning of the reply: up to the marker that ended a read (a marker inside
// a read is file data), or, when the recorder closed, all of it but what might have been the
// marker's start.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "libs/recordings/fin_transfert.h"
#include "platform/clock.h"
#include "tests/support/fuzz/enregistreur_fuzz.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/th_recup_magneto_adsl.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

using zr8::fuzz::Verifie;

namespace {

// The thread's own waits (start, idle turns, pauses) only yield; the sockets' waits stay real.
class HorlogeRapide final : public zr8::Clock {
public:
    int64_t nowMs() override { return zr8::clock().nowMs(); }
    void sleepMs(int64_t) override { std::this_thread::yield(); }
};

zr8::fuzz::EnregistreurFuzz* enregistreur = nullptr;
ThRecupMagnetoADSL* recuperation = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string dossier = zr8::fuzz::DossierNeuf("fuzz_blocs_lents").string();
    setenv("ZR8_ROOT", dossier.c_str(), 1);
    setenv("ZR8_RUNTIME_DIR", (dossier + "/run").c_str(), 1);
    CreeSemaphores();
    enregistreur = new zr8::fuzz::EnregistreurFuzz();
    Lecteur().ModeLive = 0;
    Lecteur().LiaisonLente = 1;
    FicheVoie& voie = TableVoies[0];
    std::snprintf(voie.AdresseEnregistreur, sizeof voie.AdresseEnregistreur, "127.0.0.1");
    voie.PortEnregistreur = enregistreur->Port();
    voie.LectureActive = 1;
    static HorlogeRapide horloge;
    recuperation = new ThRecupMagnetoADSL(false, 0, horloge);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string reponse(reinterpret_cast<const char*>(data) + 1, size - 1);
    enregistreur->Repond({reponse}, 1 + data[0] % 64 * 16);
    recuperation->LanceRecuperation("D:\\ZR8\\CAM1\\14-12-2026\\10\\14-12-2026-10-05.mjp", 0);
    // The fetch ends with the reply: the marker, or the connection's end.
    const int64_t limite = zr8::clock().nowMs() + 10000;
    while (recuperation->Demarrage())
        Verifie(zr8::clock().nowMs() < limite);
    std::string stocke(std::size_t(recuperation->OctetsStockes()), '\0');
    recuperation->Preleve(reinterpret_cast<uint8_t*>(stocke.data()), int64_t(stocke.size()));
    Verifie(reponse.starts_with(stocke));
    const std::string_view reste = std::string_view(reponse).substr(stocke.size());
    Verifie(reste.size() < MarqueurFinTransfert.size() || reste.starts_with(MarqueurFinTransfert));
    return 0;
}
