#pragma once
// The log-on and log-off notices to the recorder service: "INFO_ZR8;<event>;<user>;" on a new
// connection, nothing read back.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

inline constexpr std::string_view MotInfoZr8 = "INFO_ZR8;";
inline constexpr std::size_t LargeurChampInfo = 20; // the event and the user are sent as "%.20s"

struct ReglagesInfo {
    int64_t delaiFluxMs = 2000;    // connecting and writing
    int64_t attenteMs = 250;       // before closing
    zr8::Clock* horloge = nullptr; // the process clock when none
};

// "INFO_ZR8;%.20s;%.20s;" with the event ("CNX", "DCNX") and the user name. The address is used
// only as a dotted IPv4 address. 0 when the notice was written, -1 on any failure.
int EnvoieInfo(const std::string& adresse, int32_t port, const std::string& utilisateur, const std::string& evenement,
               const ReglagesInfo& reglages = {});
