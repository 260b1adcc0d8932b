#include "tools/viewer/voies_en_direct.h"

#include <QApplication>
#include <QElapsedTimer>

#include "services/recorder/configuration_demo.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "platform/stop_threads.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/shell/arbre/arbre_lecteur.h"

DirectDemo* DirectDemoCourant = nullptr;

namespace {

constexpr int AttenteImagesMs = 60000, ArretThreadsMs = 5000;

// The first `voies` panes show CAM1... and every pane with a camera shows its pictures.
bool VoiesFilment(int voies)
{
    // VoiesAvecImages skips panes without a camera, so it would accept an empty mosaic; checking
    // the names first rules that out. Pane 0 must hold CAM1, pane 1 CAM2.
    for (int voie = 0; voie < voies; ++voie) {
        bool camera = false;
        SousVerrouVoie(voie, [&](FicheVoie& v) { camera = v.NomCamera == "CAM" + std::to_string(voie + 1); });
        if (!camera)
            return false;
    }
    return VoiesAvecImages();
}

} // namespace

DirectDemo::DirectDemo(const std::filesystem::path& journal) : enregistreur_("127.0.0.1", 0, journal)
{
    for (int voie = 0; voie < NombreVoiesEcran; ++voie) {
        affichages_[std::size_t(voie)] = std::make_unique<Th_VisuAff>(false, voie);
        // The published pointer does not own the thread: affichages_ does, so the destructor has
        // to withdraw it.
        PublieAffichageVoie(voie, affichages_[std::size_t(voie)].get());
    }
}

DirectDemo::~DirectDemo()
{
    std::vector<zr8::WorkerThread*> threads;
    for (auto& t : affichages_)
        threads.push_back(t.get());
    ThreadVisu::ReveilleTous();
    zr8::stopThreads(threads, ArretThreadsMs);
    for (int voie = 0; voie < NombreVoiesEcran; ++voie)
        PublieAffichageVoie(voie, nullptr);
}

bool DirectDemo::Cameras() const
{
    // Tested before anything is written, so a failed start leaves the viewer's settings and tables
    // untouched.
    if (!enregistreur_.pret())
        return false;
    EcritConfigurationDemo(Visu().Dossiers.DossierBase, {});
    // The demo has no users: the viewer runs in open access and sees every camera.
    Droits().AccesLibre = 1;
    InitBdd();
    RemplitArbreLecteur();
    // The demo's recorder is the stand-in of this run, on a port of its own.
    Visu().PortServeur = enregistreur_.port();
    Lecteur().AdresseServeur = "127.0.0.1";
    // Done after InitBdd, so that this port replaces whatever the loading put in the table.
    for (int camera = 0; camera < NombreCameras; ++camera)
        TableCameras[static_cast<std::size_t>(camera)].PortEnregistreur = enregistreur_.port();
    FenetrePrete = 1;
    Lecteur().ModeLive = 1;
    return true;
}

bool DirectDemo::Voies(int code, int voies) const
{
    if (!Cameras())
        return false;
    ChoisitMosaique(code, 0, 0);
    // Lets the events queued by the mosaic change run before cameras are assigned to its panes.
    QApplication::processEvents();
    for (int voie = 0; voie < voies; ++voie)
        AffecteCameraVoie(voie, voie);
    return Attend([voies] { return VoiesFilment(voies); });
}

bool DirectDemo::Attend(const std::function<bool()>& condition)
{
    QElapsedTimer attente;
    attente.start();
    // The condition comes first, so one that already holds returns without running any event. It
    // is evaluated again after the loop, which counts a success in the last slice; it must
    // therefore bear being called repeatedly.
    while (!condition() && attente.elapsed() < AttenteImagesMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

bool VoiesEnDirect(int code, int voies)
{
    return DirectDemoCourant && DirectDemoCourant->Voies(code, voies);
}

bool CamerasEnDirect()
{
    return DirectDemoCourant && DirectDemoCourant->Cameras();
}

bool ImagesEnDirect()
{
    return DirectDemoCourant && DirectDemo::Attend(VoiesAvecImages);
}
