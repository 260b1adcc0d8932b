#pragma once
// What the camera page's save changes outside the camera record, on the program's tables: the
// recorder channel that carries the camera and the I/O devices attached to it.
#include <cstdint>
#include <optional>
#include <string>

// In every recorder record, within its channel count, a slot holding the camera that is not the
// chosen one is freed; with a recorder id and a channel above 0, the chosen slot of that
// recorder takes the camera, whatever it held.
void AffecteVoieCamera(int32_t idCamera, int32_t idEnregistreur, int32_t voie);
// Every device whose camera is idCamera takes the camera's address and HTTP port.
void MetAJourPeripheriquesCamera(int32_t idCamera, const std::string& adresse, int32_t portHttp);
// The channel text "<label 10> %03d" when the recorder exists and both are above 0; nothing
// otherwise (the page then shows message 51 and its warning).
std::optional<std::string> TexteVoie(int32_t idEnregistreur, int32_t voie);
