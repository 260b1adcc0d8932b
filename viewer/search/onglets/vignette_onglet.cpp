/*
 * Shows a hit's JPEG in a label and hands the shown picture to an outside program on a double
 * click. The "no picture" state is set before decoding, so each failure simply returns and leaves
 * it in place.
 */
#include "viewer/search/onglets/vignette_onglet.h"

#include <QMouseEvent>
#include <QPixmap>

#include "libs/codec/photo_jpeg.h"
#include "platform/document.h"
#include "platform/folders.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

bool MontreJpeg(QLabel& image, QLabel& pasImage, const std::optional<std::string>& jpeg)
{
    pasImage.show();
    image.hide();
    if (!jpeg)
        return false;
    const auto rvb = DecodeJpeg(reinterpret_cast<const uint8_t*>(jpeg->data()), jpeg->size());
    if (!rvb)
        return false;
    const QImage q(rvb->pixels.data(), rvb->largeur, rvb->hauteur, rvb->largeur * 3, QImage::Format_RGB888);
    image.setPixmap(QPixmap::fromImage(q.copy()));
    pasImage.hide();
    image.show();
    return true;
}

VignetteOnglet::VignetteOnglet(QWidget* parent, const char* nom, QLabel* pasImage)
    : QLabel(parent), pasImage_(pasImage)
{
    setObjectName(nom);
    // Stretches the display only; the pixmap keeps its decoded size, which is what a double click
    // saves.
    setScaledContents(true);
    hide();
}

bool VignetteOnglet::Montre(const std::optional<std::string>& jpeg)
{
    return MontreJpeg(*this, *pasImage_, jpeg);
}

void VignetteOnglet::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    // A hidden label can still hold the pixmap of an earlier hit, so visibility is tested too.
    if (!Montree() || pixmap().isNull())
        return;
    const std::filesystem::path bmp = Visu().Dossiers.DossierDonnees / "tmp.bmp";
    if (!pixmap().save(QString::fromStdString(bmp.string()), "BMP"))
        return;
    const auto travail = zr8::workFolder();
    // The list takes ownership of the started program, which therefore outlives this handler.
    if (auto programme = zr8::openDocument(bmp, std::nullopt, travail ? *travail : std::filesystem::path()))
        Lecteur().ProgrammesLances.push_back(std::move(programme));
}
