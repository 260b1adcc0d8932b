#pragma once
// The multi-site list "multisites.ini" of DONNEES, for the multi-site tools: one line
// "<server address>:<camera label>" per camera (address at most 40 characters, label at most
// 20, CR LF), the lines of several recorders side by side. A rebuild replaces only the lines
// of the local recorder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/exports/resultat_export.h"
#include "platform/lines.h"

// The lines of other recorders kept in their order (those with a colon whose text before it,
// cut to 40 characters, is not `adresse`), then one line per camera with `adresse`.
std::string ContenuMultisites(const std::vector<zr8::TextLine>& lignes, std::string_view adresse,
                              const std::vector<ParametresCamera>& cameras);

// Rebuilds "multisites.ini" of `donnees` from its lines and the saved cameras of
// "cameras_v1.dat" (whole records only; a missing file adds none). The list replaces the old
// one in one rename: when it cannot be written the old list stays whole.
ResultatExport ExporteMultisites(const std::filesystem::path& donnees, std::string_view adresse);
