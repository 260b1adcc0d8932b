/*
 * Paints the circulation page in steps that share one canvas, the pixmap held by the page's
 * picture control. DessineDirecteCirculation puts the stretched live picture and the checked doors
 * on it; DessineResultatsCirculation then reads that pixmap back and adds the blobs, so it has to
 * run second. Doors are stored in percent and blobs in analysed-picture coordinates, and both are
 * converted to bitmap pixels before drawing. An absent control makes its step do nothing, while an
 * unreadable picture throws to the caller.
 */
#include "zozivezo/window/apercu/dessin_circulation.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/texte_qt.h"
#include "zozivezo/analysis/comptage_apercu.h"
#include "zozivezo/analysis/coordonnees_apercu.h"
#include "zozivezo/analysis/fleche_porte.h"
#include "zozivezo/pages/frame/donnees_pages.h"

namespace {

// In bitmap pixels, whatever the size of the picture.
constexpr int LongueurDirection = 30;
constexpr int32_t CouleurHorsPiste = 0x000000; // black

void effacePorte(DonneesRegions& donnees, int i)
{
    // This changes the page's own data: with the count at 0, later paints skip the door.
    donnees.NbPointsRegions[size_t(i)] = 0;
    donnees.PointsRegions[size_t(i)] = {};
}

// One point gives a small circle, two give the door line, and a third adds the arrow computed by
// FlecheDePorte. The caller must pass a door with at least one point, since a count of 0 would
// fall through to the line between two zero points.
void dessinePorte(QPainter& peintre, const DonneesRegions& donnees, int i, QSize taille)
{
    const int n = std::min(donnees.NbPointsRegions[size_t(i)], NombrePointsZone);
    std::array<PointLigne, 3> p{};
    for (int k = 0; k < std::min(n, 3); ++k) {
        const PointZone& z = donnees.PointsRegions[size_t(i)][size_t(k)];
        p[size_t(k)] = PointPourcent(z.x, z.y, taille.width(), taille.height());
    }
    if (n == 1) {
        Cercle(peintre, p[0], RayonPoint);
        return;
    }
    Ligne(peintre, p[0], p[1]);
    if (n < 3)
        return;
    const FlechePorte f = FlecheDePorte(p[0], p[1], p[2]);
    Ligne(peintre, f.Milieu, f.Pointe);
    Ligne(peintre, f.Pointe, f.Tete1);
    Ligne(peintre, f.Pointe, f.Tete2);
}

// The box of a counted blob, held for a while after its crossing.
void dessineBoite(QPainter& peintre, ResultatsApercu& r, int k, const FacteursAnalyse& f, int64_t maintenant)
{
    const BoiteApercu b = BoiteComptage(r, k, maintenant);
    const PointLigne c = PointAnalyse(b.x, b.y, f);
    const PointLigne taille = PointAnalyse(b.largeur, b.hauteur, f);
    peintre.setPen(StyloApercu(b.couleur));
    // The box comes as a centre and a size, and each half is cut to a whole number: centre 100 and
    // width 31 give a left edge at 85 and a drawn width of 30.
    const int l = c.x - taille.x / 2, t = c.y - taille.y / 2;
    peintre.drawRect(l, t, c.x + taille.x / 2 - l, c.y + taille.y / 2 - t);
}

// A wrong-way track: a circle in its track colour and a stroke along its direction.
void dessinePiste(QPainter& peintre, const ResultatsApercu& r, int k, const FacteursAnalyse& f)
{
    const int32_t piste = r.IdPiste[size_t(k)];
    // A track number that is negative or past the end of the colour table is drawn in black, which
    // also keeps the index in range.
    peintre.setPen(StyloApercu(piste >= 0 && piste < int32_t(CouleursZones.size()) ? CouleursZones[size_t(piste)]
                                                                                    : CouleurHorsPiste));
    const PointLigne c = PointAnalyse(r.PointsX[size_t(k)], r.PointsY[size_t(k)], f);
    Cercle(peintre, c, RayonTache);
    // Degrees to radians. As y grows downwards, an angle of 90 ends the stroke 30 pixels below the
    // centre.
    const double a = r.PointsAngle[size_t(k)] * std::numbers::pi * (1.0 / 180);
    Ligne(peintre, {c.x + int32_t(std::trunc(LongueurDirection * std::cos(a))),
                    c.y + int32_t(std::trunc(LongueurDirection * std::sin(a)))}, c);
}

void dessineTaches(QLabel& image, QWidget& page, ResultatsApercu& r, int64_t maintenant)
{
    const std::optional<bool> comptage = Coche(&page, "rbComptage");
    QPixmap bitmap = image.pixmap();
    // A page without the rbComptage button, or a control that holds no picture yet, gets no blobs.
    if (!comptage || bitmap.isNull())
        return;
    const FacteursAnalyse f = FacteursDe(bitmap.width(), bitmap.height(), r.LargeurAnalyse, r.HauteurAnalyse);
    if (!f.Connus || r.NbPoints <= 0)
        return;
    {
        // The inner block ends the painter before the bitmap is handed to the control.
        QPainter peintre(&bitmap);
        peintre.setBrush(Qt::NoBrush);
        for (int k = 0; k < r.NbPoints; ++k) {
            if (*comptage)
                dessineBoite(peintre, r, k, f, maintenant);
            else
                dessinePiste(peintre, r, k, f);
        }
    }
    image.setPixmap(bitmap);
}

} // namespace

void ChargeRetourCirculation(QWidget& page, ImagesDecodees& decodees)
{
    if (QLabel* retour = ImageDePage(&page, "ImageFeedback"))
        retour->setPixmap(QPixmap::fromImage(decodees.Retour()));
}

void DessineDirecteCirculation(QWidget& page, ImagesDecodees& decodees)
{
    QLabel* image = ImageDePage(&page, "Image");
    if (!image)
        return;
    // The work bitmap is stretched over the page's picture, which keeps its size (the
    // control's size while it holds none yet).
    QPixmap bitmap = image->pixmap();
    // A new pixmap has undefined content, but the picture drawn below covers its whole rectangle.
    if (bitmap.isNull())
        bitmap = QPixmap(image->size());
    QPainter peintre(&bitmap);
    peintre.drawImage(bitmap.rect(), decodees.Directe());
    peintre.setBrush(Qt::NoBrush);
    // A page that carries no region data still gets the plain live picture.
    if (DonneesRegions* donnees = dynamic_cast<DonneesRegions*>(&page)) {
        for (int i = 0; i < NombreZonesAnalyse; ++i) {
            peintre.setPen(StyloApercu(CouleursZones[size_t(i)]));
            // This test comes before the erasing below, so an unchecked door keeps its points even
            // when incomplete. A missing check box counts as unchecked.
            if (donnees->NbPointsRegions[size_t(i)] <= 0 || !Coche(&page, NomCaseRegion(i)).value_or(false))
                continue;
            if (PorteIncomplete(donnees->NbPointsRegions[size_t(i)], donnees->TraceEnCours != 0))
                effacePorte(*donnees, i);
            else
                dessinePorte(peintre, *donnees, i, bitmap.size());
        }
    }
    // Ended by hand because the painter is still in scope when the bitmap is handed over.
    peintre.end();
    image->setPixmap(bitmap);
}

void DessineResultatsCirculation(QWidget& page, ImagesApercu& images, int64_t maintenant, int32_t& totalPassages,
                                 const std::function<void()>& bip)
{
    if (QLabel* image = ImageDePage(&page, "Image"))
        dessineTaches(*image, page, images.Resultats, maintenant);
    // Runs even when the page has no picture control or label, so passages are still followed and
    // beeped.
    const LibellePassages libelle = SuitPassages(images.Resultats, images.DernierComptageAffiche, totalPassages);
    for (int i = 0; i < libelle.Bips; ++i)
        bip();
    QLabel* detection = page.findChild<QLabel*>("LabelDetection");
    if (!detection)
        return;
    // An unset text or visibility leaves that side of the label as it was.
    if (libelle.Texte)
        detection->setText(zr8::versQString(*libelle.Texte));
    if (libelle.Visible)
        detection->setVisible(*libelle.Visible);
}
