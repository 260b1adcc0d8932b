#pragma once
// What an acquisition object tells the outside world about its camera: fault and alarm-input
// changes to the alarm-management program (UDP datagrams of the event family, plus a journal
// line for faults), and reload or display notices to the monitors that watch the camera.
// Objects in settings mode report nothing.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/udp_socket.h"

class TH_RecupVideo;

// Nothing is reported during the first seconds after the loop starts.
constexpr int32_t DelaiPremierRapportS = 5;

// Program-wide requests of a reload or display notice to every camera's monitors.
struct DemandesNotices {
    std::atomic<uint8_t> DemandeRechargementClients{0};
    std::atomic<uint8_t> DemandeAffichageClients{0};
};
DemandesNotices& NoticesClients();

// The datagram texts: "ALARME;<genre>;%d;OUI;" or NON.
std::string TexteAlarme(const char* genre, int32_t numeroCamera, bool oui);
std::string TexteDefaut(int32_t numeroCamera, bool enDefaut);        // "ALARME;DEF;%d;OUI;" / NON
std::string TexteAlarmeExterne(int32_t numeroCamera, bool active);   // "ALARME;ALEXT;%d;OUI;" / NON

// Reports what changed since the last report (repeter: a fault still present is reported
// again). Outside settings mode and 5 s after HeureDemarrage only.
void EnvoieEtat(TH_RecupVideo* objet, bool repeter);

// How a round over the monitor slots ended.
enum class FinTournee { Complete, Echec, Arret };

// Sends the text on the socket to every used monitor slot of the object, at the dispatcher
// port, in slot order. The first failure ends the round; so does `arret` answering true before
// a slot. With `cede`, the thread yields after each datagram.
FinTournee EnvoieAuxMoniteurs(const TH_RecupVideo& creneaux, zr8::UdpSocket& socket, std::string_view texte,
                              bool (*arret)() = nullptr, bool cede = false);

// Sends the text to every used monitor slot on the dispatcher port; the first failure ends
// the round.
void EnvoieClients(TH_RecupVideo* objet, const char* texte);

// Sends "RELOAD;" and "DISPLAY;" once per program-wide request (called by the loop each pass).
void EnvoieNoticesClients(TH_RecupVideo* objet);

// One datagram to a dotted IPv4 address or a host name; false when it could not be sent.
bool EnvoieDatagramme(zr8::UdpSocket& socket, const std::string& adresse, int32_t port, std::string_view texte);
