#pragma once
// One saver per parameter file, writing the used records of its table of Tables() to the data
// folder as one atomic replacement (a failed save leaves the previous file whole). True when
// the whole file was written; a failure is journalled. The known plates, which other programs
// write too, are saved only when the table changed since it was loaded, and then as those
// changes applied under the lock file beside "plaques_v1.dat" to the file as it is by then.
#include <filesystem>

#include "libs/store/tables/tables_parametres.h"

// Also copies the recorder's label, address, general multi-site file and redistribution port
// into the Csv values of Tables() once the file is written.
bool SauveParametresEnregistreurs(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresCameras(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresPlans(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresTransmetteurs(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresAlarmes(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresUtilisateurs(const std::filesystem::path& repDonnees = RepertoireParametres());
// Always the 20 holidays.
bool SauveParametresFeries(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresDestinataires(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresPeripheriques(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresMonitorings(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresCaisses(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresPlaques(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresAcces(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresMesures(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresRecoFaces(const std::filesystem::path& repDonnees = RepertoireParametres());
bool SauveParametresTelecommandes(const std::filesystem::path& repDonnees = RepertoireParametres());
