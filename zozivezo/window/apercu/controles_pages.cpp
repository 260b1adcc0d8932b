/*
 * Gives the preview drawing its access to open pages and their named controls, along with the
 * shared pen and shapes. Lookups report a closed page or an absent control as null or unset, so
 * callers test the result before drawing. Picture failures travel as exceptions from decode up to
 * GardeEtape.
 */
#include "zozivezo/window/apercu/controles_pages.h"

#include <QAbstractButton>
#include <QPainter>
#include <QWidget>
#include <exception>

#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/apercu/image_bmp_memoire.h"
#include "zozivezo/window/couleur_qt.h"

namespace {

constexpr int LargeurStylo = 3;

} // namespace

void GardeEtape(const std::function<void()>& etape)
{
    // Exceptions not derived from std::exception pass through to the caller.
    try {
        etape();
    } catch (const std::exception&) {
    }
}

QPen StyloApercu(int32_t couleur)
{
    QPen stylo(CouleurQt(couleur));
    stylo.setWidth(LargeurStylo);
    return stylo;
}

void Cercle(QPainter& peintre, PointLigne c, int rayon)
{
    peintre.drawEllipse(QRect(c.x - rayon, c.y - rayon, 2 * rayon, 2 * rayon));
}

void Ligne(QPainter& peintre, PointLigne a, PointLigne b) { peintre.drawLine(a.x, a.y, b.x, b.y); }

QWidget* PageOuverte(ClasseFiche classe)
{
    const FicheOuverte& fiche = FicheDeClasse(classe);
    return fiche.Ouverte ? fiche.Page : nullptr;
}

QLabel* ImageDePage(QWidget* page, const char* nom) { return page ? page->findChild<QLabel*>(nom) : nullptr; }

std::optional<bool> Coche(QWidget* page, const char* nom)
{
    const QAbstractButton* bouton = page ? page->findChild<QAbstractButton*>(nom) : nullptr;
    if (!bouton)
        return std::nullopt;
    return bouton->isChecked();
}

const QImage& ImagesDecodees::decode(std::optional<QImage>& image, const std::vector<uint8_t>& octets)
{
    // A picture that fails to load is kept as a null image, so later calls throw again without
    // another decoding. The returned reference points into this object and lasts no longer than
    // it.
    if (!image)
        image = LitImageBmpMemoire(octets);
    if (image->isNull())
        throw ImageIllisible();
    return *image;
}
