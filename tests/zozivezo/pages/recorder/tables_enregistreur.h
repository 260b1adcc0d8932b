#pragma once
// What the recorder page tests share: the recorder, cameras, a monitoring screen and a plan
// built byte by byte in the store's tables, and their bytes read back.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/octets_enregistrement.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// Offsets as stored: recorder id, count and channels; camera id, label, active byte; monitoring
// pane (recorder id, camera id) of screen s, pane p; plan camera icons and their count.
constexpr std::size_t EnrId = 4, EnrNbVoies = 79, EnrVoies = 83;
constexpr std::size_t CamId = 4, CamLibelle = 8, CamActive = 39;
inline std::size_t Volet(std::size_t s, std::size_t p) { return 66 + s * 1059 + p * 32; }
constexpr std::size_t PlanNbIcones = 291;
inline std::size_t IconeCamera(std::size_t i) { return 295 + i * 36 + 8; }

template <class T> std::string Octets(const T& r) { return {reinterpret_cast<const char*>(r.octets()), T::Taille}; }
template <class T> void Pose(T& r, const std::string& octets) { std::memcpy(r.octets(), octets.data(), T::Taille); }

// Recorder record 0, id 1, with `voies` on its channels and the given count; both addresses set.
inline std::string EnregistreurAvec(const std::vector<int32_t>& voies, int32_t nb)
{
    std::string r = RecordVide(ParametresEnregistreur::Taille);
    PoseEntier(r, EnrId, 1);
    PoseTexte(r, 8, "127.0.0.1");
    PoseTexte(r, 48, "ZR8");
    PoseEntier(r, EnrNbVoies, nb);
    for (std::size_t k = 0; k < voies.size(); ++k)
        PoseEntier(r, EnrVoies + 4 * k, voies[k]);
    PoseTexte(r, 2755, "127.0.0.1");
    for (std::size_t port : {2743, 2747, 2751, 2795, 2799, 2803, 2807, 2815, 2828, 2833, 3100, 4118, 4129, 4133, 4137,
                             4143, 4155})
        PoseEntier(r, port, 1000);
    PoseEntier(r, 3094, 1000);
    Tables().NbEnregistreurs = 1;
    Pose(Tables().ParametresEnregistreurs[0], r);
    return r;
}

// Camera `id` labelled "CAM<id>", active, at the next index.
inline void AjouteCamera(int32_t id)
{
    std::string r = RecordVide(ParametresCamera::Taille);
    PoseEntier(r, CamId, id);
    PoseTexte(r, CamLibelle, "CAM" + std::to_string(id));
    PoseOctet(r, CamActive, 1);
    Pose(Tables().ParametresCameras[std::size_t(Tables().NbCameras++)], r);
}

// Camera `id` shown on `ecrans` screens of the monitoring record and on one plan.
inline void UtiliseCamera(int32_t id, int ecrans)
{
    TablesParametres& t = Tables();
    t.NbMonitorings = 1;
    t.ParametresMonitorings[0].FixeId(1);
    for (int s = 0; s < ecrans; ++s) {
        t.ParametresMonitorings[0].fixeEntierA(Volet(std::size_t(s), 0), 1);
        t.ParametresMonitorings[0].fixeEntierA(Volet(std::size_t(s), 0) + 4, id);
    }
    ParametresPlan& p = t.ParametresPlans[std::size_t(t.NbPlans++)];
    p.fixeEntierA(0, t.NbPlans);
    p.fixeEntierA(IconeCamera(0), id);
    p.fixeEntierA(PlanNbIcones, 1);
}

inline int32_t CameraVoie(std::size_t c) { return Tables().ParametresEnregistreurs[0].entierA(EnrVoies + 4 * c); }
inline int32_t CameraVolet(std::size_t s) { return Tables().ParametresMonitorings[0].entierA(Volet(s, 0) + 4); }

} // namespace zr8::test
