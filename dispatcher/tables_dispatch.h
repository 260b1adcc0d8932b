#pragma once
// The tables built once at start from the parameter files: cameras of every site, the plans of
// the last site, and the listener's port from the first site's recorder record.
#include <cstdint>

#include "dispatcher/etat_dispatch.h"

// Fills CamerasDispatch and PlansDispatch (one pass per site in multi-site mode, one pass over
// DONNEES otherwise) and deletes the ".ban" file of every camera entered. Returns the
// dispatcher port of the first pass's recorder record, or 0 when there is none to listen on.
int32_t ConstruitTablesDispatch(EtatDispatch& etat);
