#pragma once
// The stand-in's answers to the viewer's playback queries, made with the viewer's own
// local-answer code over the recorder's tree, so that a remote answer is the local answer:
// - a number ("2") or a row of flags ("0120...") in one send for the hour and minute queries;
// - the day listings as lines (nothing at all for an empty listing: the viewer waits for silence);
// - RECAP_CRD: the minute's ".crd" lines, then "##HORSLIMITE##" in a send of its own;
// - RECAP_CAISSE and RECAP_AXC: for each minute of the days that has a ".cai" or ".str" file
//   (".axc" file), in time order, "##!!##", the minute's stamp "dd-mm-yyyy-HH-MM" and the file's
//   bytes (of a ".cai" only the records of the register asked); the connection then closes.
// A root that is not below a served camera's storage root answers as an empty tree.
#include <filesystem>
#include <string>
#include <vector>

#include "services/recorder/envoi_flux.h"
#include "libs/recordings/requetes_controle.h"

struct ReponseControleServie {
    std::vector<std::string> envois; // each in a send of its own
    bool ferme = false;              // the query came on a connection of its own, which ends
};

// Summaries cover at most this many days.
inline constexpr int JoursMaxRecapitulatif = 400;

ReponseControleServie RepondControle(const RequeteControle& requete, const std::vector<CameraServie>& cameras,
                                     const std::filesystem::path& disques);

// "dd-mm-yyyy" of a whole day number (days since 30 December 1899).
std::string DateDuJour(int jour);
