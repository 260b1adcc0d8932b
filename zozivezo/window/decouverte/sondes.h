#pragma once
// The discovery probes: one multicast DNS query and six vendor broadcasts, each sent once from
// a socket bound to its local port; the replies come back on that socket. The ports and groups
// are parameters whose defaults are the ones the cameras use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zozivezo/window/decouverte/ligne_camera.h"

enum class Sonde { WS, IPCAMSock, IPSony, DynlanSock, IPGanz, IPDahua, IPQihan };
constexpr int NbSondes = 7;
// In the order they are sent.
constexpr Sonde ToutesSondes[NbSondes] = {Sonde::WS,     Sonde::IPCAMSock, Sonde::IPSony, Sonde::DynlanSock,
                                          Sonde::IPGanz, Sonde::IPDahua,   Sonde::IPQihan};

struct PortsSonde {
    uint16_t local;
    uint16_t distant;
};

struct ParametresDecouverte {
    // The text "EditBroadcast" starts with.
    std::string broadcast = "255.255.255.255";
    std::string groupeDns = "224.0.0.251";
    // Interface of the multicast sends and joins (dotted address, "" the default one).
    std::string interfaceMulticast;
    PortsSonde ports[NbSondes] = {{5353, 5353},   {4022, 4022}, {2862, 2380}, {64988, 64988},
                                  {32679, 32678}, {5050, 5050}, {18153, 18152}};
    std::string groupeHuatu = "238.8.8.8";
    uint16_t portSondeHuatu = 60010;
    uint16_t portEcouteHuatu = 60011;
    int attenteHuatuMs = 1000;
    int delaiTrovaluxMs = 3000;
    // The address change frame leaves from this port to the cameras' port.
    uint16_t portLocalChangeIp = 5022;
    uint16_t portDistantChangeIp = 4022;
    // Connection time-out of the bulk configuration's requests.
    int64_t delaiConnexionReglageMs = 2000;
    // The bulk configuration's log; empty: "config_cameras.log" in the program's folder.
    std::string journalReglage;

    PortsSonde Ports(Sonde s) const { return ports[int(s)]; }
};

const char* NomSonde(Sonde s);
// The probe's payload.
std::vector<uint8_t> ChargeSonde(Sonde s);

// What a reply handler knows besides the datagram.
struct ContexteReponse {
    std::string expediteur; // dotted sender address
    bool marqueBrenvik = false;
};

// The camera a reply describes, or nothing when the reply is not one (too short, without its
// marker, the probe itself coming back). Every field is read inside the received bytes: past
// them a text ends and a number is 0.
std::optional<CameraTrouvee> LitReponse(Sonde s, const uint8_t* donnees, std::size_t taille,
                                        const ContexteReponse& contexte);

// The position of the first occurrence of a byte pattern, or -1.
long ChercheMotif(const uint8_t* donnees, std::size_t taille, const void* motif, std::size_t tailleMotif);
