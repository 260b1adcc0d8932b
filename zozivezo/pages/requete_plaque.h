#pragma once
// Hands a request to the plate engine's client thread and, when asked, waits for its answer.
#include <cstdint>
#include <string>

#include "platform/clock.h"

// How long a poster waits for the engine's answer.
constexpr int64_t DelaiReponsePlaqueMs = 10000;

// Does nothing (reply untouched) when the recorder's plate-engine port is below 1 or no client
// thread exists. Otherwise posts the text (cut to 100 characters); with attente and a reply,
// empties the reply and waits for the answer in 50 ms steps of the clock, giving up after
// 10 s or when the program's stop byte is raised; the reply then holds the plate of an
// answer whose status is 1, else stays empty. Main thread.
void RequetePlaque(const std::string& texte, bool attente, std::string* reponse,
                   zr8::Clock& horloge = zr8::clock(), int64_t delaiMs = DelaiReponsePlaqueMs);
