#pragma once
// What the viewer's screenshot tools wait for before a picture that promises video.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/controles_lecteur.h"

// Every pane of the mosaic that shows a camera (not a plan) has decoded four seconds of its
// pictures, past the first three seconds an H.264 pane does not show.
inline bool VoiesAvecImages()
{
    constexpr int ImagesVues = 100;
    const int voies = std::min<int>(NombreVoiesMosaique.load(), NombreVoiesEcran);
    for (int voie = 0; voie < voies; ++voie) {
        bool attend = false;
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            attend = v.NomCamera[0] != '\0' && !v.AffichePlan && v.CompteurImages < ImagesVues;
        });
        if (attend)
            return false;
    }
    return true;
}

// Every pane of a colonnes x lignes mosaic shows a picture of the demo cameras: colours over a part
// of it, where an empty, black or "Connexion..." pane is black or grey. For the shots whose panes
// do not count their pictures (playback).
inline bool VoiesColorees(QWidget& fenetre, int colonnes, int lignes)
{
    QWidget* zone = fenetre.findChild<QWidget*>("PanelImage");
    if (!zone)
        return false;
    const QImage vue = zone->grab().toImage();
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            int colorees = 0;
            for (int y = 1; y < 10; ++y)
                for (int x = 1; x < 10; ++x) {
                    const QColor p = vue.pixelColor((c * 10 + x) * vue.width() / (10 * colonnes),
                                                    (l * 10 + y) * vue.height() / (10 * lignes));
                    colorees += p.hsvSaturation() > 80 && p.value() > 60;
                }
            if (colorees < 10)
                return false;
        }
    return true;
}
