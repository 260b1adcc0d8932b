#pragma once
// The film made by an external encoder: the chosen camera's minutes joined into one elementary
// stream in the work folder, turned by ffmpeg into the WMV film the dialog names, at the rate
// that makes the film last as long as the recording.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "viewer/export/film_lecteur.h"

// The joined stream of one call: its input format for ffmpeg and its rate.
struct FluxJoint {
    std::string Format;              // "m4v", "mjpeg", "h264"
    std::string Cadence = "20";      // pictures a second, "N/D" from the recording's totals
};

// The ffmpeg arguments that turn the joined stream into the film.
std::vector<std::string> ArgumentsEncodeur(const FluxJoint& flux, const std::filesystem::path& joint,
                                           const std::string& film);

// Joins the period's minutes (from each minute's first key picture) into joint; nothing when
// the codec is not 0, 1 or 2 or joint cannot be written.
std::optional<FluxJoint> JoinsMinutes(const DemandeFilm& demande, const ContexteExport& contexte,
                                      const std::filesystem::path& joint);

// ffmpeg's exit status; -1 without a camera, with another codec, when the joined stream cannot
// be made, or ffmpeg (beside the viewer, else in PATH) cannot be found or started.
int ExportFilmEncodeur(const DemandeFilm& demande, const ContexteExport& contexte);
