/*
 * Carries out the playback tools of the main window: bookmarks, the comparison dialog and the jump
 * from a live pane to its recordings. A jump to a bookmark and the end of a comparison follow one
 * path: playback is stopped, the day is set, the loaded day is dropped and the day is shown again.
 * The picker and the playback position hold the date separately, so each tool that changes the day
 * has to bring them into line. LieOutilsLecture ties it all to the window and must run once the
 * window's parts exist.
 */
#include "viewer/shell/lecture/outils_lecture.h"

#include <chrono>
#include <ctime>

#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/comparaison/d_comparer.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "viewer/export/valeurs_film.h"
#include "viewer/shell/lecture/photo_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/regles_outils_lecture.h"
#include "viewer/shell/commandes_axe.h"
#include "viewer/recordings/signets.h"
#include "viewer/shell/alarmes/alarmes_lecteur.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/timer_affichage.h"
#include "platform/qt/texte_qt.h"

uint8_t ComparaisonOuverte = 0;

namespace {

void AfficheSignetSuivant(TLecteurPrincipale& f)
{
    f.BoutonSignetSuivant->setToolTip(zr8::versQString(TexteSignetSuivant()));
}

void ActiveBoutonsSignets(TLecteurPrincipale& f, bool actifs)
{
    f.BoutonSignetSuivant->SetEnabled(actifs);
    f.BoutonSignetMoins->SetEnabled(actifs);
}

// Date picker and playback position on the day of y-m-d.
void FixeJourLecture(TLecteurPrincipale& f, int annee, int mois, int jour)
{
    using namespace std::chrono;
    // The picker's setter blocks its change signal, so nothing reloads by itself: callers drop the
    // loaded day and show the new one themselves.
    const year_month_day date{year{annee}, month{static_cast<unsigned>(mois)}, day{static_cast<unsigned>(jour)}};
    if (f.Commandes)
        f.Commandes->FixeDateMagneto(date);
    // The position keeps its day as text, day first: 7 March 2025 gives "07-03-2025".
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", jour, mois, annee);
    FixeDateMagneto(texte);
}

} // namespace

void BoutonSignetPlusClick(TLecteurPrincipale& f)
{
    Signets& s = SignetsLecteur();
    // When the bookmark is not accepted, the user is told and the buttons and tooltip stay as they
    // were.
    if (!s.Ajoute(SignetDePosition(PositionMagneto()))) {
        MessageLangue(192);
        return;
    }
    ActiveBoutonsSignets(f, true);
    AfficheSignetSuivant(f);
}

void BoutonSignetSuivantClick(TLecteurPrincipale& f)
{
    Signets& s = SignetsLecteur();
    if (s.NbSignets < 1)
        return;
    // Playback stops before the position moves, so it does not go on from the old moment.
    ArreteLecture();
    // Copied, so the steps below do not depend on the bookmark list. The test on NbSignets above
    // guards this dereference.
    const Signet g = *s.Saute();
    FixeJourLecture(f, g.Annee, g.Mois, g.Jour);
    ModifiePositionMagneto([&g](PositionLecture& p) {
        p.Heure = g.Heure;
        p.Minute = g.Minute;
        p.Seconde = g.Seconde;
    });
    // The day may have changed, so the loaded one is dropped before the display asks for it.
    // Nothing here restarts playback.
    OublieJourneeChargee();
    AfficheJourneeMagneto(false);
    VideTicketsOMC();
    // Refreshed after Saute, so the tooltip speaks of the bookmark that the next click will reach.
    AfficheSignetSuivant(f);
}

void BoutonSignetMoinsClick(TLecteurPrincipale& f)
{
    Signets& s = SignetsLecteur();
    if (s.NbSignets <= 0)
        return;
    std::string texte;
    TexteLangue(193, texte);
    // Any answer other than yes keeps the bookmarks.
    if (zr8::Boite(texte, TitreBoitesVisualisateur, zr8::BoiteOuiNon, 193) != zr8::ReponseOui)
        return;
    s.Efface();
    ActiveBoutonsSignets(f, false);
}

void BoutonComparerClick(TLecteurPrincipale& f, const std::function<void(TDComparer&)>& montre)
{
    ArreteLecture();
    ComparaisonOuverte = 1;
    {
        // The inner block destroys the dialog before playback is stopped again and before the flag
        // falls, so the display timer and the clock stay idle until it is gone.
        TDComparer dialogue(&f);
        if (montre)
            montre(dialogue);
        else
            dialogue.exec();
    }
    ArreteLecture();
    ComparaisonOuverte = 0;
    // The comparison wrote its first player's moment into the position: the picker shows its day
    // (the 23:59 roll-over goes on from it) and the hour bar that day's hours.
    if (const auto jour = DateDeTexte(PositionMagneto().DateMagneto); jour && f.Commandes) {
        // Skipped when the position's date text does not parse or the window has no playback
        // controls; the picker then keeps its day.
        f.Commandes->Controle().FixeJour(*jour);
        OublieJourneeChargee();
        AfficheJourneeMagneto(false);
    }
}

HeureLocale HeureLocaleCourante()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 125 and 2 mean March 2025.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

void AccesMagnetoVoie(TLecteurPrincipale& f, const std::function<HeureLocale()>& maintenant)
{
    // Only panes 0 to VoieApercu - 1 qualify; with no pane selected or the preview pane nothing
    // happens.
    const int voie = PositionMagneto().VoieSelectionnee;
    if (voie < 0 || voie >= VoieApercu)
        return;
    int32_t cle = -1;
    // The key is copied out under the pane's lock, so the table search below runs without holding
    // it.
    SousVerrouVoie(voie, [&cle](FicheVoie& v) { cle = v.CleCamera; });
    const FicheCamera* trouvee = nullptr;
    for (int i = 0; i < NombreCameras && !trouvee; ++i)
        if (TableCameras[static_cast<std::size_t>(i)].CleCamera == cle)
            trouvee = &TableCameras[static_cast<std::size_t>(i)];
    if (!trouvee)
        return;
    // The switch rebuilds the camera table: the entry is copied first.
    const FicheCamera camera = *trouvee;
    // The mode changes only once the camera is known. Whichever pane was selected, the camera then
    // plays in pane 0.
    InitModeMagneto(f);
    AffecteFicheCameraVoie(0, camera, false);
    const HeureLocale h = maintenant ? maintenant() : HeureLocaleCourante();
    const MomentAcces m = MomentAccesMagneto(h.Heure, h.Minute);
    if (m.Veille) {
        using namespace std::chrono;
        // Going through sys_days carries the step over month and year ends: 1 January 2025 gives
        // 31 December 2024. It is needed just after midnight, as one minute before 00:00 is 23:59
        // of the day before.
        const year_month_day veille{sys_days{year_month_day{year{h.Annee}, month{static_cast<unsigned>(h.Mois)},
                                                            day{static_cast<unsigned>(h.Jour)}}} -
                                    days{1}};
        FixeJourLecture(f, static_cast<int>(veille.year()), static_cast<int>(static_cast<unsigned>(veille.month())),
                        static_cast<int>(static_cast<unsigned>(veille.day())));
        OublieJourneeChargee();
    }
    AfficheJourneeMagneto(false);
    ChoisitHeure(m.Heure, true, true);
    // Written after the hour is chosen and before playback starts, so that DemarreLecture finds
    // the complete moment.
    ModifiePositionMagneto([&m](PositionLecture& p) {
        p.Minute = m.Minute;
        p.Seconde = 0;
    });
    // Without a current controller the position is set but nothing plays.
    if (ControleMagneto* controle = ControleMagnetoCourant())
        controle->DemarreLecture();
}

// The callbacks keep a reference to the window, which must outlive them. Optional parts that are
// still null are skipped and are not tied later.
void LieOutilsLecture(TLecteurPrincipale& f)
{
    f.BoutonSignetPlus->OnClick = [&f](QObject*) { BoutonSignetPlusClick(f); };
    f.BoutonSignetSuivant->OnClick = [&f](QObject*) { BoutonSignetSuivantClick(f); };
    f.BoutonSignetMoins->OnClick = [&f](QObject*) { BoutonSignetMoinsClick(f); };
    // Without a bookmark loaded, next and clear stay disabled.
    if (SignetsLecteur().NbSignets < 1)
        ActiveBoutonsSignets(f, false);
    f.BoutonPhoto->OnClick = [&f](QObject*) { BoutonPhotoClick(f); };
    f.BoutonCalendrier->OnClick = [&f](QObject*) { BoutonCalendrierClick(f); };
    // The second argument is ignored: photos taken this way write no history line.
    if (f.TitresCommandes)
        f.TitresCommandes->Options.SauvePhoto = [&f](const std::string& nom, bool) { return SauvePhoto(f, nom, false); };
    if (f.BoutonComparer)
        f.BoutonComparer->OnClick = [&f](QObject*) { BoutonComparerClick(f); };
    if (f.Souris)
        f.Souris->Options.AccesMagneto = [&f] { AccesMagnetoVoie(f); };
    if (f.Clavier)
        f.Clavier->Options.AccesMagnetoVoie = [&f] { AccesMagnetoVoie(f); };
    // One check serves both the clock and the alarm display, so they see the same flag.
    const auto ouverte = [] { return ComparaisonOuverte != 0; };
    if (f.Horloge)
        f.Horloge->Options.ComparaisonOuverte = ouverte;
    if (f.ApplicationEvents1 && f.ApplicationEvents1->Alarmes && f.ApplicationEvents1->Alarmes->Affichage)
        f.ApplicationEvents1->Alarmes->Affichage->Options.ComparaisonOuverte = ouverte;
}
