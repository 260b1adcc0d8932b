#pragma once
// The cameras the stand-in serves: the active cameras of the configuration with their media
// (a camera without a usable media file is silent), sound and fault options; with the live
// clock, a camera with media serves pictures made as they are served, its label drawn on them.
#include <vector>

#include "services/recorder/configuration_enregistreur.h"
#include "services/recorder/envoi_flux.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/options_enregistreur.h"

std::vector<CameraServie> ChargeCamerasServies(const ConfigurationEnregistreur& configuration,
                                               const OptionsEnregistreur& options, JournalEnregistreur& journal);

// The cameras of a configuration sent to the stand-in: a camera already served (the same id)
// keeps its media and sound and takes its new label and storage root; its live pictures are
// made again when its label changed, so that they show the new one. The others are loaded.
std::vector<CameraServie> RechargeCamerasServies(const std::vector<CameraServie>& actuelles,
                                                 const ConfigurationEnregistreur& configuration,
                                                 const OptionsEnregistreur& options, JournalEnregistreur& journal);
