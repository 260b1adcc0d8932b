#pragma once
// The cameras' side of talk-back for the stand-in: on its own port it accepts the viewer's
// endless POST, checks its Basic credentials against the camera records, logs the request line
// and headers (the Authorization value hidden) and writes each connection's body, as it comes,
// to "parler-<n>.raw" in the log's folder.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/recorder/journal_enregistreur.h"

class ParlerCamera {
public:
    // `identifiants` are the cameras' "login:password" texts.
    ParlerCamera(std::vector<std::string> identifiants, std::filesystem::path dossier, JournalEnregistreur& journal);
    ~ParlerCamera() { Arrete(); }
    ParlerCamera(const ParlerCamera&) = delete;
    ParlerCamera& operator=(const ParlerCamera&) = delete;

    // Listens on adresse:port (0: a port the system picks); false when it cannot.
    bool Demarre(const std::string& adresse, int32_t port);
    uint16_t Port() const { return port_; }
    void Arrete();

    // The "login:password" texts of the camera records of a data folder.
    static std::vector<std::string> IdentifiantsCameras(const std::filesystem::path& donnees);

private:
    void Accepte();
    void Connexion(int fd, int numero);
    // The head up to its blank line, the rest of what was read stays in `reste`; false when the
    // stream does not start with a request.
    bool LitEntete(int fd, std::string& entete, std::string& reste);
    bool Autorise(const std::string& entete);

    std::vector<std::string> identifiants_;
    std::filesystem::path dossier_;
    JournalEnregistreur& journal_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    std::thread accepteur_;
    std::mutex verrou_;
    std::vector<std::thread> connexions_;
};
