#pragma once
// One loader per parameter file, filling its table of Tables() from the data folder: the
// records are read, checked one by one through ControlesChargement(), counted and sorted.
// True when the file was read without error; a missing file is no error (an empty table, or
// the single default record for the recorder, the alarm transmitter and the monitoring).
// A file that exists but cannot be read, a record cut short and an exception are errors,
// journalled; records beyond the capacity are left out with a journal line.
#include <filesystem>

#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"

bool ChargeParametresEnregistreurs(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresCameras(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresPlans(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresTransmetteurs(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresAlarmes(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresUtilisateurs(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresFeries(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresDestinataires(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresPeripheriques(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresMonitoring(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresCaisses(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresPlaques(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresAcces(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresMesures(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresRecoFaces(const std::filesystem::path& repDonnees = RepertoireParametres());
bool ChargeParametresTelecommandes(const std::filesystem::path& repDonnees = RepertoireParametres());

// The loader of one file, by its place in FichierParametres.
using ChargeurParametres = bool (*)(const std::filesystem::path& repDonnees);
ChargeurParametres ChargeurDe(FichierParametres f);
