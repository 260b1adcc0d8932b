#pragma once
// Where a playback channel reads its minute from: the minute's paths from the playback
// position, the file in place on the recorder's PC or fetched whole from the recorder into a
// work file of the channel's own, and the protected-recording check. A minute is fetched once
// while it is retried (a missing one is not asked again every 50 ms); its work file goes when
// the next one is fetched or the source is released.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "viewer/base/enregistreur/fichier_transfert.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

// The protected-recording check and transform; the defaults know no protection.
struct ProtectionMagneto {
    std::function<bool()> Active; // the recorder marks its recordings as protected
    // 1 when the minute is protected and readable, from its side file (fetched) and video path.
    std::function<int(const std::filesystem::path& annexe, const std::string& video)> Controle;
    // The same on the recorder's own PC, from the video file.
    std::function<int(const std::filesystem::path& video)> ControleLocale;
    // Turns the bytes of a protected minute back in place.
    std::function<void(uint8_t* donnees, int32_t longueur)> Debrouille;

    static ProtectionMagneto Defaut();
};

// The camera of the pane, as its record gives it.
struct CameraMinute {
    std::string racine; // the recording root, recorder text
    int32_t codec = 0;  // recorded codec 0 MPEG-4, 1 MJPEG, 2 H.264
    bool reduit = false; // a reduced-rate recording exists
    std::string adresse; // the recorder of the camera
    int32_t port = 0;
};

// How the viewer reaches the recordings.
struct AccesMinutes {
    bool modeLocal = false;    // the viewer runs on the recorder's PC
    bool liaisonLente = false; // slow-link mode: the reduced-rate minute when there is one
    std::string adresseLocale; // the PC's own address
};

struct CheminsMinute {
    std::string video;  // recorder text
    std::string annexe; // the ".mdp" protection side file
};
CheminsMinute CheminsDeMinute(const CameraMinute& camera, const PositionLecture& position, bool liaisonLente);

class SourceMinuteMagneto {
public:
    using Trace = std::function<void(const std::string&)>;

    SourceMinuteMagneto(int voie, ProtectionMagneto protection, ReglagesTransfert transfert);

    // Opens the minute for reading; false when it is missing (no such file, a failed or empty
    // fetch). `change`: the video path differs from the previous pass's.
    bool Ouvre(const CameraMinute& camera, const CheminsMinute& chemins, bool change, const AccesMinutes& acces,
               const Trace& trace);
    std::ifstream& Fichier() { return fichier_; }
    uint64_t Longueur() const { return longueur_; }
    bool Protege() const { return protege_; }
    void Debrouille(uint8_t* donnees, int32_t longueur) const;
    void Ferme() { fichier_.close(); }
    // Closes and removes the fetched files.
    void Libere();

private:
    bool Transfere(const std::string& chemin, const CameraMinute& camera, FichierTransfert& cible);
    bool VerifieProtection(const CameraMinute& camera, const CheminsMinute& chemins, const AccesMinutes& acces);

    int voie_;
    ProtectionMagneto protection_;
    ReglagesTransfert transfert_;
    FichierTransfert video_;
    bool videoValide_ = false; // the last fetch brought the file
    bool aTransferer_ = true;  // no fetch of the current minute is held
    std::ifstream fichier_;
    uint64_t longueur_ = 0;
    bool protege_ = false;
};
