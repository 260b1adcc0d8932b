#pragma once
// The command cycle of a transport thread: the requests waiting in the pane records are taken
// under the lock of the pane that holds them and sent after the lock is released, one short
// connection per text, no reply read. A request is cleared when taken, whether or not its send
// succeeds.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/tcp_client.h"

struct DestinationCommande {
    std::string adresse; // dotted address or host name
    int32_t port = 0;
};

// Sends one text; true when it was written whole.
using ExpediteurCommande = std::function<bool(const std::string& texte, const DestinationCommande& destination)>;

// What a thread's cycle addresses its commands with.
struct ContexteCommandes {
    int voie = 0;               // the thread's own pane
    std::string adresseServeur; // the thread's recorder address
    bool multiSites = false;
    int32_t portServeur = 0;    // the global recorder port
    std::string adresseDefaut;  // the default recorder address
};

// Connected cycle: CMD_NETIO, CMD_BAXIS, CMD_IO, CMD_PROJO, CMD_ISIN_IO, CMD_PARKIT_IO and
// CMD_ZEL_IO, each from the first of panes 0..15 that holds it, then the own pane's camera words.
// Camera words go to the thread's recorder; the result of sending ENR OUI marks the pane
// (SuiteDemandeEnregistrement). An I/O word goes to the thread's recorder in
// single-recorder mode; in multi-site mode to the recorder of the pane that holds it (the default
// address and the global port when that pane has no address).
void EnvoieCommandesConnecte(const ContexteCommandes& contexte, const ExpediteurCommande& envoie);

// Idle cycle: CMD_NETIO and CMD_NODIX_IO only, each from the first of panes 0..15 that holds it.
void EnvoieCommandesInactif(const ContexteCommandes& contexte, const ExpediteurCommande& envoie);

// Time allowed to open a command connection and to write its text.
inline constexpr int64_t DelaiCommandeMs = 2000;

// Sends one text on a new connection of `socket` (closed first when open): a host name is
// resolved; the text (nothing when empty) is written whole, and the connection closed 1 ms later.
// False when the connection or the write failed.
bool EnvoieCommande(zr8::TcpClient& socket, const std::string& texte, const DestinationCommande& destination,
                    zr8::Clock& horloge);

// Resolves the address text (a dotted address or a host name) and connects `socket` to it within
// timeoutMs; false when the name is unknown, the port outside 1..65535 or the connection fails.
bool ConnecteEnregistreur(zr8::TcpClient& socket, const std::string& adresse, int32_t port, int64_t timeoutMs);
