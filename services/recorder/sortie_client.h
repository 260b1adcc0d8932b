#pragma once
// The sending side of one client connection of the stand-in: what is queued goes out without
// ever blocking, so that a client that stops reading holds up only its own connection.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

class SortieClient {
public:
    explicit SortieClient(int fd) : fd_(fd) {}
    bool Vide() const { return attente_.empty(); }
    void Ajoute(std::string_view octets) { attente_.append(octets); }
    // Writes what the socket takes now; false once the connection is broken.
    bool Pousse();
    // Waits at most ms for room (when something waits) or for the client to close, reading
    // and dropping what it sends; false once it has closed.
    bool Attend(int64_t ms);

private:
    int fd_;
    std::string attente_;
};

// Hands every byte to the client; false once it went away or `arret` is set.
bool EnvoieTout(SortieClient& sortie, std::string_view octets, const std::atomic<bool>& arret);
