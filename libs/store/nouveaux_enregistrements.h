#pragma once
// New records: the add command of the settings tree fills the slot at the table's count with a
// complete new record, then adds 1 to the count when the returned id is positive.
// Every record gets the highest id in use plus 1 and a default label, a prefix and the smallest
// number n from 1 that no record in use has as its label (without regard to case), and starts
// from a cleared slot (a slot left by a deleted record keeps nothing of it).
// An index outside the table gives -1 and changes nothing.
#include <cstdint>

// "CAM" + n; defaults of a new camera, the built-in camera password, a free recorder channel
// when there is one, its storage folder from the recorder's storage root and its label, and a
// rights row for every user with the administer right (AjouteDroitsCamera).
int32_t InitialiseCamera(int32_t index);
// The first user of an empty table is "administrateur", may administer and gets rights on every
// camera; any later user is "UTIL_" + n without them. Both get the built-in user password,
// stored scrambled.
int32_t InitialiseUtilisateur(int32_t index);
int32_t InitialisePlan(int32_t index); // "PLAN " + n
int32_t InitialisePeripherique(int32_t index); // "PERIPH " + n, 8 inputs, 8 outputs, port 80
int32_t InitialiseDestinataire(int32_t index); // "DEST " + n
int32_t InitialiseAlarme(int32_t index); // "ALARME " + n, armed at all times
int32_t InitialiseCaisse(int32_t index); // "CAISSE " + n, the smallest free register code
int32_t InitialisePlaque(int32_t index); // "BDD_PLAQUE " + n
int32_t InitialiseAcces(int32_t index); // "ACCES " + n
int32_t InitialiseMesure(int32_t index); // "MESURES " + n
int32_t InitialiseRecoFace(int32_t index); // "RECO_FACE " + n
int32_t InitialiseTelecommande(int32_t index); // "SORTIES PROG. " + n
// Screen indexEcran of monitoring record indexMonitoring: "ECRAN " + n among the screens below
// the record's screen count; its id is the highest screen id of the first monitoring record + 1.
int32_t InitialiseEcran(int32_t indexMonitoring, int32_t indexEcran);

// Rights rows of a user (28 bytes: camera id, four right flags): row i gets camera i of the
// table and its four flags set; rows beyond the camera count stay. Nothing for a user index
// outside 0..99.
void DonneDroitsToutesCameras(int32_t indexUtilisateur);
// Every user with the administer right gets the camera in its first free rights row (none when
// its 100 rows are used).
void AjouteDroitsCamera(int32_t idCamera);
// Every camera on no channel gets the next free channel, in table order, while there is one.
void AffecteCamerasVoies();
