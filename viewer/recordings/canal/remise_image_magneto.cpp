#include "viewer/recordings/canal/remise_image_magneto.h"

#include <QCoreApplication>
#include <array>
#include <atomic>
#include <mutex>

#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/source_voie.h"

namespace {

struct Boite {
    std::mutex verrou;
    int voie = -1; // the pane record of the picture
    ImageVoie image;
    bool appelEnAttente = false;
};

std::array<Boite, NombreEmplacements> boites;
std::atomic<int> peintures{0};

// Main thread: the newest picture of the slot onto its control.
void PeintRemiseImageMagneto(int emplacement)
{
    ImageVoie image;
    int voie = -1;
    {
        Boite& boite = boites[static_cast<std::size_t>(emplacement)];
        std::lock_guard garde(boite.verrou);
        voie = boite.voie;
        image = std::move(boite.image);
        boite.image = {};
        boite.appelEnAttente = false;
    }
    AfficheurVoies* afficheur = AfficheurInstalle();
    if (!image.Valide() || FenetrePrete.load() == 0 || afficheur == nullptr)
        return;
    // A picture of the camera the pane showed before its change is never painted over the new one.
    if (!ImageDeLaVoie(voie, emplacement, image.Origine.Source))
        return;
    afficheur->PeintImage(emplacement, image);
    ++peintures;
}

} // namespace

void RemetImageEmplacement(int voie, int emplacement, ImageVoie image)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || emplacement < 0 || emplacement >= NombreEmplacements || !image.Valide())
        return;
    Boite& boite = boites[static_cast<std::size_t>(emplacement)];
    {
        std::lock_guard garde(boite.verrou);
        boite.voie = voie;
        boite.image = std::move(image);
        if (boite.appelEnAttente)
            return;
        boite.appelEnAttente = true;
    }
    QMetaObject::invokeMethod(application, [emplacement] { PeintRemiseImageMagneto(emplacement); }, Qt::QueuedConnection);
}

int PeinturesRemises() { return peintures.load(); }
