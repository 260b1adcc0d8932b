#pragma once
// Id to index in the tables of Tables() (-1 when no used record has the id), and the highest id
// in use from which new ids are made (0 when the table is empty).
// The screen functions work on the screens of the first monitoring record.
#include <cstdint>

int32_t ChercheEnregistreur(int32_t id);
int32_t ChercheCamera(int32_t id);
int32_t CherchePlan(int32_t id);
int32_t ChercheTransmetteur(int32_t id);
int32_t ChercheAlarme(int32_t id);
int32_t ChercheUtilisateur(int32_t id);
int32_t ChercheDestinataire(int32_t id);
int32_t CherchePeripherique(int32_t id);
int32_t ChercheMonitoring(int32_t id);
int32_t ChercheEcran(int32_t id);
int32_t ChercheCaisse(int32_t id);
int32_t CherchePlaque(int32_t id);
int32_t ChercheAcces(int32_t id);
int32_t ChercheMesure(int32_t id);
int32_t ChercheRecoFace(int32_t id);
int32_t ChercheTelecommande(int32_t id);

int32_t CalculeIdMaxCameras();
int32_t CalculeIdMaxPlans();
int32_t CalculeIdMaxAlarmes();
int32_t CalculeIdMaxUtilisateurs();
int32_t CalculeIdMaxDestinataires();
int32_t CalculeIdMaxPeripheriques();
int32_t CalculeIdMaxMonitorings();
int32_t CalculeIdMaxEcrans();
int32_t CalculeIdMaxCaisses();
int32_t CalculeIdMaxPlaques();
int32_t CalculeIdMaxAcces();
int32_t CalculeIdMaxMesures();
int32_t CalculeIdMaxRecoFaces();
int32_t CalculeIdMaxTelecommandes();
