/*
 * Binds the generic searches of operations_tables.h to the tables of Tables(), pairing an array
 * with its own count. A lookup scans from slot 0, so its cost grows with the count and a
 * duplicated id gives the first slot. The result is an index into the live table, so it holds
 * until that table is sorted or reloaded.
 */
#include "libs/store/tables/recherche.h"

#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

using zr8::chercheId;
using zr8::idMax;

// The count, not the array size, ends the search: a record left in a slot past it is not found.
// With ids 4, 9, 9 and a capacity and count of at least 3, id 9 gives 1.
int32_t ChercheEnregistreur(int32_t id) { return chercheId(Tables().ParametresEnregistreurs, Tables().NbEnregistreurs, id); }
int32_t ChercheCamera(int32_t id) { return chercheId(Tables().ParametresCameras, Tables().NbCameras, id); }
int32_t CherchePlan(int32_t id) { return chercheId(Tables().ParametresPlans, Tables().NbPlans, id); }
int32_t ChercheTransmetteur(int32_t id) { return chercheId(Tables().ParametresTransmetteurs, Tables().NbTransmetteurs, id); }
int32_t ChercheAlarme(int32_t id) { return chercheId(Tables().ParametresAlarmes, Tables().NbAlarmes, id); }
int32_t ChercheUtilisateur(int32_t id) { return chercheId(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs, id); }
int32_t ChercheDestinataire(int32_t id) { return chercheId(Tables().ParametresDestinataires, Tables().NbDestinataires, id); }
int32_t CherchePeripherique(int32_t id) { return chercheId(Tables().ParametresPeripheriques, Tables().NbPeripheriques, id); }
int32_t ChercheMonitoring(int32_t id) { return chercheId(Tables().ParametresMonitorings, Tables().NbMonitorings, id); }
// Slot 0 is read without looking at NbMonitorings; it exists because the capacity is 1. In a
// zeroed record the screen count is 0, so the answer is -1.
int32_t ChercheEcran(int32_t id) { return zr8::chercheEcran(Tables().ParametresMonitorings[0], id); }
int32_t ChercheCaisse(int32_t id) { return chercheId(Tables().ParametresCaisses, Tables().NbCaisses, id); }
int32_t CherchePlaque(int32_t id) { return chercheId(Tables().ParametresPlaques, Tables().NbPlaques, id); }
int32_t ChercheAcces(int32_t id) { return chercheId(Tables().ParametresControlesAcces, Tables().NbAcces, id); }
int32_t ChercheMesure(int32_t id) { return chercheId(Tables().ParametresMesures, Tables().NbMesures, id); }
int32_t ChercheRecoFace(int32_t id) { return chercheId(Tables().ParametresRecoFaces, Tables().NbRecoFaces, id); }
int32_t ChercheTelecommande(int32_t id) { return chercheId(Tables().ParametresTelecommandes, Tables().NbTelecommandes, id); }

// The maximum starts from 0, so negative ids do not count: 3, 8, 5 gives 8, and -2 alone gives 0.
// Nothing is reserved: two calls with no record added between them return the same number.
int32_t CalculeIdMaxCameras() { return idMax(Tables().ParametresCameras, Tables().NbCameras); }
int32_t CalculeIdMaxPlans() { return idMax(Tables().ParametresPlans, Tables().NbPlans); }
int32_t CalculeIdMaxAlarmes() { return idMax(Tables().ParametresAlarmes, Tables().NbAlarmes); }
int32_t CalculeIdMaxUtilisateurs() { return idMax(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs); }
int32_t CalculeIdMaxDestinataires() { return idMax(Tables().ParametresDestinataires, Tables().NbDestinataires); }
int32_t CalculeIdMaxPeripheriques() { return idMax(Tables().ParametresPeripheriques, Tables().NbPeripheriques); }
int32_t CalculeIdMaxMonitorings() { return idMax(Tables().ParametresMonitorings, Tables().NbMonitorings); }
// The ids compared are those of the screens, not the monitoring record's own id.
int32_t CalculeIdMaxEcrans() { return zr8::idMaxEcrans(Tables().ParametresMonitorings[0]); }
int32_t CalculeIdMaxCaisses() { return idMax(Tables().ParametresCaisses, Tables().NbCaisses); }
int32_t CalculeIdMaxPlaques() { return idMax(Tables().ParametresPlaques, Tables().NbPlaques); }
int32_t CalculeIdMaxAcces() { return idMax(Tables().ParametresControlesAcces, Tables().NbAcces); }
int32_t CalculeIdMaxMesures() { return idMax(Tables().ParametresMesures, Tables().NbMesures); }
int32_t CalculeIdMaxRecoFaces() { return idMax(Tables().ParametresRecoFaces, Tables().NbRecoFaces); }
int32_t CalculeIdMaxTelecommandes() { return idMax(Tables().ParametresTelecommandes, Tables().NbTelecommandes); }
