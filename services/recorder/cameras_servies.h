#pragma once
// The cameras the stand-in serves: the active cameras of the configuration with their media
// (a camera without a usable media file is silent), sound and fault options; with the live
// clock, a camera with media serves pictures made as they are served.
#include <vector>

#include "services/recorder/configuration_enregistreur.h"
#include "services/recorder/envoi_flux.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/options_enregistreur.h"

std::vector<CameraServie> ChargeCamerasServies(const ConfigurationEnregistreur& configuration,
                                               const OptionsEnregistreur& options, JournalEnregistreur& journal);
