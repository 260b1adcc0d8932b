/*
 * Cuts one JPEG picture out of the work buffer per Execute call and sends it to the preview BMP or
 * to the pane. Execute sets the skip count, cuts the picture, reads the pane's slot, then hands
 * over to Apercu or Affiche. Affiche goes through header, plan, decode, count and paint in that
 * order, since each step needs the result of the one before. The learned picture size lives in the
 * shared pane record, guarded by the pane's GardeSectionUnitaire; the counters belong to the step
 * itself. The lock is taken for short stretches and is free during decoding and when the main
 * thread is called.
 */
#include "viewer/panes/etape_jpeg.h"

#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/coupe_jpeg.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/peinture_voie.h"
#include "viewer/panes/regles_mjpeg.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

EtapeJpeg::EtapeJpeg(int voie, zr8::Clock& horloge, Synchroniseur synchronise)
    : voie_(voie), horloge_(horloge), synchronise_(std::move(synchronise)), DebutHorloge(horloge.nowMs())
{
}

// ImagesJpeg and DebutHorloge have to restart together: the picture rate is worked out from the
// count and the time elapsed since that instant.
void EtapeJpeg::Reinitialise()
{
    TailleDerniereJpeg = ImagesJpeg = CadenceJpeg = CompteurAffichage = 0;
    DebutHorloge = horloge_.nowMs();
}

int EtapeJpeg::Execute(const Entree& entree, Sortie& sortie)
{
    sortie = {};
    source_ = entree.Source;
    // On a slow link the quality is forced to 4 at each cycle, before ChoisitDiviseur reads it, so
    // another value set on the track bar lasts no longer than the next cycle.
    if (Lecteur().LiaisonLente.load() != 0)
        Live().QualiteMjpeg = 4;
    // The global qualifier picks the free function, which the member of the same name would
    // otherwise hide. The rate covers earlier pictures only; this one is added to ImagesJpeg
    // further down.
    CadenceJpeg = ::CadenceJpeg(ImagesJpeg, horloge_.nowMs() - DebutHorloge);
    DerniersSauts = SautsJpeg({TailleDerniereJpeg, entree.RemplissageTransport, entree.Remplissage,
                               NombreVoiesMosaique.load(), CadenceJpeg, Live().FluiditeMjpeg.load()});
    const ImageJpegCoupee c = CoupeImageJpeg(entree.Travail, entree.Remplissage, DerniersSauts);
    if (c.Resultat == ImageJpegCoupee::Etat::Aucune)
        return -1;
    // Consommes is still 0 here, so the caller learns that no byte was used and the unfinished
    // picture can be completed.
    if (c.Resultat == ImageJpegCoupee::Etat::Attente)
        return 0;
    const uint8_t* jpeg = entree.Travail + c.Debut;
    const int32_t longueur = c.Fin - c.Debut;
    int emplacement = -1;
    {
        GardeSectionUnitaire garde(voie_);
        emplacement = TableVoies[voie_].EmplacementAffichage;
    }
    if (voie_ == VoieApercu && entree.Cible != nullptr)
        Apercu(jpeg, longueur, entree, sortie);
    else if (voie_ < NombreEmplacements && AffichageLie(emplacement))
        Affiche(jpeg, longueur, ChoisitDiviseur(emplacement), emplacement);
    // Runs whether or not the picture could be decoded or matched a branch above: it is counted
    // and consumed all the same, so a bad picture is not met again. Consommes is the end of the
    // chosen picture, which takes the bytes before it along.
    TailleDerniereJpeg = longueur;
    ImagesJpeg += c.Departs;
    sortie.Consommes = c.Fin;
    return 0;
}

int EtapeJpeg::ChoisitDiviseur(int emplacement)
{
    const int32_t qualite = Live().QualiteMjpeg.load();
    GardeSectionUnitaire garde(voie_);
    FicheVoie& f = TableVoies[voie_];
    // The learned size belongs to the scale it was decoded at. A new quality clears it,
    // DiviseurJpeg then receives zeros, and the next decoded picture fills it again through
    // Compte.
    if (qualite != QualiteEnCours) {
        QualiteEnCours = qualite;
        f.HauteurImage = f.LargeurImage = 0;
    }
    const QSize pane = TailleEmplacement(emplacement);
    DernierDiviseur = DiviseurJpeg(qualite, pane.height(), pane.width(), f.HauteurImage, f.LargeurImage);
    return DernierDiviseur;
}

// Pane 16: a half-scale BMP for the thumbnail, size 0 when it does not fit the capacity.
void EtapeJpeg::Apercu(const uint8_t* jpeg, int32_t longueur, const Entree& entree, Sortie& sortie)
{
    FormatJpeg format;
    format.diviseur = 2;
    format.bmp = true;
    format.rapide = true;
    int largeur = 0, hauteur = 0;
    // Without this test a capacity below the header size would give a negative difference, which
    // the cast to size_t turns into a huge one.
    if (entree.Capacite <= TailleEnteteBmp)
        return;
    const ResultatJpeg r = DecodeJpegDans(jpeg, static_cast<std::size_t>(longueur), format,
                                          entree.Cible + TailleEnteteBmp,
                                          static_cast<std::size_t>(entree.Capacite - TailleEnteteBmp), largeur, hauteur);
    if (r != ResultatJpeg::Decode)
        return;
    // The header comes after the pixels because the dimensions are known only once the decode has
    // succeeded.
    EcritEnteteBmp(entree.Cible, hauteur, largeur);
    sortie.TailleImage = TailleImageBmp(largeur, hauteur);
}

// The picture decoded at the pane's size and handed to the main thread to paint; a picture that
// will not be shown is only decoded, to be counted when it is whole.
void EtapeJpeg::Affiche(const uint8_t* jpeg, int32_t longueur, int diviseur, int emplacement)
{
    int largeur = 0, hauteur = 0;
    if (!decodeur_.Entete(jpeg, static_cast<std::size_t>(longueur), diviseur, largeur, hauteur))
        return;
    const Plan plan = Prepare(largeur, hauteur);
    const RectangleZoom& r = plan.recadrage;
    const QSize propre = r.Vide() ? QSize(largeur, hauteur) : QSize(r.L, r.H);
    QImage image;
    if (plan.peindre) {
        // Allocated only for a picture that will be painted. Otherwise the null image gives Decode
        // a zero size and no buffer.
        image = QImage(TailleMontree(propre, TailleEmplacement(emplacement)), QImage::Format_RGB32);
        if (image.isNull())
            return;
    }
    const RectangleImage source{r.X, r.Y, r.Vide() ? 0 : r.L, r.Vide() ? 0 : r.H};
    if (!decodeur_.Decode(source, image.width(), image.height(), image.isNull() ? nullptr : image.bits(),
                          static_cast<int32_t>(image.bytesPerLine())))
        return;
    Compte(largeur, hauteur);
    // The compressed picture goes with it: a photo decodes it whole.
    if (plan.peindre)
        Peint({std::move(image), propre, OrigineImage::DepuisJpeg(jpeg, longueur, source_)});
}

// Whether the picture is shown (every second one only at fluidity 1) and the zoom crop applied
// in DirectX mode.
EtapeJpeg::Plan EtapeJpeg::Prepare(int largeur, int hauteur)
{
    Plan plan;
    GardeSectionUnitaire garde(voie_);
    FicheVoie& f = TableVoies[voie_];
    if (Visu().Mots.ModeDirectX != 0 && f.ZoomActif != 0) {
        f.ZoomApplique = 1;
        if (f.ZoomManuel != 0) {
            f.ZoomLargeur = ZoomLargeurMultiple(f.ZoomLargeur);
            plan.recadrage = RectangleRecadrage(largeur, hauteur, f.ZoomX, f.ZoomY, f.ZoomLargeur, f.ZoomHauteur);
        }
    }
    // With fluidity 1, counter 0 gives 1 % 2 = 1 and the picture is shown; counter 1 gives 2 % 2 =
    // 0 and it is skipped. Compte advances the counter for skipped pictures too, which keeps the
    // alternation going; a failed decode leaves it where it was.
    const bool saute = Live().FluiditeMjpeg.load() == 1 && (CompteurAffichage + 1) % 2 == 0;
    plan.peindre = f.VoieActive != 0 && f.AffichePlan == 0 && !saute;
    return plan;
}

// A whole picture: counted, its size learned.
void EtapeJpeg::Compte(int largeur, int hauteur)
{
    {
        GardeSectionUnitaire garde(voie_);
        FicheVoie& f = TableVoies[voie_];
        ++f.CompteurImages;
        if (f.HauteurImage == 0 || f.LargeurImage == 0) {
            f.HauteurImage = hauteur;
            f.LargeurImage = largeur;
        }
    }
    ++CompteurAffichage;
}

void EtapeJpeg::Peint(ImageVoie voie)
{
    ++Peintes;
    // The callback holds `voie` by reference and moves out of it, so synchronise_ must run it once
    // at most and before returning. It takes the pane lock itself, after painting; the caller
    // holds none. A refused paint leaves CameraEnDefaut as it was.
    synchronise_([this, &voie] {
        if (!PeintVoie(voie_, std::move(voie)))
            return;
        GardeSectionUnitaire garde(voie_);
        TableVoies[voie_].CameraEnDefaut = 0;
    });
}
