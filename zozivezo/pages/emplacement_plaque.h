#pragma once
// The request slot between the poster of plate requests (the main thread) and the plate
// engine's client thread: one request at a time, a request posted before the previous one was
// taken replaces it. The flags are atomics the thread polls; the texts, and every step that
// must see the flags and texts together, are under the slot's lock.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct RequetePrise {
    std::string Texte;
    bool AttenteReponse = false;
};

class EmplacementRequetePlaque {
public:
    // Poster: answer ready 0, answer wanted, the text cut to 100 characters, then the request
    // flag. A new request also withdraws an earlier give-up.
    void Poste(std::string_view texte, bool attenteReponse);
    // Poster: the answer once the thread has stored one.
    std::optional<std::string> ReponseSiPrete() const;
    // Poster: no longer waits for the answer of its request.
    void Abandonne() { abandon_ = 1; }

    // Thread: the waiting request, the flag cleared; nullopt when none waits.
    std::optional<RequetePrise> Prend();
    // Thread: the request being answered is stale (its poster gave up, or a newer request
    // waits), so its answer must not reach anyone.
    bool Perimee() const { return requeteEnAttente_ || abandon_; }
    // Thread: stores the answer (at most 100 bytes) and sets answer ready; false, storing
    // nothing, when the request has gone stale.
    bool StockeReponse(std::string_view reponse);

    bool RequeteEnAttente() const { return requeteEnAttente_; }
    bool ReponsePrete() const { return reponsePrete_; }
    std::string Requete() const;

private:
    mutable std::mutex mutex_;
    std::atomic<uint8_t> requeteEnAttente_{0};
    std::atomic<uint8_t> attenteReponse_{0};
    std::atomic<uint8_t> reponsePrete_{0};
    std::atomic<uint8_t> abandon_{0};
    std::string requete_;
    std::string reponse_;
};
