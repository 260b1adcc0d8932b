/*
 * Lets a decode thread drive the panel and picture control of its pane without owning either. Each
 * call looks up the pane's current display slot again, so a pane moved in the mosaic is followed
 * without being told. Pictures and zoom go straight to the panel in the calling thread, visibility
 * is queued without waiting, and the switches and sizing go through SurFilPrincipal, which waits
 * within a limit.
 */
#include "viewer/shell/voies/sortie_panneau_voie.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "viewer/panes/panneau/bascule_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/voies/surfaces_lecteur.h"

namespace {

// A call handed to the main thread: run once unless the caller gave up on it first.
struct AppelPrincipal {
    std::mutex verrou;
    std::condition_variable fini;
    // Set by the waiting thread and read by the main thread before it runs the call; both flags
    // are touched under verrou.
    bool abandonne = false;
    bool fait = false;
};

} // namespace

int SortiePanneauVoie::Emplacement() const
{
    int32_t emplacement = -1;
    {
        GardeSectionUnitaire garde(voie_);
        emplacement = TableVoies[voie_].EmplacementAffichage;
    }
    // The record counts slots from 0 and the controls from 1: 15 gives 16, while -1 or 16 gives 0.
    return emplacement >= 0 && emplacement < 16 ? emplacement + 1 : 0;
}

TQJDirectX2* SortiePanneauVoie::PanneauCourant() const
{
    return surfaces_.Panneau(Emplacement());
}

bool SortiePanneauVoie::SurPanneau()
{
    return surfaces_.Tag(Emplacement()) != 0;
}

void SortiePanneauVoie::Montre(bool panneau)
{
    const int s = Emplacement();
    TQJDirectX2* video = surfaces_.Panneau(s);
    TImageVoie* image = surfaces_.Image(s);
    if (!video || !image)
        return;
    QMetaObject::invokeMethod(
        video,
        [video, image, panneau] {
            if (!panneau)
                video->Clear();
            video->setVisible(panneau);
            image->setVisible(!panneau);
        },
        Qt::QueuedConnection);
}

void SortiePanneauVoie::Pousse(const uint8_t* image, int32_t taille, uint64_t source)
{
    if (TQJDirectX2* panneau = PanneauCourant())
        panneau->SetPointeur(image, &taille, source);
}

void SortiePanneauVoie::Zoom(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    if (TQJDirectX2* panneau = PanneauCourant())
        panneau->SetZoom(gauche, haut, largeur, hauteur);
}

void SortiePanneauVoie::BasculePanneau(int32_t codec)
{
    SurFilPrincipal([voie = voie_, codec] { BasculeAffichageDirectX(voie, true, codec); });
}

void SortiePanneauVoie::RetourImage(int32_t codec)
{
    SurFilPrincipal([voie = voie_, codec] { BasculeAffichageDirectX(voie, false, codec); });
}

void SortiePanneauVoie::Dimensionne()
{
    SurFilPrincipal([this] { surfaces_.AjusteTaille(voie_); });
}

// On the main thread the call runs directly, since waiting there for its own event queue would
// last until the limit.
void SortiePanneauVoie::SurFilPrincipal(std::function<void()> appel)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        appel();
        return;
    }
    // Shared by both sides, because the waiter may leave before the queued call is reached.
    auto etat = std::make_shared<AppelPrincipal>();
    QMetaObject::invokeMethod(
        application,
        [etat, appel = std::move(appel)] {
            {
                std::lock_guard garde(etat->verrou);
                if (etat->abandonne)
                    return;
            }
            // Run without the lock, so the waiter can still wake, see FinApplication and leave.
            appel();
            std::lock_guard garde(etat->verrou);
            etat->fait = true;
            etat->fini.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock garde(etat->verrou);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(AttenteMs);
    // Nothing here signals fini when the viewer ends, hence the 10 ms slices that read
    // FinApplication again.
    while (!etat->fait && !FinApplication.load() && std::chrono::steady_clock::now() < limite)
        etat->fini.wait_for(garde, std::chrono::milliseconds(10));
    etat->abandonne = !etat->fait;
}
