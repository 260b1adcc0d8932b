#pragma once
// The requests of the slow-link playback, shared with the recorder stand-in: a block of a file
// ("MAGNETO;FIC_BLOC;%.250s;%d;", block n holds the file's bytes from n x 1,500,000 on) and the
// reduced-rate stream of a camera's minute ("MAG_ADSL_REDUIT;%.20s;%d;%.20s;%d;%d;%d;": camera,
// fluidity, date "dd-mm-yyyy", hour, minute, second). The stream starts with an 8-byte header
// (int32 picture count of the minute's reduced stream, int32 unused), then JPEG pictures one
// after the other, with "BIDON" as keep-alive, and ends with the transfers' end marker.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view MotBloc = "MAGNETO;FIC_BLOC;";
inline constexpr std::string_view MotFluxReduit = "MAG_ADSL_REDUIT;";
inline constexpr std::string_view GardeFluxReduit = "BIDON";
inline constexpr int32_t TailleBlocFichier = 1500000;
inline constexpr std::size_t TailleEnteteFluxReduit = 8;

std::string RequeteBloc(const std::string& chemin, int32_t bloc);
std::string RequeteFluxReduit(const std::string& camera, int32_t fluidite, const std::string& date, int32_t heure,
                              int32_t minute, int32_t seconde);
