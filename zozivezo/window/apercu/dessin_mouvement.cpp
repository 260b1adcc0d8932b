/*
 * Paints the motion page: the detection picture, then the live picture with region outlines and
 * motion spots. The live step shows the bare picture first, draws on its own copy of the bitmap,
 * and shows it a second time when finished. The checked regions are converted once to bitmap
 * pixels and serve both as outlines and as the filter for the spots. Whether a spot was drawn is
 * returned to the caller, which passes it to AfficheDetectionMouvement for the label.
 */
#include "zozivezo/window/apercu/dessin_mouvement.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "zozivezo/analysis/coordonnees_apercu.h"
#include "zozivezo/analysis/taches_apercu.h"
#include "zozivezo/pages/frame/donnees_pages.h"

namespace {


// The first point is not repeated at the end: drawPolygon closes the outline by itself, and
// drawPolyline leaves it open.
QPolygon polygoneQt(const std::vector<PointLigne>& points)
{
    QPolygon p;
    for (const PointLigne& point : points)
        p << QPoint(point.x, point.y);
    return p;
}

// The checked regions that have points, converted to pixels of a largeur × hauteur bitmap;
// an unchecked region or one without points stays empty.
std::array<std::vector<PointLigne>, NombreZonesAnalyse> regionsCochees(QWidget& page, const DonneesRegions& donnees,
                                                                       int32_t largeur, int32_t hauteur)
{
    std::array<std::vector<PointLigne>, NombreZonesAnalyse> regions;
    for (int i = 0; i < NombreZonesAnalyse; ++i) {
        // Keeps the loop inside the fixed array of points; a negative count is treated as an empty
        // region.
        const int n = std::clamp(donnees.NbPointsRegions[size_t(i)], 0, NombrePointsZone);
        // A page without that check box counts as unchecked. The region keeps its empty slot, so
        // later indexes still match the colours and the traced region.
        if (n == 0 || !Coche(&page, NomCaseRegion(i)).value_or(false))
            continue;
        for (int p = 0; p < n; ++p) {
            const PointZone& z = donnees.PointsRegions[size_t(i)][size_t(p)];
            regions[size_t(i)].push_back(PointPourcent(z.x, z.y, largeur, hauteur));
        }
    }
    return regions;
}

// Closed outlines; the region being traced open (one point: a small circle).
void dessineRegions(QPainter& peintre, const std::array<std::vector<PointLigne>, NombreZonesAnalyse>& regions,
                    const DonneesRegions& donnees)
{
    for (int i = 0; i < NombreZonesAnalyse; ++i) {
        peintre.setPen(StyloApercu(CouleursZones[size_t(i)]));
        const std::vector<PointLigne>& region = regions[size_t(i)];
        if (region.empty())
            continue;
        // Only the region being traced, while tracing runs, is left open; with a single point
        // there is no line to draw, hence the circle.
        if (donnees.RegionTracee != i || donnees.TraceEnCours == 0)
            peintre.drawPolygon(polygoneQt(region));
        else if (region.size() == 1)
            Cercle(peintre, region.front(), RayonPoint);
        else
            peintre.drawPolyline(polygoneQt(region));
    }
}

// The spots let through by the regions; true when one was drawn.
bool dessineTachesMouvement(QPainter& peintre, QWidget& page, const ResultatsApercu& r, QSize taille,
                   const std::array<std::vector<PointLigne>, NombreZonesAnalyse>& regions)
{
    const FacteursAnalyse f = FacteursDe(taille.width(), taille.height(), r.LargeurAnalyse, r.HauteurAnalyse);
    // Without a known analysed size the spots cannot be placed on the bitmap.
    if (!f.Connus || r.NbPoints <= 0)
        return false;
    const std::optional<bool> parRegions = Coche(&page, "rbParRegions");
    // An unset state means that the page lacks the button, which is different from unchecked:
    // nothing is drawn in that case.
    if (!parRegions)
        return false;
    ModeRegionsApercu mode{*parRegions, false, false};
    // The inclusion and exclusion buttons are required only when filtering by regions; otherwise
    // both stay false.
    if (mode.ParRegions) {
        const std::optional<bool> inclusion = Coche(&page, "rbInclusion"), exclusion = Coche(&page, "rbExclusion");
        if (!inclusion || !exclusion)
            return false;
        mode.Inclusion = *inclusion;
        mode.Exclusion = *exclusion;
    }
    // Only regions with points are passed on, so an unchecked region plays no part in the filter.
    // Without filtering by regions the list is empty.
    std::vector<std::vector<PointLigne>> filtres;
    for (const std::vector<PointLigne>& region : regions)
        if (!region.empty())
            filtres.push_back(region);
    peintre.setPen(StyloApercu(CouleurTache));
    bool dessinee = false;
    for (int k = 0; k < r.NbPoints; ++k) {
        const PointLigne p = PointAnalyse(r.PointsX[size_t(k)], r.PointsY[size_t(k)], f);
        // The spot is judged by its centre alone; the circle drawn around it may cross a region's
        // edge.
        if (!TacheVisible(p, filtres, mode))
            continue;
        Cercle(peintre, p, RayonTache);
        dessinee = true;
    }
    return dessinee;
}

} // namespace

void ChargeRetourMouvement(QWidget& page, ImagesDecodees& decodees, int64_t pauseMs)
{
    QLabel* retour = ImageDePage(&page, "ImageFeedback");
    if (!retour)
        return;
    retour->setPixmap(QPixmap::fromImage(decodees.Retour()));
    zr8::clock().sleepMs(pauseMs);
}

bool DessineDirecteMouvement(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees, int64_t pauseMs)
{
    QLabel* image = ImageDePage(&page, "Image");
    if (!image)
        return false;
    // Each paint starts again from the decoded picture at its own size, so outlines and spots of
    // the previous paint disappear.
    QPixmap bitmap = QPixmap::fromImage(decodees.Directe());
    // If the page has no region data, or a later step throws, this bare picture is what stays on
    // show. Painting on bitmap afterwards does not alter it, because the control holds its own
    // copy.
    image->setPixmap(bitmap);
    zr8::clock().sleepMs(pauseMs);
    const DonneesRegions* donnees = dynamic_cast<const DonneesRegions*>(&page);
    if (!donnees)
        return false;
    bool dessinee = false;
    {
        QPainter peintre(&bitmap);
        peintre.setBrush(Qt::NoBrush);
        std::array<std::vector<PointLigne>, NombreZonesAnalyse> regions;
        // When this is unchecked the regions stay empty: no outlines are drawn and none reach the
        // filter.
        if (Coche(&page, "rbParRegions").value_or(false)) {
            regions = regionsCochees(page, *donnees, bitmap.width(), bitmap.height());
            dessineRegions(peintre, regions, *donnees);
        }
        // No spots are drawn while a region is being traced, and the result is then false.
        if (donnees->TraceEnCours == 0)
            dessinee = dessineTachesMouvement(peintre, page, images.Resultats, bitmap.size(), regions);
    }
    // The painter's block has closed by now, so the drawing is complete when the control receives
    // it.
    image->setPixmap(bitmap);
    return dessinee;
}

void AfficheDetectionMouvement(QWidget& page, bool tacheDessinee)
{
    QLabel* libelle = page.findChild<QLabel*>("LabelDetection");
    const std::optional<bool> simplifiee = Coche(&page, "cbDetectionSimplifiee");
    // The label is left alone if the page lacks it or the check box, or if simplified detection is
    // checked.
    if (libelle && simplifiee && !*simplifiee)
        libelle->setVisible(tacheDessinee);
}
