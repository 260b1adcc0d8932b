#pragma once
// The closing notice of a viewer on a slow link: the recorder service stops the reduced streams
// it was sending to this viewer.
#include <cstdint>
#include <string>

inline constexpr const char* TexteFinConnexion = "FIN_CNX;ADSL;";

struct DelaisFinConnexion {
    int64_t ConnexionMs = 2000; // connecting and writing
    int64_t AttenteMs = 250;    // before closing
};

// Connects to the recorder, writes "FIN_CNX;ADSL;" without terminator, waits, closes. Every
// failure is swallowed; the whole never takes longer than the given waits.
void EnvoieFinConnexion(const std::string& adresse, int32_t port, const DelaisFinConnexion& delais = {});
