// The plate reading page's zones: the pickers shown, sized and placed over the picture panel,
// their drops, the timer that waits for the first picture, and "Lire une plaque".
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScrollArea>
#include <cstdio>
#include <exception>

#include "platform/boite_message.h"
#include "platform/folders.h"
#include "zozivezo/pages/lecture_plaques/fichiers_lecture.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/lecture_plaques/image_plaque.h"
#include "zozivezo/pages/lecture_plaques/positions_zones.h"
#include "zozivezo/pages/requete_plaque.h"

namespace {

// The live picture shown in Image as a 24-bit bitmap; empty when Image holds none.
std::vector<uint8_t> bitmapDe(const QLabel& image)
{
    const QPixmap pixmap = image.pixmap();
    if (pixmap.isNull())
        return {};
    // RGB888 gives three bytes per pixel in red, green, blue order, as BmpDepuisRvb reads them.
    // QImage may pad its rows, hence the row length passed along; the local image must live until
    // the call returns, since constBits points into it.
    const QImage rvb = pixmap.toImage().convertToFormat(QImage::Format_RGB888);
    return BmpDepuisRvb(rvb.constBits(), rvb.width(), rvb.height(), int(rvb.bytesPerLine()));
}

// The busy cursor while the main thread waits for the engine.
struct CurseurOccupe {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // gives it even when the request throws, and copying is forbidden because a copy would restore
    // twice.
    CurseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
    CurseurOccupe(const CurseurOccupe&) = delete;
    CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

// The part of the page's picture panel in sight on the screen: the page scrolls it under its
// title and off its bottom edge.
QRect panneauEnVue(const QWidget& page, const QWidget& panneau)
{
    // Works in screen coordinates, as the pickers are windows of their own. Without a scroll area
    // the whole panel counts as in sight.
    QRect enVue(panneau.mapToGlobal(QPoint(0, 0)), panneau.size());
    if (const auto* defilement = page.findChild<QScrollArea*>("DefilementContenu"))
        enVue &= QRect(defilement->viewport()->mapToGlobal(QPoint(0, 0)), defilement->viewport()->size());
    return enVue;
}

// A picker shows only where it lies over the panel in sight, and not at all when none of it does.
void limiteAuPanneauEnVue(SelecteurZone& selecteur, const QRect& enVue)
{
    const QRect fenetre = selecteur.frameGeometry();
    const QRect visible = fenetre & enVue;
    // Hiding here is temporary: placeZone shows a ticked picker again before each new test.
    if (visible.isEmpty()) {
        selecteur.hide();
    } else if (visible == fenetre) {
        // Removes the mask left by an earlier, partly hidden position.
        selecteur.clearMask();
    } else {
        // A mask counts from the window's own corner. For a picker at y = 180, 100 high, over a
        // panel in sight from y = 200, the visible part starts at 200 and its mask at 20, with a
        // height of 80.
        selecteur.setMask(QRegion(visible.translated(-fenetre.topLeft())));
    }
}

std::string texteReponse(const std::string& plaque)
{
    if (plaque.empty())
        return "Plaque non lue";
    char texte[128];
    // The precision bounds the copy: 13 characters of text, at most 100 of the plate and the final
    // zero make 114 bytes, within the 128 of the buffer.
    std::snprintf(texte, sizeof texte, "Plaque lue : %.100s", plaque.c_str());
    return texte;
}

} // namespace

// Shared by both zones, and called again whenever the tick, the fraction, the scroll position or
// the page's visibility changes. It starts from the stored corner each time, so repeated calls do
// not make a zone drift.
void TFormPlaques::placeZone(CouleurZone couleur)
{
    const bool rouge = couleur == CouleurZone::Rouge;
    SelecteurZone* selecteur = SelecteurZone::De(couleur);
    const bool coche = (rouge ? cbReduction : cbReductionMvt)->isChecked();
    if (!selecteur)
        return;
    // Visibility is set before the early return, so unticking hides the picker even when no
    // picture size is known. It must also precede the clipping below, which may hide the picker
    // again.
    selecteur->setVisible(coche);
    if (!coche || LargeurImage <= 0 || HauteurImage <= 0)
        return;
    const QComboBox* x = rouge ? ComboTailleReductionX : ComboTailleReductionXMvt;
    const QComboBox* y = rouge ? ComboTailleReductionY : ComboTailleReductionYMvt;
    // Sizes are fractions of the panel, not of the camera's picture: index 1 on a 481 by 361 panel
    // gives 360 by 270.
    selecteur->resize(TailleReduite(PanelImage->width(), x->currentIndex()),
                      TailleReduite(PanelImage->height(), y->currentIndex()));
    // The panel's corner on the screen, wherever the settings window stands.
    selecteur->move(PanelImage->mapToGlobal(QPoint(0, 0)) + (rouge ? ZoneRouge : ZoneVerte));
    // Comes last because it reads the geometry just set.
    limiteAuPanneauEnVue(*selecteur, panneauEnVue(*this, *PanelImage));
}

void TFormPlaques::PlaceZonePlaque() { placeZone(CouleurZone::Rouge); }

void TFormPlaques::PlaceZoneMouvement() { placeZone(CouleurZone::Vert); }

void TFormPlaques::ZoneDeposee(CouleurZone couleur, QPoint position)
{
    (couleur == CouleurZone::Rouge ? ZoneRouge : ZoneVerte) = position;
    VerifieModifications();
}

void TFormPlaques::TimerInitTimer()
{
    // The timer goes on ticking until a size is known, from the record or written by the preview.
    if (LargeurImage < 1 || HauteurImage < 1)
        return;
    TimerInit->stop();
    PlaceZonePlaque();
    PlaceZoneMouvement();
}

void TFormPlaques::cbEnregPlaquesClick()
{
    VerifieModifications();
    afficheLimites();
}

void TFormPlaques::cbSortiePlaquesClick()
{
    VerifieModifications();
    afficheLimites();
}

void TFormPlaques::cbReductionClick()
{
    GroupeReduction->setVisible(cbReduction->isChecked());
    PlaceZonePlaque();
    // The zone just ticked goes in front, since the two pickers may overlap.
    if (SelecteurZone* s = SelecteurZone::De(CouleurZone::Rouge); s && cbReduction->isChecked())
        s->raise();
    afficheAssocier();
    VerifieModifications();
}

void TFormPlaques::cbReductionMvtClick()
{
    GroupeReductionMvt->setVisible(cbReductionMvt->isChecked());
    PlaceZoneMouvement();
    if (SelecteurZone* s = SelecteurZone::De(CouleurZone::Vert); s && cbReductionMvt->isChecked())
        s->raise();
    afficheAssocier();
    VerifieModifications();
}

void TFormPlaques::ComboTailleReductionXChange()
{
    // Changes made by the load or by "Associer les zones" are skipped; the caller finishes the
    // update itself.
    if (chargement_)
        return;
    VerifieModifications();
    PlaceZonePlaque();
}

void TFormPlaques::ComboTailleReductionMvtChange()
{
    if (chargement_)
        return;
    VerifieModifications();
    PlaceZoneMouvement();
}

void TFormPlaques::FlagDepPlqClick()
{
    // setChecked does not emit clicked, so the two handlers cannot call each other in turn.
    FlagDepMvt->setChecked(!FlagDepPlq->isChecked());
    if (SelecteurZone* s = SelecteurZone::De(CouleurZone::Rouge); s && FlagDepPlq->isChecked())
        s->raise();
}

void TFormPlaques::FlagDepMvtClick()
{
    FlagDepPlq->setChecked(!FlagDepMvt->isChecked());
    if (SelecteurZone* s = SelecteurZone::De(CouleurZone::Vert); s && FlagDepMvt->isChecked())
        s->raise();
}

void TFormPlaques::BoutonAssocierClick()
{
    SelecteurZone* rouge = SelecteurZone::De(CouleurZone::Rouge);
    SelecteurZone* vert = SelecteurZone::De(CouleurZone::Vert);
    if (rouge && vert)
        vert->setGeometry(rouge->geometry());
    // Without this guard the first setCurrentIndex would place the green picker with the old
    // ZoneVerte, undoing the geometry just copied, before the corner is updated below.
    chargement_ = true;
    ComboTailleReductionXMvt->setCurrentIndex(ComboTailleReductionX->currentIndex());
    ComboTailleReductionYMvt->setCurrentIndex(ComboTailleReductionY->currentIndex());
    chargement_ = false;
    ZoneVerte = ZoneRouge;
    VerifieModifications();
}

// Reads a plate with the settings as shown on the page, saved or not, so a zone can be tried
// before it is kept. Without a picture or a work folder it does nothing.
void TFormPlaques::BoutonLirePlaqueClick()
{
    try {
        const std::vector<uint8_t> bitmap = bitmapDe(*Image);
        const auto dossier = zr8::workFolder();
        if (bitmap.empty() || !dossier)
            return;
        ZoneLecture zone;
        zone.Reduction = cbReduction->isChecked();
        zone.Largeur = LargeurImage;
        zone.Hauteur = HauteurImage;
        const QPoint pourcents = PourcentsDepuisPixels(ZoneRouge, PanelImage->size());
        zone.PourcentX = pourcents.x();
        zone.PourcentY = pourcents.y();
        zone.IndexLargeur = ComboTailleReductionX->currentIndex();
        zone.IndexHauteur = ComboTailleReductionY->currentIndex();
        // The files must be complete before the engine is asked to read, so a failed write ends
        // the attempt.
        if (!EcritFichiersLecture(bitmap, zone, *dossier))
            return;
        std::string plaque;
        {
            // The inner block ends the busy cursor before the message box opens.
            CurseurOccupe occupe;
            RequetePlaque("tmp", true, &plaque);
        }
        zr8::Boite(texteReponse(plaque), "Lecture de Plaque", zr8::BoiteOk);
    } catch (const std::exception&) {
        // Any failure of the reading is swallowed: the page stays as it was.
    }
}
