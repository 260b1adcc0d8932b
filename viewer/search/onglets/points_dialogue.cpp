/*
 * Links the search tabs to the camera and pane tables. A name taken from a list line or a hit is
 * looked up in the camera table, and that index then leads to the recording tree, the reference
 * picture or the thumbnail. Choosing a camera fills pane 0 first and only then looks for the pane
 * showing it, so the two steps must keep that order. Pane records are reached through
 * SousVerrouVoie.
 */
#include "viewer/search/onglets/points_dialogue.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "libs/codec/photo_jpeg.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/vignette_resultat.h"
#include "viewer/base/etat_visualisateur.h"

int VoieCamera(const std::string& nom)
{
    for (int voie = 0; voie < NombreEmplacements; ++voie) {
        // Stays false when the locked comparison does not run, so such a pane counts as not
        // showing the camera.
        bool meme = false;
        SousVerrouVoie(voie, [&](FicheVoie& f) { meme = nom == f.NomCamera; });
        if (meme)
            return voie;
    }
    return -1;
}

int ChoisitCameraPoints(const std::string& libelle)
{
    ResultatCourant& resultat = ResultatAffiche();
    // Cleared first, so both early returns leave no current hit; it is set again once the camera
    // is known.
    resultat.Affiche = false;
    const auto nom = NomCameraLibelle(libelle);
    if (!nom)
        return -1;
    resultat.Ligne.Camera = *nom;
    const int camera = CameraParNom(*nom);
    if (camera < 0)
        return -1;
    resultat.Affiche = true;
    MontreCameraVoieZero(camera);
    const int voie = VoieCamera(*nom);
    // Searched after pane 0 was filled. If that copy failed, another pane already showing the
    // camera is used, or none.
    if (voie >= 0)
        SousVerrouVoie(voie, [camera](FicheVoie& f) {
            std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s",
                          TableCameras[static_cast<std::size_t>(camera)].RacineEnregistrement);
            f.ImageSuivanteRecherche = 1;
        });
    return camera;
}

std::optional<QImage> ImageReferenceCamera(int camera)
{
    const FicheCamera& c = TableCameras[static_cast<std::size_t>(camera)];
    const auto chemin =
        CheminImageCamera(Visu().Dossiers.DossierDonnees, Visu().Mots.ModeMultiSites != 0, c.NomSite, c.NomCamera);
    QImage image;
    if (!chemin || !image.load(QString::fromStdString(chemin->string())))
        return std::nullopt;
    return image;
}

SourceCrd SourceVoie(int voie)
{
    SourceCrd s;
    // Both texts are copied under one lock, so the root and the name belong to the same camera.
    SousVerrouVoie(voie, [&s](FicheVoie& f) {
        s.Racine = f.RacineEnregistrement;
        s.Camera = f.NomCamera;
    });
    return s;
}

bool OuvreConnexionPoints(ConnexionControle& c, int index)
{
    if (c.ModeLocal())
        return true;
    const auto& cameras = CamerasDialogue().Cameras;
    if (index < 0 || index >= static_cast<int>(cameras.size()))
        return false;
    const CameraRecherche& camera = cameras[static_cast<std::size_t>(index)];
    // Ouvre returns 0 on success.
    return c.Ouvre(camera.AdresseEnregistreur, camera.PortEnregistreur) == 0;
}

Sablier::Sablier()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sablier::~Sablier()
{
    QApplication::restoreOverrideCursor();
}

bool MontreVignetteZone(const LigneResultat& ligne, QLabel& image, QLabel& pasImage)
{
    const int camera = CameraParNom(ligne.Camera);
    if (camera < 0)
        return false;
    ResultatAffiche() = {true, ligne};
    // Fields are read by position: "14:05:37" gives second 37 here, then hour 14 and minute 5 for
    // the path.
    ModifiePositionMagneto([&](PositionLecture& p) { p.Seconde = NombreA(ligne.Heure, 6, 2); });
    const std::string chemin = CheminVignette(TableCameras[static_cast<std::size_t>(camera)].RacineEnregistrement,
                                              DateDossier(ligne), NombreA(ligne.Heure, 0, 2), NombreA(ligne.Heure, 3, 2));
    pasImage.show();
    image.hide();
    ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 0; });
    const auto octets = LitVignette(chemin, ReglagesControleVisualisateur().disques);
    const auto rgb = octets ? DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size()) : std::nullopt;
    if (rgb) {
        // The image only borrows the decoder's buffer, hence the copy below before the pixmap is
        // made. The row length is given because the rows are packed: 101 pixels take 303 bytes,
        // where QImage would otherwise expect 304.
        const QImage q(rgb->pixels.data(), rgb->largeur, rgb->hauteur, rgb->largeur * 3, QImage::Format_RGB888);
        image.setPixmap(QPixmap::fromImage(q.copy()));
        pasImage.hide();
        image.show();
    }
    return true;
}
