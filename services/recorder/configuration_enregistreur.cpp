/*
 * Reads the settings program's camera and recorder files into the short form the recorder works
 * from. The cameras file is required and its failure ends the read, while the recorder file only
 * refines the two ports, which otherwise keep their defaults. The lock object lives until the
 * function returns, so both files are read within its scope.
 */
#include "services/recorder/configuration_enregistreur.h"

#include <cstdio>

#include "platform/cp1252.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/verrou_ensemble.h"

namespace {

CodecFlux codecDirect(const ParametresCamera& c)
{
    // The double stream is tested first and wins over the compression; after that 1 is MJPEG, 0 is
    // MPEG-4 and any other value is taken as H.264.
    if (c.DoubleFlux() || c.Compression() == 1)
        return CodecFlux::Mjpeg;
    return c.Compression() == 0 ? CodecFlux::Mpeg4 : CodecFlux::H264;
}

} // namespace

std::optional<ConfigurationEnregistreur> LitConfigurationEnregistreur(const std::filesystem::path& donnees,
                                                                     std::string& erreur)
{
    // One whole set of the settings program's files, never a save half put in place.
    const VerrouEnsemble ensemble(donnees);
    // A message from the lock is printed as UTF-8 and the reading goes on.
    if (!ensemble.texte().empty())
        std::fprintf(stderr, "zr8_recorder: %s\n", zr8::cp1252ToUtf8(ensemble.texte()).c_str());
    const auto cameras = LitEnregistrements<ParametresCamera>(donnees / "cameras_v1.dat");
    if (!cameras) {
        erreur = "cannot read " + (donnees / "cameras_v1.dat").string();
        return std::nullopt;
    }
    ConfigurationEnregistreur configuration;
    for (const ParametresCamera& c : *cameras)
        if (c.Id() > 0 && c.Active() && !c.Libelle().empty())
            configuration.cameras.push_back({c.Libelle(), codecDirect(c), c.DossierStockage(), c.Id()});
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    // The emptiness test must come before the access to the first record. A port outside 1 to
    // 65535, such as 0 or 70000, leaves 6000 in place.
    if (enregistreurs && !enregistreurs->empty() && (*enregistreurs)[0].PortRedistributionVideo() > 0 &&
        (*enregistreurs)[0].PortRedistributionVideo() <= 65535)
        configuration.port = (*enregistreurs)[0].PortRedistributionVideo();
    if (enregistreurs && !enregistreurs->empty() && (*enregistreurs)[0].PortAlarmeMonitoring() > 0 &&
        (*enregistreurs)[0].PortAlarmeMonitoring() <= 65535)
        configuration.portDispatcheur = (*enregistreurs)[0].PortAlarmeMonitoring();
    return configuration;
}
