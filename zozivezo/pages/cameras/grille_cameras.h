#pragma once
// The camera list of the cash register, known plate, access-control, measurement and face
// pages: the grid GridCams (a header row, then one row per camera: label, address and the
// hidden camera id), the working copy of the record's 10 camera ids behind it, and the "Ajout
// Cam" and "Suppr. Cam" commands. The page loads it from its record, compares it and writes it
// back; each command ends with the page's modification test.
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "zozivezo/pages/cameras/liste_cameras_travail.h"

// What "Ajout Cam" allows on a page.
struct OptionsAjoutCameras {
    int limite = int(NbCamerasListe); // L: camera rows at most (capped at 10)
    // Ends the refusal at L: message 13, " : ", L, then this text.
    std::string finTexteLimite;
    // The records of the page's table but its own that already hold a camera, counted up to
    // past `maxParCamera`; none: a camera may sit on any number of records.
    std::function<int(int32_t id, int plafond)> compteAutres;
    int maxParCamera = 0;
    // The first box when a camera is on more than maxParCamera other records.
    std::string texteParCamera;
    // Point pages: the limit box says message 13 alone, and a camera already on maxParCamera
    // other records gets texteParCamera only, is not added, and the next chosen camera follows.
    bool refusParCameraPuisSuivante = false;
};

class GrilleCameras {
public:
    // Columns of GridCams.
    static constexpr int ColonneLibelle = 0, ColonneAdresse = 1, ColonneId = 2, NbColonnes = 3;

    // The grid is made in `parent`; `page` is the calling page of the camera picker.
    GrilleCameras(QWidget* parent, QWidget* page);

    QTableWidget* GridCams;
    ListeCamerasTravail Travail{};
    // Run at the end of every command (the page's modification test).
    std::function<void()> TestModifications;

    int NbLignesCameras() const { return GridCams->rowCount() - 1; }

    // Empties the grid to its header row and lays it out.
    void PrepareGrilleCameras();
    // Fills camera row `ligne` (from 1) from its working entry.
    void AfficheLigneCamera(int ligne);
    // The working copy rebuilt from the grid's id cells (0 for a cell that holds no number).
    bool RelitGrilleCameras();
    // The record's existing cameras into the working copy and the grid.
    void Charge(const zr8::ListeEnregistrementConst& liste);
    bool Modifiee(const zr8::ListeEnregistrementConst& liste) const { return CamerasModifiees(liste, Travail); }
    // The rows' cameras into the record, packed with their count; the working copy follows.
    void Ecrit(zr8::ListeEnregistrement liste) { Travail = EcritCameras(liste, Travail, NbLignesCameras()); }

    // "Ajout Cam": the camera picker, then each chosen camera added under the page's limits.
    void AjouteCameras(const OptionsAjoutCameras& options);
    // "Suppr. Cam": the current row removed when it is a camera row and its current column a
    // shown one; otherwise message 9.
    bool RetireCamera();

private:
    void choisitCameras();
    // False when the handling of the picker's result stops at this camera.
    bool ajouteCamera(int32_t id, const OptionsAjoutCameras& options, int limite);
    void ajouteLigne(int32_t id);
    void testModifications() const;

    QWidget* page_;
};
