#pragma once
// The detected-events search without widgets: for each chosen camera and each day of the
// period, the minutes with motion or a suspicious object as result lines and, from the files
// read in place, the motion density of every minute as curve points. From a remote recorder the
// lines are those of its day listing and no point is drawn.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"

inline constexpr int MaxCamerasEvenements = 8;

struct PointCourbe {
    std::string Libelle; // "HH:MM", "HH" or "dd/mm"
    int64_t Valeur = 0;
};

struct ResultatEvenements {
    std::vector<std::string> Lignes;             // Windows-1252, in search order
    std::vector<std::vector<PointCourbe>> Courbes; // one per chosen camera
};

// "dd-mm-yyyy" and "dd/mm/yyyy" of a day.
std::string DateTirets(std::chrono::sys_days jour);
std::string DateBarres(std::chrono::sys_days jour);

// The cameras past the eighth are not searched. A camera whose recorder connection does not
// open is skipped with an empty curve. A first day after the last searches nothing.
ResultatEvenements RechercheEvenements(const std::vector<CameraRecherche>& cameras, std::chrono::sys_days debut,
                                       std::chrono::sys_days fin, const ReglagesControle& reglages);

// Runs `jour` for each of the first eight cameras whose connection opens (the others are
// skipped) and each day of the period, then closes the camera's connection. Once a recorder
// failed (no connection, no reply, a listing cut short) its remaining days and cameras are not
// asked: they count as days without events.
using JourCameraRecherche = std::function<void(ConnexionControle&, std::size_t camera, std::chrono::sys_days)>;
void ParcourtCamerasJours(const std::vector<CameraRecherche>& cameras, std::chrono::sys_days debut,
                          std::chrono::sys_days fin, const ReglagesControle& reglages, const JourCameraRecherche& jour);

// The non-empty lines of a day listing that `demande` writes into its file, CR and LF stripped.
std::vector<std::string> LignesListeJour(const std::function<void(FichierTransfert&)>& demande);
