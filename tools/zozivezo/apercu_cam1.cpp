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

ApercuCam1::ApercuCam1(const char* capture, const ArgumentsServeur& arguments)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    const int index = ChercheCamera(IdCam1);
    if (!ffmpeg || index < 0) {
        std::fprintf(stderr, "%s needs ffmpeg and the demo's CAM1\n", capture);
        return;
    }
    ParametresCamera& cam1 = Tables().ParametresCameras[size_t(index)];
    const uint16_t port = zr8::test::PortLibre();
    cam1.FixePortHttp(port);
    ParametresAcquisition vide{};
    TH_RecupVideo modele(true, &vide, 0);
    if (ChargeModeleCamera(&modele, cam1.IndexModele()) != 0)
        return;
    serveur_ = std::make_unique<zr8::ChildProgram>(*ffmpeg, arguments(port, modele.CheminCgiMjpeg.str()));
    if (!zr8::test::AttendEcoute(port))
        return;
    Etat().Reglages.PingAvantConnexion = 0;
    pipeline_ = std::make_unique<PipelineApercu>(Tables().ParametresCameras[0]);
    zr8::installeExecutionFilPrincipalQt();
    InstalleDessinApercu(&dessin_);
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
