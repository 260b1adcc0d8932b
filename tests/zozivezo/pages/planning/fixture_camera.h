#pragma once
// Camera and device records of the schedule tests, built byte by byte: the schedule layers at
// their offsets, the options the page edits, and two devices of 8 and 16 inputs.
#include <cstring>
#include <random>
#include <string>

#include "tests/support/octets_enregistrement.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// Offsets of the camera record.
enum : std::size_t {
    OffAlarmePeriph = 142, OffAlarmeFtp = 143, OffDureeAlarme = 144, OffVitesseAlarme = 148,
    OffPermanent = 1473, OffAlarmes = 2145, OffAlarmesBis = 2817, OffMouvement = 3489, OffObjets = 4161,
    OffSens = 4833, OffCouche5505 = 5505, OffPlaques = 6177, OffIdPeriph = 10525, OffAdressePeriph = 10529,
    OffEntreePeriph = 10570, OffSensPeriph = 10571, OffTcp = 11278, OffPrefixe = 11283, OffZoomAuto = 11376,
    OffZoom = 11377, OffDureeZoom = 11381, OffRapport = 11399, OffDoubler = 11404, OffFluxReduitStocke = 11566,
    OffDureeFilm = 11572, OffPeriodeFilm = 11576, OffMp4 = 11580, OffUnique = 11581, OffDeplacer = 11582,
    OffDossierFilms = 11583,
};
constexpr std::size_t TailleCamera = 15928, TaillePeripherique = 27803;

inline std::size_t Quart(int jour, int q) { return std::size_t(jour * 96 + q); }

// A camera of random bytes whose edited fields hold consistent values: no schedule, the
// options below, and no device.
inline std::string CameraAleatoire(unsigned graine, int32_t id, const std::string& libelle, int32_t compression)
{
    std::mt19937 alea(graine);
    std::string r = RecordAleatoire(TailleCamera, alea);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 48, compression);
    PoseOctet(r, OffFluxReduitStocke, 1);
    for (std::size_t couche : {OffPermanent, OffAlarmes, OffAlarmesBis, OffMouvement, OffObjets, OffSens, OffPlaques})
        r.replace(couche, 672, 672, '\0');
    for (std::size_t octet : {OffAlarmePeriph, OffAlarmeFtp, OffTcp, OffZoomAuto, OffDoubler, OffMp4, OffUnique,
                              OffDeplacer})
        PoseOctet(r, octet, 0);
    PoseEntier(r, OffDureeAlarme, 5);
    PoseEntier(r, OffVitesseAlarme, 12);
    PoseEntier(r, OffZoom, 3);
    PoseEntier(r, OffDureeZoom, 30);
    PoseEntier(r, OffRapport, 2);
    PoseEntier(r, OffDureeFilm, 10);
    PoseEntier(r, OffPeriodeFilm, 30);
    PoseTexte(r, OffPrefixe, "");
    PoseTexte(r, OffDossierFilms, "d:\\films");
    PoseEntier(r, OffIdPeriph, 0);
    PoseTexte(r, OffAdressePeriph, "");
    PoseOctet(r, OffEntreePeriph, 1);
    PoseOctet(r, OffSensPeriph, 1);
    return r;
}

inline void PoseCamera(int index, const std::string& r)
{
    std::memcpy(Tables().ParametresCameras[std::size_t(index)].octets(), r.data(), r.size());
    Tables().NbCameras = std::max(Tables().NbCameras, index + 1);
}

inline std::string OctetsCamera(int index)
{
    const auto* p = reinterpret_cast<const char*>(Tables().ParametresCameras[std::size_t(index)].octets());
    return {p, TailleCamera};
}

// Devices: id 5 "ES8" with 8 inputs, id 6 "ES16" with 16, whose input 12 alarms on closing.
inline void PosePeripheriques()
{
    auto pose = [](int index, int32_t id, const char* libelle, const char* adresse, int32_t entrees,
                   int fermeture) {
        std::string r = RecordVide(TaillePeripherique);
        PoseEntier(r, 4, id);
        PoseTexte(r, 8, libelle);
        PoseTexte(r, 43, adresse);
        PoseEntier(r, 22795, entrees);
        PoseEntier(r, std::size_t(59 + 24 * fermeture), 1); // the input row: alarm on closing
        std::memcpy(Tables().ParametresPeripheriques[std::size_t(index)].octets(), r.data(), r.size());
    };
    pose(0, 5, "ES8", "10.1.1.8", 8, 3);
    pose(1, 6, "ES16", "10.1.1.16", 16, 12);
    Tables().NbPeripheriques = 2;
}

} // namespace zr8::test
