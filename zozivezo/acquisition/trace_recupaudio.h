#pragma once
// Trace of the audio pull of one camera slot, "RecupAudio<slot>.log" in the program's folder:
// time-stamped lines ending in CR LF; past 1,500,000 bytes only the last 1,000,000 are kept.
// Off unless switched on; nothing in the settings program switches it on.
#include <atomic>
#include <string>

extern std::atomic<bool> TraceRecupAudioActive;

void TraceRecupAudio(int indexCamera, const std::string& texte);
