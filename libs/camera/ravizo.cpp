/*
 * Keeps a fixed set of HTTP streams and gives their body bytes to the caller in order.
 * RAVIZO_Connect leaves the socket open and stores the body bytes that came with the header;
 * RAVIZO_Read delivers those first, then reads the socket without waiting. Calls on one slot
 * exclude each other through its mutex, while different slots run independently.
 */
#include "libs/camera/ravizo.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string>

#include "libs/camera/requete_http_client.h"
#include "platform/tcp_io.h"

namespace {

constexpr int64_t DelaiConnexionMs = 5000;

struct SlotRavizo {
    std::mutex mutex;
    zr8::TcpClient socket;
    std::string enAttente; // body bytes read with the reply's header
};

// Built on the first call, which C++ makes safe between threads.
std::array<SlotRavizo, NombreSlotsRavizo>& Slots()
{
    static std::array<SlotRavizo, NombreSlotsRavizo> slots;
    return slots;
}

SlotRavizo* Slot(int slot)
{
    return slot >= 0 && slot < NombreSlotsRavizo ? &Slots()[std::size_t(slot)] : nullptr;
}

} // namespace

int RAVIZO_Connect(int slot, const char* adresse, int port, const char* utilisateur, const char* motDePasse,
                   const char* chemin)
{
    SlotRavizo* s = Slot(slot);
    if (s == nullptr || adresse == nullptr || port < 1 || port > 65535)
        return -1;
    // Held during the whole connection attempt, so a read or disconnect on this slot waits for it.
    std::lock_guard<std::mutex> verrou(s->mutex);
    Authentification auth(utilisateur ? utilisateur : "", motDePasse ? motDePasse : "");
    std::string texteChemin = chemin ? chemin : "/";
    // The request line needs a leading slash: "video.cgi" becomes "/video.cgi".
    if (texteChemin.empty() || texteChemin[0] != '/')
        texteChemin = "/" + texteChemin;
    const ReponseHttpClient reponse = GetHttp(s->socket, adresse, uint16_t(port), texteChemin, auth, DelaiConnexionMs);
    if (reponse.statut < 200 || reponse.statut > 299) {
        s->socket.close();
        return -1;
    }
    s->enAttente = reponse.debutCorps;
    return 0;
}

int RAVIZO_Read(int slot, unsigned char* tampon, int capacite)
{
    SlotRavizo* s = Slot(slot);
    if (s == nullptr || tampon == nullptr || capacite < 1)
        return -1;
    std::lock_guard<std::mutex> verrou(s->mutex);
    // These bytes precede anything still in the socket. What exceeds `capacite` stays for the next
    // call.
    if (!s->enAttente.empty()) {
        const std::size_t n = std::min(s->enAttente.size(), std::size_t(capacite));
        std::memcpy(tampon, s->enAttente.data(), n);
        s->enAttente.erase(0, n);
        return int(n);
    }
    if (!s->socket.isOpen())
        return -1;
    // A wait of 0 only polls, hence the 0 returned when nothing is ready.
    const int pret = zr8::waitReadable(s->socket, 0);
    if (pret == 0)
        return 0;
    const long n = pret > 0 ? zr8::receiveSome(s->socket, tampon, std::size_t(capacite)) : -1;
    // No bytes from a readable socket means the peer has closed; closing here makes later reads
    // fail at once.
    if (n <= 0) {
        s->socket.close();
        return -1;
    }
    return int(n);
}

int RAVIZO_Disconnect(int slot)
{
    SlotRavizo* s = Slot(slot);
    if (s == nullptr)
        return -1;
    std::lock_guard<std::mutex> verrou(s->mutex);
    s->socket.close();
    // Left in place, these bytes would still be delivered, since a read looks at them before the
    // socket.
    s->enAttente.clear();
    return 0;
}
