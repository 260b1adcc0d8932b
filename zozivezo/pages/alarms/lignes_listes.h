#pragma once
// The lines of the lists of the recipients and alarm-rule pages, without widgets. A line is the
// shown text padded with blanks to 100 characters, then its numbers after TABs; the numbers are
// read back as its TAB-separated fields 2 and 3 (0 when a field is empty or no number).
// Texts are Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "%-*s \t%d" of width 100: a list line that carries one id.
std::string LigneId(std::string_view texte, int32_t id);
// "%-*s \t%d\t%d" of width 100: an output line (device id, output number).
std::string LigneSortie(std::string_view texte, int32_t idPeripherique, int32_t sortie);
// "%-20s, Sortie %3d" and "%-20s Entrée %3d": the shown text of a device's output or input.
std::string TexteSortie(std::string_view libellePeripherique, int32_t sortie);
std::string TexteEntree(std::string_view libellePeripherique, int32_t entree);

// Fields 2 and 3 of a line as numbers.
int32_t Champ2(const std::string& ligne);
int32_t Champ3(const std::string& ligne);

// The position of the first line whose field 2 is `id` (and, with the output form, whose field
// 3 is `numero`); 0, the "none" line, when no line carries them.
int IndexLigne(const std::vector<std::string>& lignes, int32_t id);
int IndexLigne(const std::vector<std::string>& lignes, int32_t id, int32_t numero);

// The recipients page's lists, from the tables, each after its "none" line (aucun; 0):
// every output of every I/O device in table order; the cameras that sit on a recorder channel;
// the screens of the first monitoring record.
std::vector<std::string> LignesSortiesPeripheriques(std::string_view aucun);
std::vector<std::string> LignesCamerasSurVoie(std::string_view aucun);
std::vector<std::string> LignesEcrans(std::string_view aucun);

// The transmitter page's device lists, each after its "none" line (aucun padded to 20
// characters; 0, 1), devices in table order: the inputs that may inhibit the alarms ("%-20s, %s
// %3d" with the word for an input: 8 for model 0, 2 for model 13, 1 for any other model), and
// the outputs of the models that have a watchdog output (0 to 3 and 13).
std::vector<std::string> LignesEntreesInhibition(std::string_view aucun, std::string_view motEntree);
std::vector<std::string> LignesSortiesChienDeGarde(std::string_view aucun);

// The alarm-rule page's picker lines ("%-*s \t%d \t%d"): the cameras on a recorder channel
// (camera id, recorder id), every input of every device (device id, input), every recipient
// (recipient id, 0).
std::vector<std::string> LignesSelecteurCameras();
std::vector<std::string> LignesSelecteurEntrees();
std::vector<std::string> LignesSelecteurDestinataires();
