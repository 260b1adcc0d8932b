/*
 * Builds the motion display radio buttons and turns a click into a request flag in the selected
 * pane's record. CreeBoutonsDetection ties each button to its handler, and the handlers go through
 * DemandeVoieChoisie, which checks the selection and runs the change under the pane's lock.
 */
#include "viewer/shell/voies/boutons_detection.h"

#include <QLayout>
#include <QRadioButton>

#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"

namespace {

template <class Demande> void DemandeVoieChoisie(Demande demande)
{
    const int32_t voie = PositionMagneto().VoieSelectionnee;
    if (voie < 0 || voie >= NombreVoiesMosaique.load() || voie >= NombreVoies - 1)
        return;
    SousVerrouVoie(voie, demande);
}

QRadioButton* BoutonBoutonsDetection(QWidget* panneau, const char* nom, const char* texte, void (*clic)())
{
    auto* bouton = panneau->findChild<QRadioButton*>(nom);
    if (!bouton) {
        bouton = new QRadioButton(QString::fromUtf8(texte), panneau);
        bouton->setObjectName(nom);
        if (panneau->layout())
            panneau->layout()->addWidget(bouton);
    }
    // setChecked does not emit clicked, so checking "Normale" by default sends no request. Each
    // call connects again: call once per panel.
    QObject::connect(bouton, &QRadioButton::clicked, bouton, [clic] { clic(); });
    return bouton;
}

} // namespace

BoutonsDetection CreeBoutonsDetection(QWidget* panneau)
{
    BoutonsDetection b{BoutonBoutonsDetection(panneau, "FlagVisuNormale", "Normale", FlagVisuNormaleClick),
                       BoutonBoutonsDetection(panneau, "FlagVisuMasquer", "Masquer les mvt", FlagVisuMasquerClick),
                       BoutonBoutonsDetection(panneau, "FlagVisuMontrer", "Montrer les mvt", FlagVisuMontrerClick)};
    if (!b.FlagVisuMasquer->isChecked() && !b.FlagVisuMontrer->isChecked())
        b.FlagVisuNormale->setChecked(true);
    return b;
}

void FlagVisuNormaleClick()
{
    // AfficheurGroupes::MontreMarques shows the marks when this flag is set or the "Montrer"
    // button is checked, so unchecking that button is not enough to remove them.
    EtatAnalyse().MarquesMouvement = 0;
    DemandeVoieChoisie([](FicheVoie& v) { v.DemandeVisuNormal = 1; });
}

void FlagVisuMasquerClick()
{
    EtatAnalyse().MarquesMouvement = 0;
    DemandeVoieChoisie([](FicheVoie& v) { v.DemandeVisuMasquer = 1; });
}

void FlagVisuMontrerClick()
{
    DemandeVoieChoisie([](FicheVoie& v) { v.DemandeVisuMontrer = 1; });
}
