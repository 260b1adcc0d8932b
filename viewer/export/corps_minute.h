#pragma once
// A camera's minute as the AVI and encoder exports read it: its header and its body, turned
// back when the minute is protected and the password opens it.
#include <optional>
#include <string>

#include "viewer/export/minutes_export.h"
#include "libs/recordings/fichier_minute.h"

struct CorpsMinute {
    EnteteMinute Entete;
    std::string Corps;
};

// Nothing when the codec has no extension, or the minute is missing, unreadable or holds
// nothing (NbImg or Duree 0).
std::optional<CorpsMinute> LitCorpsMinute(MinutesExport& minutes, const MinuteFilm& m, int32_t codec);
