#pragma once
// The data sources linked to a camera: cash registers, access keypads, measurement points and
// face-recognition points that list the camera's id, from the files of the camera's site (none
// when a file does not open).
#include <cstdint>
#include <vector>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "viewer/panes/fiche_camera.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

// Registers of model 0 or 2 add a link each time they list the camera, up to 5 links; an OMC
// register (model 1) puts its label into the first link, without counting it, and its code
// into `codeOmc`.
void ChercheCaissesCamera(int32_t cle, LiensCaisses& liens, const std::vector<ParametresCaisse>* caisses,
                          int32_t& codeOmc, PresencesLiens& presences);
// Keypads add a link with their label each time they list the camera, up to 5 links.
void ChercheAccesCamera(int32_t cle, LiensAcces& liens, const std::vector<ParametresControleAcces>* acces,
                        PresencesLiens& presences);
// `nombre` = 1 when a point lists the camera, else 0.
void ChercheMesuresCamera(int32_t cle, int32_t& nombre, const std::vector<ParametresMesure>* mesures,
                          PresencesLiens& presences);
void ChercheRecoFacesCamera(int32_t cle, int32_t& nombre, const std::vector<ParametresRecoFace>* points,
                            PresencesLiens& presences);
