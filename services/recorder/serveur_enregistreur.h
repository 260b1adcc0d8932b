#pragma once
// The recorder stand-in's TCP server: one thread per connection. A connection's first text
// chooses what it gets: a camera's live stream, its live sound, or (a command) nothing but a
// line in the log; a one-shot request gets its file (transferts_enregistreur.h). Every camera's
// stream runs on the stand-in's clock from one start. The end of a configuration push
// ("FIN_TRF;RELOAD;") gives the stand-in the cameras of the pushed configuration, once the files
// still being received are whole: each connection keeps the cameras it started with.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "services/recorder/envoi_flux.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/reception_configuration.h"
#include "services/recorder/reponses_hostiles.h"

struct ParametresServeur {
    std::string adresse = "127.0.0.1"; // the protocol has no log-on: loopback unless told otherwise
    int32_t port = 0;                  // 0: the system picks one
    int64_t imagesParSeconde = 25;
    int64_t gardeMs = 2000;       // keep-alive after that long without a write
    int64_t silenceMaxMs = 5000;  // a request that stays incomplete that long is dropped
    int64_t attenteSuiteMs = 200; // how long "XNC;name;" may wait for its "ADSL"
    int MaxConnexions = 256;
    // One-shot requests: files are served from below the cameras' storage roots under `disques`
    // (empty: the path helper's drives root); the users file is read in `donnees`.
    std::filesystem::path disques;
    std::filesystem::path donnees;
    std::filesystem::path reception; // where pushed parameter files go; empty: refused
    int64_t coupureSon = 0; // a sound connection is closed after that many bytes; 0 never
    Hostilite hostile = Hostilite::Aucune; // the answers it spoils are garbage
    int64_t retardControleMs = 0; // each playback query is answered that long late (a loaded recorder)
    // The cameras after a push, from those served until then; nullopt keeps them. None: the
    // push's end is only logged.
    std::function<std::optional<std::vector<CameraServie>>(const std::vector<CameraServie>&)> recharge;
};

class ServeurEnregistreur {
public:
    ServeurEnregistreur(ParametresServeur parametres, std::vector<CameraServie> cameras, JournalEnregistreur& journal,
                        zr8::Clock& horloge);
    ~ServeurEnregistreur();
    ServeurEnregistreur(const ServeurEnregistreur&) = delete;
    ServeurEnregistreur& operator=(const ServeurEnregistreur&) = delete;

    // Listens and starts accepting; the streams' clock starts now. False (reason in the log)
    // when the address cannot be bound.
    bool Demarre();
    uint16_t Port() const { return port_; }
    // Closes the listener and every connection, and joins their threads.
    void Arrete();

private:
    struct Connexion {
        std::thread fil;
        std::atomic<bool> finie{false};
    };
    void Accepte();
    void Sert(int fd);
    void Nettoie(bool tout);
    std::shared_ptr<const std::vector<CameraServie>> Cameras() const;
    void Recharge();

    ParametresServeur parametres_;
    std::mutex rechargement_;
    mutable std::mutex verrouCameras_;
    std::shared_ptr<const std::vector<CameraServie>> cameras_; // under verrouCameras_
    JournalEnregistreur& journal_;
    zr8::Clock& horloge_;
    int64_t debutMs_ = 0;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    // Connections accepted whose request is not read yet, or whose pushed file is still coming.
    std::atomic<int> nonLues_{0};
    std::thread accepteur_;
    std::mutex verrou_;
    std::list<std::unique_ptr<Connexion>> connexions_;
};
