/*
 * Fills the picture controls of the plates, objects and tracking pages from the pictures of the
 * current paint. Plates and tracking show a picture as it is, through charge; the objects page
 * picks one of the two by its radio buttons and draws the object marks on a copy. Pages without
 * the expected control are left unchanged, and an unreadable picture throws to the caller.
 */
#include "zozivezo/window/apercu/dessin_pages_images.h"

#include <QPainter>

#include "zozivezo/analysis/coordonnees_apercu.h"
#include "zozivezo/pages/frame/donnees_pages.h"

namespace {

using ImageDecodee = const QImage& (ImagesDecodees::*)();

// The picture goes into the control of that name; it is decoded only when the page has one.
void charge(QWidget& page, const char* nom, ImagesDecodees& decodees, ImageDecodee image)
{
    if (QLabel* cible = ImageDePage(&page, nom))
        cible->setPixmap(QPixmap::fromImage((decodees.*image)()));
}

// Each object an ellipse ten analysed pixels each way around its place.
void dessineObjetsSur(QPixmap& bitmap, const ResultatsApercu& r)
{
    QPainter peintre(&bitmap);
    peintre.setPen(StyloApercu(CouleurTache));
    peintre.setBrush(Qt::NoBrush);
    const FacteursAnalyse f = FacteursDe(bitmap.width(), bitmap.height(), r.LargeurObjets, r.HauteurObjets);
    // Leaves the bitmap as it is, so the page still shows the plain picture.
    if (r.NbObjetsAffiches <= 0 || !f.Connus)
        return;
    for (int k = 0; k < r.NbObjetsAffiches; ++k) {
        const PointLigne c = PointAnalyse(r.ObjetsX[size_t(k)], r.ObjetsY[size_t(k)], f);
        // The rectangle takes a corner and a size: centre (100, 80) with factors 20 and 15 gives
        // corner (80, 65) and size 40 by 30.
        peintre.drawEllipse(QRect(c.x - f.fx, c.y - f.fy, 2 * f.fx, 2 * f.fy));
    }
}

} // namespace

void NoteTaillePlaques(QWidget& page, const ImagesApercu& images)
{
    // A page of another type is ignored.
    if (DonneesPlaques* donnees = dynamic_cast<DonneesPlaques*>(&page)) {
        donnees->HauteurImage = images.Hauteur;
        donnees->LargeurImage = images.Largeur;
    }
}

void ChargeDirectePlaques(QWidget& page, ImagesDecodees& decodees)
{
    charge(page, "Image", decodees, &ImagesDecodees::Directe);
}

void DessineObjets(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees)
{
    QLabel* image = ImageDePage(&page, "Image");
    const std::optional<bool> montrer = Coche(&page, "rbVisuMontrer"), normale = Coche(&page, "rbVisuNormale");
    if (!image || !montrer || !normale)
        return;
    // Redraws only when the picture the page is set to show is new: with rbVisuMontrer alone
    // checked, a new live picture changes nothing.
    if (!(images.RetourNouvelle && *montrer) && !(images.DirecteNouvelle && *normale))
        return;
    QPixmap bitmap = QPixmap::fromImage(*montrer ? decodees.Retour() : decodees.Directe());
    // The marks are added before the control gets the bitmap, so it receives the finished picture
    // in one go.
    dessineObjetsSur(bitmap, images.Resultats);
    image->setPixmap(bitmap);
}

void ChargeRetourTracking(QWidget& page, ImagesDecodees& decodees)
{
    charge(page, "ImageFeedback", decodees, &ImagesDecodees::Retour);
}

void ChargeDirecteTracking(QWidget& page, ImagesDecodees& decodees)
{
    charge(page, "Image", decodees, &ImagesDecodees::Directe);
}
