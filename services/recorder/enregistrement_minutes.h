#pragma once
// The stand-in's recordings: each served camera's live stream becomes minute files under the
// camera's storage root, cut at the first key picture of each wall-clock minute, with a ".pcm"
// when the camera has sound. Only the newest minutes are kept. The cameras follow the
// configuration pushed to the stand-in.
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/recorder/cadence.h"
#include "services/recorder/envoi_flux.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/minute_en_cours.h"

struct ReglagesEnregistrement {
    std::filesystem::path disques; // where the recorder's drives live
    int64_t imagesParSeconde = 25;
    std::size_t minutesGardees = 60; // per camera
};

// Date "dd-mm-yyyy", hour and minute of a wall-clock time (ms since the epoch, local time).
struct MinuteMur {
    std::string date;
    int heure = 0;
    int minute = 0;
    bool operator==(const MinuteMur&) const = default;
};
MinuteMur MinuteDeMur(int64_t murMs);

class EnregistrementCamera {
public:
    // `murDebutMs` is the wall-clock time of the cadence's start; the pictures are recorded from
    // the cadence's position `depuis` on.
    EnregistrementCamera(CameraServie camera, const ReglagesEnregistrement& reglages, const Cadence& cadence,
                         int64_t murDebutMs, JournalEnregistreur& journal, int64_t depuis = 0);
    const CameraServie& Camera() const { return camera_; }
    // The camera's new label (its journal lines name it) and the text of its storage root, the
    // same folder; its minutes go on.
    void Reprend(const CameraServie& camera);
    // The local folder of its storage root; nothing when it maps outside the drives.
    std::optional<std::filesystem::path> Dossier() const;
    // The folder `de` is now `vers`: the open minute, the minutes kept and the storage root
    // (`dossier`, as it was before the rename) that lay in it follow.
    void Deplace(const std::filesystem::path& de, const std::filesystem::path& vers,
                 const std::optional<std::filesystem::path>& dossier);
    // Whether its storage root or its open minute lies in `dossier`.
    bool EnregistreDans(const std::filesystem::path& dossier) const;
    // Records every picture due; a minute closes when the next one opens.
    void Avance();
    // Closes the open minute (at the stand-in's end).
    void Termine();

private:
    struct Ouverte {
        MinuteEnCours fichier;
        MinuteMur nom;
        int64_t debutMs; // from the cadence's start
        std::filesystem::path chemin;
    };
    void Ouvre(const MinuteMur& nom, int64_t instantMs);
    void Ferme(int64_t instantMs);
    void Garde(const std::filesystem::path& video);

    CameraServie camera_;
    const ReglagesEnregistrement& reglages_;
    const Cadence& cadence_;
    int64_t murDebutMs_;
    JournalEnregistreur& journal_;
    int64_t suivante_; // the next picture to record, counted from the cadence's start
    std::optional<Ouverte> ouverte_;
    std::deque<std::filesystem::path> fermees_;
};

// One thread recording every camera that has media and a storage root, until Arrete.
class EnregistrementMinutes {
public:
    EnregistrementMinutes(const std::vector<CameraServie>& cameras, ReglagesEnregistrement reglages,
                          JournalEnregistreur& journal, zr8::Clock& horloge);
    ~EnregistrementMinutes();
    void Demarre();
    void Arrete();
    // The cameras of a configuration pushed to the stand-in, taken at the thread's next turn: a
    // camera of the same id, codec and storage root goes on with its open minute under its new
    // label; the minutes of a camera that is gone or moved are closed; a new one starts now.
    void Suit(const std::vector<CameraServie>& cameras);
    // A folder of the drives renamed or removed between two turns of the thread. A camera
    // recording in a renamed folder goes on there, its open minute carried along; one recording
    // in a removed folder stops, its open minute closed first. False with the reason.
    bool RenommeDossier(const std::filesystem::path& de, const std::filesystem::path& vers, std::string& erreur);
    bool RetireDossier(const std::filesystem::path& dossier, std::string& erreur);

private:
    void PrendSuivies();

    ReglagesEnregistrement reglages_;
    Cadence cadence_;
    JournalEnregistreur& journal_;
    int64_t murDebutMs_;
    std::vector<EnregistrementCamera> cameras_; // under tour_ once the thread runs
    std::mutex tour_;                           // held through each turn of the thread
    std::mutex suiviesVerrou_;
    std::optional<std::vector<CameraServie>> suivies_;
    std::atomic<bool> arret_{false};
    std::thread fil_;
};
