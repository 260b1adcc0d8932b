/*
 * Runs one preview paint over whichever settings pages are open. Dessine creates one
 * ImagesDecodees per call and passes it to the analysis pages, so a picture needed by several of
 * them is decoded once; the camera page decodes the live picture for itself. The RetourNouvelle
 * and DirecteNouvelle flags decide which pictures are redrawn, and the circulation results come
 * last. Drawing steps run through GardeEtape separately, so one that fails does not stop those
 * after it.
 */
#include "zozivezo/window/apercu/dessin_fenetre.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/langue.h"
#include "libs/store/etat_programme.h"
#include "libs/store/messages.h"
#include "zozivezo/window/apercu/controles_pages.h"
#include "zozivezo/window/apercu/dessin_circulation.h"
#include "zozivezo/window/apercu/dessin_mouvement.h"
#include "zozivezo/window/apercu/dessin_pages_images.h"
#include "zozivezo/window/apercu/image_bmp_memoire.h"
#include "zozivezo/window/apercu/vignette_apercu.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/placeholders_apercu.h"

namespace {

constexpr int LibelleImagesParSeconde = 77;

constexpr auto garde = GardeEtape;

TFormCamera* pageCamera()
{
    const FicheOuverte& fiche = FicheDeClasse(ClasseFiche::TFormCamera);
    // Null when the page is closed or is of another type; the page pointer is not used while the
    // open flag is clear.
    return fiche.Ouverte ? dynamic_cast<TFormCamera*>(fiche.Page) : nullptr;
}

std::string texteDebit(int debit)
{
    char texte[160];
    // The number is padded to three places, so 7 gives two spaces, the 7, then the label. A long
    // label is cut to fit the buffer, which keeps its terminator.
    std::snprintf(texte, sizeof texte, "%3d %s", debit, Libelle(LibelleImagesParSeconde, "images/s").c_str());
    return texte;
}

// The live picture, the rate and the thumbnail of the camera page.
void dessineCamera(TFormCamera& page, const ImagesApercu& images, const PausesDessin& pauses)
{
    const QImage image = LitImageBmpMemoire(images.Directe);
    // A picture that does not load ends the step early: the previous picture and rate stay, and no
    // thumbnail is taken.
    if (image.isNull())
        return;
    page.Image->setPixmap(QPixmap::fromImage(image));
    // The calling thread waits here, before the rate and the thumbnail are handled.
    zr8::clock().sleepMs(pauses.ApresImageMs);
    // Until the new connection's first sample the label keeps the last rate shown (or nothing).
    if (const std::optional<int> debit = DebitImagesParSeconde())
        page.LabelStatVitesse->setText(zr8::versQString(texteDebit(*debit)));
    // Only "Vignette" writes a thumbnail: a page opened without one stays without one.
    if (page.DemandeVignette != 0)
        CaptureVignette(page, pauses.AvantVignetteMs);
}

} // namespace

DessinFenetre::DessinFenetre(PausesDessin pauses, std::function<void()> bip)
    : pauses_(pauses), bip_(bip ? std::move(bip) : std::function<void()>(QApplication::beep))
{
}

void DessinFenetre::dessineMouvement(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees)
{
    if (images.RetourNouvelle)
        garde([&] { ChargeRetourMouvement(page, decodees, pauses_.ApresImageMs); });
    // Declared outside the guards so that the label step can read it. It stays false when there is
    // no new live picture or when the live step throws before returning.
    bool tacheDessinee = false;
    if (images.DirecteNouvelle)
        garde([&] { tacheDessinee = DessineDirecteMouvement(page, images, decodees, pauses_.ApresImageMs); });
    garde([&] { AfficheDetectionMouvement(page, tacheDessinee); });
}

void DessinFenetre::dessineTracking(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees)
{
    // Separate guards: a detection picture that fails to load does not keep the live one from
    // being shown.
    if (images.RetourNouvelle)
        garde([&] { ChargeRetourTracking(page, decodees); });
    if (images.DirecteNouvelle)
        garde([&] { ChargeDirecteTracking(page, decodees); });
}

bool DessinFenetre::CirculationOuverte() { return FicheDeClasse(ClasseFiche::TFormCirculation).Ouverte; }

void DessinFenetre::SansAffichage()
{
    garde([] {
        // Does nothing while the camera page is closed.
        if (TFormCamera* page = pageCamera())
            page->LabelStatVitesse->clear();
    });
}

void DessinFenetre::SansReponse() { garde(AfficheApercuSansReponse); }
void DessinFenetre::Efface() { garde(EffaceApercu); }
void DessinFenetre::SansImage() { garde(AfficheApercuSansImage); }

void DessinFenetre::AnnonceSansImage(const std::string& libelle)
{
    AfficheMessage(MessageSansImage() + " : " + libelle, "Apercu", 0, false);
}

void DessinFenetre::AnnonceRetour(const std::string& libelle)
{
    AfficheMessage(MessageRepondDeNouveau() + " : " + libelle, "Apercu", 0, false);
}

void DessinFenetre::Dessine(ImagesApercu& images)
{
    // Holds a reference to images, so it is kept local to this call.
    ImagesDecodees decodees(images);
    // Done ahead of the drawing steps, so the page knows the size even if the picture later fails
    // to load.
    if (QWidget* plaques = PageOuverte(ClasseFiche::TFormPlaques); plaques && images.DirecteNouvelle)
        NoteTaillePlaques(*plaques, images);
    if (images.DirecteNouvelle)
        garde([&] {
            if (TFormCamera* page = pageCamera())
                dessineCamera(*page, images, pauses_);
        });
    // Called without a guard here because dessineMouvement guards each of its own steps.
    if (QWidget* page = PageOuverte(ClasseFiche::TFormSensor))
        dessineMouvement(*page, images, decodees);
    // Looked up once and used by the three circulation steps below.
    QWidget* circulation = PageOuverte(ClasseFiche::TFormCirculation);
    if (circulation && images.RetourNouvelle)
        garde([&] { ChargeRetourCirculation(*circulation, decodees); });
    if (circulation && images.DirecteNouvelle)
        garde([&] { DessineDirecteCirculation(*circulation, decodees); });
    if (QWidget* page = PageOuverte(ClasseFiche::TFormPlaques); page && images.DirecteNouvelle)
        garde([&] { ChargeDirectePlaques(*page, decodees); });
    // Not tied to one flag, since the page's radio buttons decide which picture matters;
    // DessineObjets makes that test itself.
    if (QWidget* page = PageOuverte(ClasseFiche::TFormObjet))
        garde([&] { DessineObjets(*page, images, decodees); });
    if (QWidget* page = PageOuverte(ClasseFiche::TFormTracking))
        dessineTracking(*page, images, decodees);
    // Runs on each paint with the page open, even without a new picture, because the time passed
    // in governs how long counted boxes are held. It follows the live step, which would otherwise
    // paint over the blobs.
    if (circulation)
        garde([&] {
            DessineResultatsCirculation(*circulation, images, zr8::clock().nowMs(), Etat().TotalPassagesApercu, bip_);
        });
}
