#pragma once
// What every film export reads: the camera chosen, the minutes of the period from the start
// minute to the end minute inclusive, and each minute's files, read in place on the recorder's
// PC or fetched from the camera's recorder into a work file removed after use, with the
// protected-recording check and transform.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/base/enregistreur/transfert_magneto.h"

// An entry of the film camera table.
struct CameraFilm {
    std::string NomCamera;            // 20 characters
    std::string NomSite;              // multi-site mode, else empty
    std::string RacineEnregistrement; // recorder text, 200 characters
    int32_t CodecEnregistre = 0;
    int32_t CodecExport = 0; // the minute files' codec: 0 for an MJPEG camera recorded as MPEG-4
    uint8_t EnregistreEnMpeg4 = 0;
    int32_t MesuresLiees = 0, CaisseLiee = 0, CaisseOmcLiee = 0;
    std::string AdresseEnregistreur; // the camera's recorder
    int32_t PortEnregistreur = 0;
};

// The export codec of a camera record's codec and MPEG-4 byte.
int32_t CodecExportCamera(int32_t codecEnregistre, uint8_t enregistreEnMpeg4);
// ".mp4", ".mjp", ".264" by export codec; nothing for another codec.
std::optional<std::string> ExtensionExport(int32_t codecExport);

// The day and the six period edits of the dialog.
struct PeriodeFilm {
    std::chrono::year_month_day Date{};
    int HeureDeb = 0, MinuteDeb = 0, SecondeDeb = 0;
    int HeureFin = 0, MinuteFin = 0, SecondeFin = 0;
};

struct MinuteFilm {
    int Jour = 0, Mois = 0, Annee = 0, Heure = 0, Minute = 0;
};
// The whole minutes from the start minute to the end minute inclusive (none when the end is
// before the start); the seconds are not used.
std::vector<MinuteFilm> MinutesDuFilm(const PeriodeFilm& periode);
// The minute before, on the day before at midnight.
MinuteFilm MinutePrecedente(const MinuteFilm& m);
// The day and time as a date-time: days since 30 December 1899.
double DateHeureFilm(std::chrono::year_month_day date, int heure, int minute);
// "dd/mm/yyyy".
std::string DateTexteFilm(std::chrono::year_month_day date);

// How the viewer reaches the recordings.
struct AccesExport {
    bool ModeLocal = false;  // the viewer runs on the recorder's PC: files read in place
    bool Protection = false; // the recorder protects its recordings
    std::string MotDePasse;  // the playback password; never traced
    ReglagesTransfert Transfert;
};

class MinutesExport {
public:
    using Journal = std::function<void(const std::string&)>;
    MinutesExport(const CameraFilm& camera, AccesExport acces, Journal journal);

    // The minute's file name as the recorder knows it.
    std::string Nom(const MinuteFilm& m, std::string_view extension) const;
    // The minute is protected and the password opens it: its video bytes are to be turned back.
    bool Protegee(const MinuteFilm& m, std::string_view nomVideo);
    // The whole file; nothing when it is missing, refused or its fetch failed.
    std::optional<std::string> Lit(const std::string& nom);
    void Debrouille(std::string& octets) const;

private:
    const CameraFilm& camera_;
    AccesExport acces_;
    Journal journal_;
};
