/*
 * Does the periodic work on the shown plan and the live panes. A tick first runs the day's clock,
 * then hands queued input states to the plan's indicators, ends the output pulses whose time is
 * over and marks panes that have no camera image. The plan steps work on the TablePlans entry
 * chosen by PlanAffiche and share its pulse fields with the command buttons, whose click starts
 * the pulse that a later tick ends. Pane state is copied out under the pane's lock and judged
 * after the lock is released.
 */
#include "viewer/shell/voies/horloge_voies.h"

#include <QPainter>
#include <ctime>

#include "viewer/live/commande_sortie.h"
#include "viewer/shell/voies/controles_plan.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/shell/timer_horloge.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/lecteur_principale.h"

namespace {

constexpr int VoiesEcranHorlogeVoies = 16;

// Null when no plan is shown. The index must lie below both the table size and the number of
// plans, so callers can use the result without a range check of their own.
FichePlan* PlanMontreHorlogeVoies()
{
    if (PlanAffiche < 0 || PlanAffiche >= MaxPlans || PlanAffiche >= NombrePlans)
        return nullptr;
    return &TablePlans[static_cast<std::size_t>(PlanAffiche)];
}

// "DEFAUT CAMERA" in red over white at (10, 10) of the pane's picture.
void EcritDefaut(TImageVoie& image)
{
    // A pane without a picture gets a black one of at least 160 x 120, so the text has room on a
    // small control: 100 x 300 becomes 160 x 300.
    QImage picture = image.Picture().isNull() ? QImage(image.size().expandedTo(QSize(160, 120)), QImage::Format_RGB32)
                                               : image.Picture().convertToFormat(QImage::Format_RGB32);
    if (image.Picture().isNull())
        picture.fill(Qt::black);
    QPainter peintre(&picture);
    // In Qt's default transparent mode the white background would be ignored and the red text
    // would lie directly on the picture.
    peintre.setBackgroundMode(Qt::OpaqueMode);
    peintre.setBackground(Qt::white);
    peintre.setPen(Qt::red);
    peintre.drawText(QRect(10, 10, picture.width(), picture.height()), Qt::AlignLeft | Qt::AlignTop, "DEFAUT CAMERA");
    peintre.end();
    image.SetPicture(picture);
}

} // namespace

HorlogeVoies::HorlogeVoies(TLecteurPrincipale& form, HorlogeLecteur& journee, ControlesPlan& controles,
                           OptionsHorlogeVoies options)
    : QObject(&form), Options(std::move(options)), form_(form), journee_(journee), controles_(controles)
{
    connect(form_.TimerHorloge, &QTimer::timeout, this, [this] { TimerHorlogeTimer(); });
}

void HorlogeVoies::TimerHorlogeTimer()
{
    form_.TimerHorloge->stop();
    journee_.Tick();
    if (!Options.ComparaisonOuverte || !Options.ComparaisonOuverte()) {
        EtatsIndicateurs();
        FinImpulsions();
        ImagesDefaut();
    }
    // A full interval counts from here, so a slow tick delays the next one instead of overlapping
    // it.
    form_.TimerHorloge->start();
}

void HorlogeVoies::EtatsIndicateurs()
{
    FichePlan* plan = PlanMontreHorlogeVoies();
    if (!plan)
        return;
    auto& file = EntreesSortiesVisu().EtatsEntreesSorties;
    bool change = false;
    for (int k = 0; k < PlanVoie().NombreIndicateursAffiches && k < MaxIconesPlan; ++k) {
        // Skipped before ConsommeEtat is called, so no queued state is used up for an indicator
        // that has no picture.
        if (!controles_.ImagesIndicateurs[k])
            continue;
        const IndicateurPlan& e = plan->Indicateurs[k];
        // An empty result means nothing new for this input, while a result holding 0 is a real
        // state and switches the indicator off.
        if (const auto etat = ConsommeEtat(file, e.IdPeripherique, e.NumeroEntree)) {
            controles_.EtatIndicateur(k, *etat != 0);
            change = true;
        }
    }
    if (change)
        form_.Placement->RepositionneBoutonsPlan();
}

void HorlogeVoies::FinImpulsions()
{
    FichePlan* plan = PlanMontreHorlogeVoies();
    if (!plan)
        return;
    const int64_t maintenant = Options.Maintenant ? Options.Maintenant() : static_cast<int64_t>(std::time(nullptr));
    bool change = false;
    // The bound is the plan's own number of commands, not the number displayed, so a pulse is
    // ended whether or not its button is shown.
    for (int k = 0; k < plan->NombreCommandes && k < MaxIconesPlan; ++k) {
        CommandePlan& c = plan->Commandes[k];
        if (!ImpulsionTerminee(c.ImpulsionEnCours, c.DebutImpulsion, c.DureeImpulsion, maintenant))
            continue;
        controles_.EtatCommande(k, false);
        // The click sent the pulse length as the value; the 0 here switches the output off.
        CommandeSortie(c.NomReseau, c.NumeroSortie, 0, c.TypePeripherique, c.CleCameraPeripherique);
        // Marks the pulse as over; the next click on the command sets it again.
        c.ImpulsionEnCours = 0;
        change = true;
    }
    if (change)
        form_.Placement->RepositionneBoutonsPlan();
}

void HorlogeVoies::ImagesDefaut()
{
    if (!Lecteur().ModeLive)
        return;
    const int nombre = std::min(NombreVoiesMosaique.load(), VoiesEcranHorlogeVoies);
    for (int j = 0; j < nombre; ++j)
        ImageDefaut(j);
}

void HorlogeVoies::ImageDefaut(int voie)
{
    bool enDefaut = false, enPanne = false;
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        enDefaut = v.CameraEnDefaut != 0;
        // A pane counts as failed when it is active, has a camera and either reports a fault or
        // has lost its stream. A lost stream alone gives enPanne true and enDefaut false, which
        // selects the picture below.
        enPanne = (v.CameraEnDefaut || v.FluxInterrompu) && v.VoieActive && v.NumeroCamera >= 0;
    });
    auto* image = form_.ZoneVoies->findChild<TImageVoie*>(QString("Image%1").arg(voie + 1));
    if (!enPanne || !image)
        return;
    AfficheLogoVoie(voie);
    const std::filesystem::path fichier =
        Visu().Dossiers.DossierBase / "Skins" / ImageDefautVoie(enDefaut, CameraDejaAffichee(voie));
    // With an error code, a missing or unreadable folder gives false instead of an exception
    // inside the timer tick.
    std::error_code erreur;
    const bool existe = std::filesystem::is_regular_file(fichier, erreur);
    SurfacesVoies* surfaces = Surfaces();
    // The text is the fallback for a missing file, missing surfaces or a failed load, so the fault
    // stays visible without the skin pictures.
    SousVerrouVoie(voie, [&](FicheVoie&) {
        if (!existe || !surfaces || !surfaces->ChargeImage(voie + 1, fichier))
            EcritDefaut(*image);
    });
}
