/*
 * Chooses the one control a pane's photo is read from, then takes the picture and its time from
 * that choice. SourcePhotoVoie returns a source with exactly one of its two pointers set, and the
 * other functions rely on this to tell panel from picture control.
 */
#include "viewer/shell/voies/source_photo.h"

#include <cstdio>

#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "libs/recordings/fichier_minute.h"

int32_t CodecMontre(const FicheVoie& v, bool live)
{
    return live ? v.CodecDirect : v.CodecEnregistre;
}

std::optional<SourcePhoto> SourcePhotoVoie(QWidget& zone, const FicheVoie& v, bool live)
{
    SourcePhoto s;
    s.Emplacement = v.EmplacementAffichage + 1;
    const bool jpegDirect = live && v.FluxJpeg != 0;
    if (Visu().Mots.ModeDirectX && CodecMontre(v, live) == CodecH264 && !jpegDirect) {
        // The slot range is tested before it indexes GrapheCree; slot 4 reads entry 3.
        if (s.Emplacement < 1 || s.Emplacement > NombreGraphes ||
            !Graphes().GrapheCree[static_cast<std::size_t>(s.Emplacement - 1)])
            return std::nullopt;
        s.Panneau = zone.findChild<TQJDirectX2*>(QString("QJDirectXH264_%1").arg(s.Emplacement));
    }
    else if (auto* image = zone.findChild<TImageVoie*>(QString("Image%1").arg(s.Emplacement)); image && !image->isHidden())
        s.Image = image;
    if (!s.Panneau && !s.Image)
        return std::nullopt;
    return s;
}

QImage ImageSourcePhoto(const SourcePhoto& s)
{
    // A picture control showing something other than the slot's own image gives a null QImage.
    if (!s.Panneau)
        return ImageDeLEmplacement(s.Emplacement - 1, s.Image->SourcePicture()) ? s.Image->ImagePhoto() : QImage();
    return s.Panneau->ImagePhoto();
}

double AvancementSourcePhoto(const SourcePhoto& s)
{
    return s.Image ? s.Image->AvancementPhoto() : -1;
}

std::string TextePasDImage(const char* camera)
{
    char texte[120];
    // The literal is split after \xE9 because the following e would otherwise be read as another
    // hex digit.
    std::snprintf(texte, sizeof texte, "Pas encore d'image de %.30s : aucune photo n'est enregistr\xE9" "e.", camera);
    return texte;
}
