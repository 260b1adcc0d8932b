#pragma once
// Removal of objects from the tables of Tables(), in memory, with the references the other
// tables hold to them. Nothing is written to disk and nothing is asked: the settings window's
// delete commands ask first and call these. Each function takes the record's index as found by
// its lookup; an index outside the used records changes nothing.
#include <cstdint>
#include <string>

// Every reference to camera `id`: recorder channels, monitoring panes, the plans' camera icons
// and camera buttons, the users' rights rows, the alarm rules' camera lists, the recipients'
// preset action and the camera lists of cash registers, plates, access controls, measurement
// and face points. Lists lose every entry naming the camera, the same position being examined
// again after each removal. Nothing for an id of 0 or less.
void RetireReferencesCamera(int32_t id);

// The labels of the I/O devices attached to the camera, each followed by CR LF; empty when none.
std::string PeripheriquesLiesCamera(int32_t idCamera);

// True when a user other than the one at `index` has the administer (settings) right.
bool AutreAdministrateur(int32_t index);

// The record at `index` leaves its table: the records after it move up, the freed slot at the
// end of the table is cleared and the count drops by one.
void RetireUtilisateur(int32_t index);
void RetireAlarme(int32_t index);
void RetireTelecommande(int32_t index);
void RetireCaisse(int32_t index);
void RetirePlaque(int32_t index);
void RetireAcces(int32_t index);
void RetireMesure(int32_t index);
void RetireRecoFace(int32_t index);
// The camera record and every reference to it, then the count.
void RetireCamera(int32_t index);
// The plan record, the monitoring panes showing it and the other plans' buttons leading to it.
void RetirePlan(int32_t index);
// The recipient record and its id in the alarm rules' recipient lists.
void RetireDestinataire(int32_t index);

// A device leaves in two steps. First the record, the cameras it triggers (link reset to a new
// camera's), the plans' output and input icons and the alarm rules' inputs of it; then the
// recipients' output action on it (duration 2) and the count.
void RetirePeripherique(int32_t index);
void LibereSortiesPeripherique(int32_t id);

// Screen `indexEcran` of monitoring record `indexMonitoring`: recipients showing it get screen
// 0, the later screens move up, the last slot is cleared and the screen count drops by one.
void RetireEcran(int32_t indexMonitoring, int32_t indexEcran);
