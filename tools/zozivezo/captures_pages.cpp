#include "tools/zozivezo/captures_pages.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <fstream>

#include "platform/cp1252.h"
#include "zozivezo/pages/d_param_tourelle.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_plans.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/grille_jour.h"
#include "zozivezo/pages/selections.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/sons/form_msg_audio.h"

namespace {

template <class F> F* montre(F* forme)
{
    forme->show();
    return forme;
}

void choisit(ListeLignes& liste, int ligne)
{
    if (ligne < liste.count())
        liste.item(ligne)->setSelected(true);
    liste.setCurrentRow(ligne, QItemSelectionModel::Select);
}

void souris(QWidget& cible, QEvent::Type type, int x, Qt::MouseButtons boutons)
{
    const QPointF point(x, cible.height() / 2);
    QMouseEvent evenement(type, point, cible.mapToGlobal(point), Qt::LeftButton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(&cible, &evenement);
}

// A drag from quarter q0 to quarter q1 of a day grid.
void glisse(GrilleJour& grille, int q0, int q1)
{
    const int pas = grille.DefaultColWidth() + 1;
    const int bord = GrilleJour::Bord + grille.DefaultColWidth() / 2;
    souris(grille, QEvent::MouseButtonPress, bord + q0 * pas, Qt::LeftButton);
    souris(grille, QEvent::MouseMove, bord + q1 * pas, Qt::LeftButton);
    souris(grille, QEvent::MouseButtonRelease, bord + q1 * pas, Qt::NoButton);
}

} // namespace

QWidget* VueListeCameras(QWidget& fenetre)
{
    auto* f = new TFormListeCams(&fenetre);
    f->AfficheVoies = 1;
    f->AfficheCameras = 1;
    montre(f);
    choisit(*f->ListBoxVoies, 2);
    return f;
}

QWidget* VueListe(QWidget& fenetre)
{
    auto* f = new TFormListe(&fenetre);
    f->EffaceElements();
    int id = 0;
    for (const char* texte : {"Gardien", "Astreinte technique", "Direction", "Maintenance", "Accueil", "Sécurité"})
        f->AjouteElement(LigneListe(zr8::ansi(texte), ++id, 0));
    f->SelectionMultiple = 1;
    montre(f);
    choisit(*f->ListBoxElts, 1);
    choisit(*f->ListBoxElts, 3);
    return f;
}

QWidget* VueListePlans(QWidget& fenetre)
{
    auto* f = montre(new TFormListePlans(&fenetre));
    choisit(*f->ListBoxPlans, 0);
    return f;
}

QWidget* VueGrilleHebdo(QWidget&)
{
    auto* page = new QWidget;
    page->resize(1200, 250);
    auto* grille = new GrilleHebdo(page, OptionsGrilleHebdo::SortiesEtAlarmes(), page);
    grille->setGeometry(8, 8, 1184, 234);
    // Monday to Friday 07H00 to 19H00, Saturday 08H00 to 12H00, Sunday off.
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 28, 75, true, 1);
    AppliqueSelection(planning, 5, 48, 95, false, 0);
    AppliqueSelection(planning, 6, 0, 95, false, 0);
    grille->ChargePlanning(planning.data());
    page->show();
    glisse(*grille->Grille[2], 48, 55);
    return page;
}

QWidget* VueTourelle(QWidget& fenetre)
{
    static ParametresTourelleCamera bloc{"192.168.1.90", 80, "admin", "tourelle", 0};
    return montre(new TDParamTourelle(&fenetre, bloc));
}

QWidget* VueListeFichiers(QWidget& fenetre)
{
    const std::filesystem::path sons = Etat().Dossiers.RepMessages;
    std::error_code ec;
    std::filesystem::create_directories(sons, ec);
    for (const char* nom : {"alarme.wav", "intrusion.wav"})
        std::ofstream(sons / nom) << "RIFF";
    auto* f = new TFormListeFic(&fenetre);
    f->MontreBoutonAjout(true);
    f->Repertoire = sons;
    f->Masques = "*.wav";
    f->RemplitListe();
    montre(f);
    choisit(*f->ListBoxFic, 0);
    return f;
}

QWidget* VueMessageAudio(QWidget& fenetre)
{
    auto* f = new TFormMsgAudio(&fenetre);
    f->EditNomFichier->setText("accueil visiteurs");
    return montre(f);
}

QWidget* VueLibellesES(QWidget& fenetre)
{
    Etat().LibellePeripheriqueES = "PERIPH 1";
    auto* f = new TD_LibellesES(&fenetre);
    const char* noms[][2] = {{"Porte principale", "Sirène"}, {"Issue de secours", "Flash"}, {"Radar parking", "Gâche"}};
    for (int n = 1; n <= 3; ++n) {
        f->FixeCellule(1, n, QString::fromUtf8(noms[n - 1][0]));
        f->FixeCellule(2, n, QString::fromUtf8(noms[n - 1][1]));
    }
    return montre(f);
}
