#pragma once
// What the alarm reactions decide without a window: whether the alarms are shown to the user,
// the beeps and their acknowledgement, the pane that is to show an alarm's camera, the plan to
// show, the sound message and the instruction line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Within the user's schedule, and open access or the right "Montrer les alarmes".
bool AlarmesPermises();
// Live mode and AlarmesPermises.
bool AlarmesMontrees();
// "Bip sonore local uniquement" and not the recorder's own monitor: the beep is not sounded.
bool BipReserveAuMonitoringLocal();

// The beeps of TimerBipSonore: four a second apart, or until acknowledged.
struct BipsAlarme {
    int32_t CompteurBips = 0;
    bool Acquittement = false; // "Acquitter les Bips sonores"

    void Demarre(bool acquittement)
    {
        CompteurBips = 0;
        Acquittement = acquittement;
    }
    // One tick: the beep is to sound; false when the timer is to stop after it.
    bool Tick()
    {
        ++CompteurBips;
        return Acquittement || CompteurBips <= 3;
    }
};

// The camera table entry with the key (and the site's recorder address in multi-site mode).
std::optional<int> CameraDeCle(uint32_t cle, bool multiSites, const std::string& site);
// The pane that is to show the camera: multi-site the first with its recorder and name, else the
// first with its recorder; single-site the first with its name; else the first pane without a
// plan; -1 when every pane shows a plan (a plan pane never takes a camera).
int VoiePourCamera(int camera, bool multiSites, int nombreVoies);
// Pane `voie` plays camera table entry `camera` already: its stream is not to be restarted.
bool VoieMontreCamera(int voie, int camera);
// The name (20 characters) of plan `numero` 1-based; none outside 1 .. plan count. In
// multi-site mode `numero` is the dispatcher's number among the last site's plans: the name is
// that plan's label when the viewer's table holds a plan so named, else none (traced).
std::optional<std::string> NomPlan(uint32_t numero);
// "dd/mm/yyyy hh:nn:ss" of the moment, then the instruction text (100 characters).
std::string LigneConsigne(int64_t secondes, const std::string& texte);
// The file of the sound message (MESSAGES, name of 30) or the instruction (CONSIGNES, name of
// 100) named in al_info.tmp of the program folder, when it exists.
std::optional<std::filesystem::path> FichierSon();
std::optional<std::filesystem::path> FichierConsigneAlarme();
// The instruction text: the first 100 bytes of the file.
std::string TexteConsigne(const std::filesystem::path& fichier);
