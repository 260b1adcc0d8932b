#include "viewer/recordings/canal/remise_image_magneto.h"

#include <QCoreApplication>
#include <array>
#include <atomic>
#include <mutex>

#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"

namespace {

struct Boite {
    std::mutex verrou;
    ImageVoie image;
    bool appelEnAttente = false;
};

std::array<Boite, NombreEmplacements> boites;
std::atomic<int> peintures{0};

// Main thread: the newest picture of the slot onto its control.
void PeintRemiseImageMagneto(int emplacement)
{
    ImageVoie image;
    {
        Boite& boite = boites[static_cast<std::size_t>(emplacement)];
        std::lock_guard garde(boite.verrou);
        image = std::move(boite.image);
        boite.image = {};
        boite.appelEnAttente = false;
    }
    AfficheurVoies* afficheur = AfficheurInstalle();
    if (!image.Valide() || FenetrePrete.load() == 0 || afficheur == nullptr)
        return;
    afficheur->PeintImage(emplacement, image);
    ++peintures;
}

} // namespace

void RemetImageEmplacement(int emplacement, ImageVoie image)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || emplacement < 0 || emplacement >= NombreEmplacements || !image.Valide())
        return;
    Boite& boite = boites[static_cast<std::size_t>(emplacement)];
    {
        std::lock_guard garde(boite.verrou);
        boite.image = std::move(image);
        if (boite.appelEnAttente)
            return;
        boite.appelEnAttente = true;
    }
    QMetaObject::invokeMethod(application, [emplacement] { PeintRemiseImageMagneto(emplacement); }, Qt::QueuedConnection);
}

int PeinturesRemises() { return peintures.load(); }
