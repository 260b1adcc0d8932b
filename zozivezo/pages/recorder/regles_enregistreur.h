#pragma once
// The recorder page's rules on the tables, without widgets: the cameras that a lower channel
// count would drop, the reduction itself, and the name of the general multi-site file.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/parametres_enregistreur.h"

// At most this many camera labels are listed by the reduction question.
inline constexpr int NbMaxLibellesReduction = 20;

// The cameras that sit on the channels from `nouveauNombre` to the stored count - 1 and exist
// in the camera table: their count, and their labels each followed by CR LF (the first 20,
// then one "(...)" line).
struct CamerasVoiesLiberees {
    int nombre = 0;
    std::string liste;
};
CamerasVoiesLiberees CamerasSurVoiesLiberees(const ParametresEnregistreur& enregistreur, int32_t nouveauNombre);

// Frees the channels from `nouveauNombre` to the stored count - 1 when the count goes down, then
// stores the new count; after a reduction, every camera left on no channel is removed from the
// records that name it.
void ChangeNombreVoies(ParametresEnregistreur& enregistreur, int32_t nouveauNombre);

// The chosen file with ".csv" appended unless it already ends so (in any case) after at least
// one character. It is never cut: the page refuses a name its record cannot hold.
std::string NomFichierCsv(std::string_view choisi);
