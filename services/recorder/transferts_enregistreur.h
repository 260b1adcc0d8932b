#pragma once
// The stand-in's answers to the one-shot requests (requete_ponctuelle.h):
// - "MAGNETO;FICHIER;": the file's bytes, then the connection closes;
// - "MAGNETO;FIC_INFO;": one chunk of three int32 (little-endian): NbImg and Duree of a minute
//   file (0 and 0 for any other file) and the file's length;
// - "MAGNETO;FICHIER;" of the users or camera file is refused when the recorder forbids clients
//   that are not hosted;
// - "MAGNETO;CAM_HEB;": when the login and password match a user of the data folder, that
//   user's own record of the users file, or the records of the cameras it may see
//   (identification_hebergee.h); any other file is refused;
// - "OCX_FICHIER;": an int32 length, then that many bytes of the file;
// - "INFO_ZR8;": a line in the log, no answer.
// - "MAGNETO;FIC_BLOC;" and "MAG_ADSL_REDUIT;": lecture_lente_enregistreur.h.
// A file that is missing, refused or (CAM_HEB) not granted, or an empty hosted camera list, gets
// "##HORSLIMITE##" alone.
#include <atomic>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "services/recorder/envoi_flux.h"
#include "services/recorder/journal_enregistreur.h"

struct ContexteTransferts {
    const std::vector<CameraServie>& cameras; // their storage roots bound what is served
    std::filesystem::path disques;            // where the recorder's drives live
    std::filesystem::path donnees;            // the data folder: its users file
    JournalEnregistreur& journal;
    const std::atomic<bool>& arret;
    // The slow-link answers: their clock (nullptr: the process clock) and the keep-alive gap.
    zr8::Clock* horloge = nullptr;
    int64_t gardeMs = 2000;
    int64_t retardControleMs = 0; // a playback query's answer waits that long first
};

// Answers the whole request `texte` on `fd`; the caller closes the connection afterwards.
void ServeRequetePonctuelle(int fd, std::string_view texte, const ContexteTransferts& contexte);
