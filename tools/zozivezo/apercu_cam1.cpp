/*
 * Runs the settings program's preview on demo cameras started as child processes. The constructor
 * serves CAM1, then the other cameras asked for, and creates the pipeline only once CAM1's port
 * listens; Pret() reads that pipeline pointer as the sign of success. Arrete() undoes the pipeline
 * and its process-wide hooks, and the destructor calls it before ending the cameras.
 */
#include "tools/zozivezo/apercu_cam1.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "platform/parent_lifetime.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/http/serveur_local.h"
#include "zozivezo/entree.h"
#include "zozivezo/window/camera_apercu.h"

ApercuCam1::ApercuCam1(const char* capture, const std::vector<int32_t>& autres)
{
    const auto camera = zr8::findProgram("zr8_camera_mjpeg");
    if (!camera || !zr8::findProgram("ffmpeg") || ChercheCamera(IdCam1) < 0) {
        std::fprintf(stderr, "%s needs zr8_camera_mjpeg, ffmpeg and the demo's CAM1\n", capture);
        return;
    }
    if (!sert(IdCam1, *camera))
        return;
    // Only CAM1 is required: another camera that cannot be served is reported and the preview
    // still starts.
    for (int32_t id : autres)
        if (!sert(id, *camera))
            std::fprintf(stderr, "%s: camera %d has no picture\n", capture, id);
    Etat().Reglages.PingAvantConnexion = 0;
    pipeline_ = std::make_unique<PipelineApercu>(Tables().ParametresCameras[0]);
    zr8::installeExecutionFilPrincipalQt();
    InstalleDessinApercu(&dessin_);
}

bool ApercuCam1::sert(int32_t id, const std::filesystem::path& programme)
{
    const int index = ChercheCamera(id);
    if (index < 0)
        return false;
    // The demo camera serves every camera of its address and port, as in the demo: one camera a
    // place.
    const ParametresCamera& camera = Tables().ParametresCameras[size_t(index)];
    const std::string adresse = camera.Adresse();
    const std::string port = std::to_string(camera.PortHttp());
    // Two cameras set to the same address and port share one child: the second finds the entry and
    // starts nothing, where a second process could not bind the port.
    if (std::find(servis_.begin(), servis_.end(), adresse + ":" + port) != servis_.end())
        return true;
    servis_.push_back(adresse + ":" + port);
    serveurs_.push_back(std::make_unique<zr8::ChildProgram>(
        programme, std::vector<std::string>{"--clock", adresse, port}, std::filesystem::path{},
        std::vector<std::string>{zr8::parentLifetimeEntry(::getpid())}));
    return zr8::test::AttendEcoute(uint16_t(camera.PortHttp()));
}

ApercuCam1::~ApercuCam1()
{
    // The pipeline goes first, while its camera still answers; after an earlier Arrete() this call
    // does nothing.
    Arrete();
    for (auto& serveur : serveurs_)
        serveur->terminate();
}

void ApercuCam1::Arrete()
{
    if (!pipeline_)
        return;
    ApercuProgramme().DeconnecteCamera(IdCam1);
    // The threads are stopped before the drawing and the main-thread runner are removed, since
    // they may use both until they end. The pipeline is released last because it supplies the
    // thread list.
    ArreteThreads(pipeline_->Threads(), 3000);
    InstalleDessinApercu(nullptr);
    zr8::setMainThreadRunner({}, {});
    // Lowered again so that a later preview in this process does not start with the end flag set.
    Etat().FlagFinApplication = 0;
    pipeline_.reset();
}
