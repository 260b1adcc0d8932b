#include "zozivezo/window/apercu/dessin_fenetre.h"

#include <QPixmap>
#include <cstdio>
#include <exception>
#include <functional>

#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/store/langue.h"
#include "zozivezo/window/apercu/image_bmp_memoire.h"
#include "zozivezo/window/apercu/vignette_apercu.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/placeholders_apercu.h"

namespace {

constexpr int LibelleImagesParSeconde = 77;

// Runs one drawing step; an error abandons that step only.
void garde(const std::function<void()>& etape)
{
    try {
        etape();
    } catch (const std::exception&) {
    }
}

TFormCamera* pageCamera()
{
    const FicheOuverte& fiche = FicheDeClasse(ClasseFiche::TFormCamera);
    return fiche.Ouverte ? dynamic_cast<TFormCamera*>(fiche.Page) : nullptr;
}

std::string texteDebit()
{
    char texte[160];
    std::snprintf(texte, sizeof texte, "%3d %s", DebitImagesParSeconde(),
                  Libelle(LibelleImagesParSeconde, "images/s").c_str());
    return texte;
}

// The live picture, the rate and the thumbnail of the camera page.
void dessineCamera(TFormCamera& page, const ImagesApercu& images, const PausesDessin& pauses)
{
    const QImage image = LitImageBmpMemoire(images.Directe);
    if (image.isNull())
        return;
    page.Image->setPixmap(QPixmap::fromImage(image));
    zr8::clock().sleepMs(pauses.ApresImageMs);
    page.LabelStatVitesse->setText(zr8::versQString(texteDebit()));
    if (page.DemandeVignette != 0 || page.VignetteAbsente != 0)
        CaptureVignette(page, pauses.AvantVignetteMs);
}

} // namespace

bool DessinFenetre::CirculationOuverte() { return FicheDeClasse(ClasseFiche::TFormCirculation).Ouverte; }

void DessinFenetre::SansAffichage()
{
    garde([] {
        if (TFormCamera* page = pageCamera())
            page->LabelStatVitesse->clear();
    });
}

void DessinFenetre::SansReponse() { garde(AfficheApercuSansReponse); }
void DessinFenetre::Efface() { garde(EffaceApercu); }
void DessinFenetre::SansImage() { garde(AfficheApercuSansImage); }

void DessinFenetre::Dessine(const ImagesApercu& images)
{
    if (!images.DirecteNouvelle)
        return;
    garde([&] {
        if (TFormCamera* page = pageCamera())
            dessineCamera(*page, images, pauses_);
    });
}
