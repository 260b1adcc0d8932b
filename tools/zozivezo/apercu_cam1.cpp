#include "tools/zozivezo/apercu_cam1.h"

#include <cstdio>

#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/http/serveur_local.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/entree.h"
#include "zozivezo/window/camera_apercu.h"

ApercuCam1::ApercuCam1(const char* capture, const ArgumentsServeur& arguments, const std::vector<int32_t>& autres)
{
    if (!zr8::findProgram("ffmpeg") || ChercheCamera(IdCam1) < 0) {
        std::fprintf(stderr, "%s needs ffmpeg and the demo's CAM1\n", capture);
        return;
    }
    if (!sert(IdCam1, arguments))
        return;
    for (int32_t id : autres)
        if (!sert(id, arguments))
            std::fprintf(stderr, "%s: camera %d has no picture\n", capture, id);
    Etat().Reglages.PingAvantConnexion = 0;
    pipeline_ = std::make_unique<PipelineApercu>(Tables().ParametresCameras[0]);
    zr8::installeExecutionFilPrincipalQt();
    InstalleDessinApercu(&dessin_);
}

bool ApercuCam1::sert(int32_t id, const ArgumentsServeur& arguments)
{
    const int index = ChercheCamera(id);
    if (index < 0)
        return false;
    ParametresCamera& camera = Tables().ParametresCameras[size_t(index)];
    const uint16_t port = zr8::test::PortLibre();
    camera.FixeAdresse("127.0.0.1"); // where ffmpeg serves
    camera.FixePortHttp(port);
    ParametresAcquisition vide{};
    TH_RecupVideo modele(true, &vide, 0);
    if (ChargeModeleCamera(&modele, camera.IndexModele()) != 0)
        return false;
    serveurs_.push_back(std::make_unique<zr8::ChildProgram>(*zr8::findProgram("ffmpeg"), arguments(port, modele.CheminCgiMjpeg.str())));
    return zr8::test::AttendEcoute(port);
}

void ApercuCam1::Arrete()
{
    if (!pipeline_)
        return;
    ApercuProgramme().DeconnecteCamera(IdCam1);
    ArreteThreads(pipeline_->Threads(), 3000);
    InstalleDessinApercu(nullptr);
    zr8::setMainThreadRunner({}, {});
    Etat().FlagFinApplication = 0;
    pipeline_.reset();
}
