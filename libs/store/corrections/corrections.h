#pragma once
// Load-time checks of the parameter records: missing or out-of-range values get their defaults,
// so that the rest of the suite can rely on them.
//
// Two levels:
// - Corrige...(record, ...) works on one record and returns true when it corrected it; it does
//   not touch ConfigModifiee.
// - Corrige...(index) works on slot `index` of its table in Tables(), sets ConfigModifiee when it
//   corrected the record, and returns the same flag. These are the loaders' checks:
//   InstalleCorrections() puts them in ControlesChargement().
// A few corrections do not count as changes (the recorder id, the monitoring screen ids).
#include <cstdint>
#include <functional>
#include <string>

#include "libs/store/enregistrements/enregistrements.h"

bool CorrigeEnregistreur(ParametresEnregistreur& r, int32_t index, const std::string& adresseIpLocale);
bool CorrigeCamera(ParametresCamera& r);
bool CorrigeTransmetteur(ParametresTransmetteur& r);
bool CorrigeAlarme(ParametresAlarme& r);
// `idMaxMonitorings`: the highest monitoring id in use, from which a missing id is made.
bool CorrigeMonitoring(ParametresMonitoring& r, int32_t idMaxMonitorings);
bool CorrigeDestinataire(ParametresDestinataire& r);
bool CorrigePeripherique(ParametresPeripherique& r);

// The recorder check fills empty addresses with the PC's own address, read when it runs.
using SourceAdresseIpLocale = std::function<std::string()>;

bool CorrigeEnregistreur(int32_t index, const SourceAdresseIpLocale& adresseIpLocale);
bool CorrigeCamera(int32_t index);
bool CorrigeTransmetteur(int32_t index);
bool CorrigeAlarme(int32_t index);
bool CorrigeMonitoring(int32_t index);
bool CorrigeDestinataire(int32_t index);
bool CorrigePeripherique(int32_t index);
// Tables whose records are accepted as they are.
bool CorrigePlan(int32_t index);
bool CorrigeFerie(int32_t index);
bool CorrigeUtilisateur(int32_t index);
bool CorrigeCaisse(int32_t index);
bool CorrigePlaque(int32_t index);
bool CorrigeAcces(int32_t index);
bool CorrigeMesure(int32_t index);
bool CorrigeRecoFace(int32_t index);
bool CorrigeTelecommande(int32_t index);

// Installs every check above in ControlesChargement() (the program entry, before the whole load).
void InstalleCorrections(SourceAdresseIpLocale adresseIpLocale);
