#include "tools/zozivezo/capture_plans.h"

#include <QCoreApplication>
#include <QPainter>
#include <chrono>
#include <thread>

#include "platform/process.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_reglage.h"
#include "tools/zozivezo/programme_captures.h"

namespace {

using P = ParametresPlan;

// ffmpeg's test pattern as the plan picture "plan_demo.bmp" of the plans folder.
bool imageFfmpeg()
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    if (!ffmpeg)
        return false;
    std::error_code e;
    std::filesystem::create_directories(Etat().Dossiers.RepPlans, e);
    const auto fichier = Etat().Dossiers.RepPlans / "plan_demo.bmp";
    zr8::ChildProgram p(*ffmpeg, {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x480:rate=1",
                                  "-frames:v", "1", fichier.string()});
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (p.started() && p.running() && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::filesystem::exists(fichier);
}

void icone(zr8::ListeEnregistrement v, std::size_t i, int x, int y, int32_t id, int32_t numero)
{
    v.fixeEntier(i, P::IconeX, x);
    v.fixeEntier(i, P::IconeY, y);
    v.fixeEntier(i, P::IconeId, id);
    v.fixeEntier(i, P::IconeNumero, numero);
}

int32_t premiereCameraPtz()
{
    const auto& t = Tables();
    for (int32_t i = 0; i < t.NbCameras; ++i)
        if (t.ParametresCameras[std::size_t(i)].Pilotable())
            return t.ParametresCameras[std::size_t(i)].Id();
    return t.ParametresCameras[0].Id();
}

} // namespace

QWidget* VuePlan(TFormReglage& fenetre)
{
    auto& t = Tables();
    if (t.NbPlans < 1 || t.NbCameras < 2 || t.NbPeripheriques < 1 || !imageFfmpeg())
        return nullptr;
    P& plan = t.ParametresPlans[0];
    plan.FixeImagePlan("plan_demo.bmp");
    icone(plan.IconesCameras(), 0, 10, 15, t.ParametresCameras[0].Id(), 1);
    icone(plan.IconesCameras(), 1, 70, 20, premiereCameraPtz(), 1);
    plan.IconesCameras().fixeCompte(2);
    icone(plan.IconesCommandes(), 0, 40, 60, t.ParametresPeripheriques[0].Id(), 1);
    plan.IconesCommandes().fixeEntier(0, P::CommandeDureeImpulsion, 2);
    plan.IconesCommandes().fixeCompte(1);
    icone(plan.IconesEtats(), 0, 55, 60, t.ParametresPeripheriques[0].Id(), 2);
    plan.IconesEtats().fixeCompte(1);
    icone(plan.Boutons(), 0, 85, 80, plan.Id(), 0);
    plan.Boutons().fixeOctet(0, P::BoutonGenre, 1);
    icone(plan.Boutons(), 1, 20, 80, premiereCameraPtz(), 0);
    plan.Boutons().fixeOctet(1, P::BoutonGenre, 2);
    plan.Boutons().fixeOctet(1, P::BoutonPreset, 1);
    plan.Boutons().fixeCompte(2);
    fenetre.resize(TailleFenetreCaptures);
    fenetre.RafraichitArbre("PLAN", plan.Id(), "SETUP");
    return &fenetre;
}

QWidget* VueBoutonPlan(TFormReglage&)
{
    Etat().ChoixBoutonPlan = {premiereCameraPtz(), 2, 1, {}};
    auto* d = new TFormDlgBouton(nullptr);
    d->show();
    return d;
}

QWidget* VueCameraPlan(TFormReglage&)
{
    Etat().ChoixCameraPlan = {Tables().ParametresCameras[0].Id(), {}};
    auto* d = new TFormDlgCams(nullptr);
    d->show();
    return d;
}
