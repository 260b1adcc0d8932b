#pragma once
// The recorder command words waiting in a pane record: a request byte and its numbers, set by
// the user interface and taken by a transport thread, which sends the word's text. Taking a
// request clears its byte and composes its text from the record; the caller holds the pane's lock.
#include <optional>
#include <string>
#include <vector>

#include "viewer/panes/table_voies.h"

// The input/output words any transport thread sends, in the order of the connected cycle.
// CMD_NODIX_IO goes only through idle threads (PrendNodix).
enum class MotIO { Netio, Baxis, IO, Projo, Isin, Parkit, ZelIO };
inline constexpr MotIO MotsIOConnectes[] = {MotIO::Netio,  MotIO::Baxis,  MotIO::IO,   MotIO::Projo,
                                            MotIO::Isin, MotIO::Parkit, MotIO::ZelIO};

// The text of `mot` when its request is set in `voie`, the request then cleared; nothing otherwise.
std::optional<std::string> PrendMotIO(FicheVoie& voie, MotIO mot);

// CMD_NODIX_IO: output 1 when its request is set, else output 2; one text at most.
std::optional<std::string> PrendNodix(FicheVoie& voie);

// The title bar's recording command: ENR OUI (start) or ENR NON queued; a stop clears the
// recording mark at once and cuts the recording display, a start waits for the word to be sent.
void DemandeEnregistrement(FicheVoie& voie, bool start);
// After the transport thread tried to send the ENR OUI word of pane `voie`: sent, the pane is
// marked recording unless a stop came meanwhile; not sent, the mark is cleared and a journal
// line says so.
void SuiteDemandeEnregistrement(int voie, bool envoye);

// The camera words of one connected cycle, in sending order: MVT (else STP), RND, then the first
// pending of PTZ, ZOO P, ZOO M, SPR, GPR, ENR OUI, ENR NON, VISU NORMAL, VISU MASQUER,
// VISU MONTRER, ZOO p, ZOO m, ZOO s; the others stay pending.
std::vector<std::string> PrendMotsCamera(FicheVoie& voie);
