#pragma once
// The camera fill: a camera-table, screen-pane or plan-icon entry from the camera's record, its
// recorder and its site.
#include <cstdint>
#include <string>

#include "viewer/panes/bdd/admission_camera.h"
#include "viewer/panes/fiche_camera.h"
#include "viewer/panes/bdd/sources_bdd.h"

// Where the camera is served from.
struct ServiceCamera {
    const FichiersSite* Site = nullptr;
    const ParametresEnregistreur* Enregistreur = nullptr;
    std::string Adresse; // the resolved recorder address, or the site's address
};

// Name, links, flags, codecs, door line, schedules, zoom, camera address, retention, PTZ and
// sound; not the recorder, the number, the keys nor the recording root.
void RemplitProprietesCamera(FicheCamera& fiche, const ParametresCamera& camera, const Admission& admission,
                             const FichiersSite& site, PresencesLiens& presences);
// The whole fill but the recording root; `position` is the record's 1-based place in its file.
void RemplitCamera(FicheCamera& fiche, const ParametresCamera& camera, int32_t position,
                   const Admission& admission, const ServiceCamera& service, PresencesLiens& presences);
// True when a quarter-hour of the camera's weekly recording schedule is set.
bool PlanningCameraDefini(const ParametresCamera& camera);
// An entry with every byte zero (a cleared screen pane: keys 0).
FicheCamera FicheCameraVide();
