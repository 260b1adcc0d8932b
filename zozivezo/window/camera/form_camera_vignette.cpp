// The camera page's thumbnail: its path follows the label as typed, and the preview paint
// captures it from the live picture on request.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/casefold.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/vignettes_suivies.h"
#include "zozivezo/window/camera/form_camera.h"

namespace fs = std::filesystem;

namespace {

constexpr int GrisVignette = 128;

// The picture as a 24-bit Windows bitmap file.
std::string bitmap24(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP");
    return octets.toStdString();
}

} // namespace

bool TFormCamera::libelleAutreCamera(const std::string& libelle) const
{
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbCameras && i < CapaciteCameras; ++i)
        if (i != IndexDonnees && zr8::equalsNoCase(t.ParametresCameras[std::size_t(i)].Libelle(), libelle))
            return true;
    for (const auto& [id, envoye] : LibellesCamerasEnregistres(Etat().Dossiers.RepDonnees))
        if (id != IdDonnees && zr8::equalsNoCase(envoye, libelle))
            return true;
    return false;
}

// A label that names another camera gets no thumbnail path: a capture would overwrite that
// camera's thumbnail. The capture waits until the label is the page's own or a new one.
fs::path TFormCamera::cheminVignettePropre(const std::string& libelle) const
{
    const fs::path chemin = fichierDonnees(libelle, ".bmp");
    const bool propre = !chemin.empty() && zr8::isPlainFileName(libelle) && !libelleAutreCamera(libelle);
    return propre ? chemin : fs::path();
}

void TFormCamera::RecalculeCheminVignette() { CheminVignette = cheminVignettePropre(zr8::depuisQString(EditLibelle->text())); }

bool TFormCamera::CaptureVignette(const QImage& image)
{
    if (image.isNull() || CheminVignette.empty())
        return false;
    QImage vignette(ImageVignette->size(), QImage::Format_RGB888);
    vignette.fill(QColor(GrisVignette, GrisVignette, GrisVignette));
    {
        QPainter peintre(&vignette);
        peintre.drawImage(vignette.rect(), image);
    }
    ImageVignette->setPixmap(QPixmap::fromImage(vignette));
    RemplaceFichier(CheminVignette, bitmap24(vignette)); // a file that cannot be written stays as it was
    if (!zr8::equalsNoCase(CheminVignette.string(), cheminVignetteCharge_.string()))
        captureHorsChargement_ = CheminVignette;
    // Asked for with "Vignette": the page is modified, and Annuler puts the loaded one back.
    VignetteModifiee = 1;
    VerifieModifications();
    VignetteAbsente = 0;
    DemandeVignette = 0;
    return true;
}
