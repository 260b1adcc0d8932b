#pragma once
// Reads a connection's first text into a bounded buffer until it tells what it is: a stream
// request at once (a direct one after a short wait for "ADSL"), a command when its sender
// closes. A connection silent too long, or a request too long, is rejected (even a command
// that looks whole: only its sender's close ends a command).
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "services/recorder/requete_enregistreur.h"

struct DelaisRequete {
    int64_t silenceMaxMs = 5000;
    int64_t attenteSuiteMs = 200;
};

// `texte` receives what was read (the command's text).
Requete LitRequete(int fd, const DelaisRequete& delais, zr8::Clock& horloge, const std::atomic<bool>& arret,
                   std::string& texte);
