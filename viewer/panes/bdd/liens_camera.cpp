/*
 * Finds which registers, keypads, measurement points and face-recognition points list a given
 * camera. Each search first resets the camera's own links or count, then goes through one list,
 * where null means no links. The flags in PresencesLiens are only ever raised, so they add up over
 * all the cameras searched with the same object.
 */
#include "viewer/panes/bdd/liens_camera.h"

#include <algorithm>

#include "viewer/base/texte_borne.h"

namespace {

constexpr int32_t ModeleOmc = 1;

// How many times the point lists the camera.
int ListeLaCamera(const zr8::ListeEnregistrementConst& cameras, int32_t cle)
{
    int n = 0;
    for (std::size_t i = 0; i < cameras.nbEntrees(); ++i)
        n += cameras.entier(i) == cle;
    // Duplicates count: a point that lists the camera twice gives 2, and the callers that add
    // links then add two.
    return n;
}

template <class Point>
int32_t PointLieALaCamera(int32_t cle, const std::vector<Point>* points)
{
    if (points == nullptr)
        return 0;
    return std::any_of(points->begin(), points->end(),
                       [&](const Point& p) { return ListeLaCamera(p.ListeCameras(), cle) > 0; });
}

} // namespace

void ChercheCaissesCamera(int32_t cle, LiensCaisses& liens, const std::vector<ParametresCaisse>* caisses,
                          int32_t& codeOmc, PresencesLiens& presences)
{
    liens = {};
    codeOmc = 0;
    if (caisses == nullptr)
        return;
    for (const ParametresCaisse& caisse : *caisses) {
        // Once the links are full the search ends, so later registers are not read at all, OMC
        // ones included.
        if (liens.NombreCaisses >= MaxLiensCamera)
            return;
        for (int n = ListeLaCamera(caisse.ListeCameras(), cle); n > 0; --n) {
            if (caisse.Modele() == ModeleOmc) {
                // NombreCaisses does not move, so while it is still 0 the next register of model 0
                // or 2 takes this same slot and replaces the label.
                CopieTexte(liens.Caisses[0].NomCaisse, caisse.Libelle(), 20);
                codeOmc = caisse.CodeCaisse();
                presences.LienOMCTrouve = true;
            } else if (caisse.Modele() == 0 || caisse.Modele() == 2) {
                presences.LienCaisseTrouve = true;
                // The links can fill up in the middle of one register's repeats; this test keeps
                // the index below inside the array.
                if (liens.NombreCaisses >= MaxLiensCamera)
                    continue;
                LienCaisse& lien = liens.Caisses[liens.NombreCaisses++];
                lien.CodeCaisse = caisse.CodeCaisse();
                CopieTexte(lien.NomCaisse, caisse.Libelle(), 20);
                lien.OuvertureAuto = caisse.OuvertureAuto();
            }
        }
    }
}

void ChercheAccesCamera(int32_t cle, LiensAcces& liens, const std::vector<ParametresControleAcces>* acces,
                        PresencesLiens& presences)
{
    liens = {};
    if (acces == nullptr)
        return;
    for (const ParametresControleAcces& clavier : *acces) {
        if (liens.NombreAcces >= MaxLiensCamera)
            return;
        for (int n = ListeLaCamera(clavier.ListeCameras(), cle); n > 0; --n) {
            presences.LienAccesTrouve = true;
            // The flag above is raised before this limit is tested; repeats beyond the limit are
            // dropped.
            if (liens.NombreAcces < MaxLiensCamera)
                CopieTexte(liens.Acces[liens.NombreAcces++].NomAcces, clavier.Libelle(), 20);
        }
    }
}

void ChercheMesuresCamera(int32_t cle, int32_t& nombre, const std::vector<ParametresMesure>* mesures,
                          PresencesLiens& presences)
{
    nombre = PointLieALaCamera(cle, mesures);
    // Combined with the old value, so that a camera without a point does not erase what an earlier
    // camera found.
    presences.LienMesureTrouve = presences.LienMesureTrouve || nombre;
}

void ChercheRecoFacesCamera(int32_t cle, int32_t& nombre, const std::vector<ParametresRecoFace>* points,
                            PresencesLiens& presences)
{
    nombre = PointLieALaCamera(cle, points);
    presences.LienRecoFaceTrouve = presences.LienRecoFaceTrouve || nombre;
}
