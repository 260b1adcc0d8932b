#pragma once
// The camera copy: puts camera entry `camera` into pane record `voie`, the same way for every
// assigner. Texts keep their caps (40 or 20 characters), link blocks are copied whole; the
// pane's run state (VoieActive, LectureActive, SonActif) is never touched. The caller holds the
// pane's lock or has made the pane idle first.
#include "viewer/panes/fiche_camera.h"
#include "viewer/panes/table_voies.h"

void CopieCameraVoie(const FicheCamera& camera, FicheVoie& voie);

// The part of the copy that names the camera and describes its stream, without its links and
// rights: all the tree preview pane takes.
void CopieFluxCamera(const FicheCamera& camera, FicheVoie& voie);
