#pragma once
// The stand-in plate engine's server: listens on 127.0.0.1 only, serves one connection at a
// time and keeps it across requests. Each frame is read up to its third "#"; a frame whose
// token or form is wrong gets no answer and its connection is closed. "tmp" is answered with
// the plate of "tmp.jpg" in the current folder, any other request with "#0##"; "FIN_ZR8",
// SIGTERM or SIGINT end the engine.
#include "services/plates/options.h"

// 0 once ended by the stop word or a signal; 1 when it could not listen.
int ServeMoteurPlaques(const OptionsMoteur& options);
