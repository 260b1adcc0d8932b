/*
 * Turns the state of a game controller into PTZ requests for one selected pane. Execute calls
 * Cycle, which finds a controller, keeps the list of PTZ panes current, reads the position and
 * passes it to Manche, ZoomManche and Boutons in that order. Camera requests are written to the
 * pane record under its lock, while label marks, view changes and recording go through
 * Synchronize. IndiceVoieJoystick points into VoiesPtz, so whatever rebuilds the list must bring
 * the index back into range before it is used.
 */
#include "viewer/live/th_joystick.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "viewer/panes/mosaiques.h"
#include "viewer/live/regles_joystick.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/historique.h"

namespace {

constexpr int64_t AttenteRecherche = 5000;
constexpr int64_t AttenteEchec = 1000;
constexpr int64_t AttenteStop = 250;
constexpr int64_t IntervalleZoom = 300;
constexpr int64_t PeriodeJoystick = 50;

void JournalPtz(int voie, const char* texte)
{
    EcritHistorique("Commande PTZ", 'V', UtilisateurCourant(), 1, TableVoies[static_cast<std::size_t>(voie)].NomCamera,
                    texte);
}

// Recording on demand runs (started and not cut).
bool EnregistrementEnMarche(int voie)
{
    // The lock makes the three flags one consistent state, and it is released on return, before
    // the caller goes to the main thread.
    GardeSectionUnitaire garde(voie);
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    return (v.EnregistrementEnCours || v.EnregistrementLance) && !v.EnregistrementCoupe;
}

} // namespace

const char* TexteErreurJoystick(int code, char* tampon, std::size_t taille)
{
    switch (code) {
    case zr8::JoystickDriverAbsent: return "Driver joystick absent";
    case 11: return "Param\xE8tre invalide";
    case zr8::JoystickBadId: return "Mauvais identificateur de joystick";
    // The literal is split because the b of "branch" is a hex digit and would otherwise be read as
    // part of the \xE9 escape.
    case zr8::JoystickUnplugged: return "Joystick d\xE9" "branch\xE9";
    case zr8::JoystickAbsent: return "Joystick absent, param\xE8tres invalides";
    // Only this case writes to tampon, so the returned text is then valid no longer than the
    // caller's buffer; the other cases return literals.
    default: std::snprintf(tampon, taille, "Erreur Joystick inconnue %d", code); return tampon;
    }
}

// options_ is declared before horloge_ and joysticks_, so it is already filled when they are
// initialised from it. The thread starts last, once the members are ready.
TH_Joystick::TH_Joystick(bool createSuspended, OptionsJoystick options)
    : options_(std::move(options)), horloge_(options_.Horloge ? *options_.Horloge : zr8::clock()),
      joysticks_(options_.Dossier.empty() ? zr8::joystickFolder() : options_.Dossier)
{
    Demarre(createSuspended, "TH_Joystick");
}

TH_Joystick::~TH_Joystick() { Arrete(); }

bool TH_Joystick::GestionActive() const
{
    return std::atomic_ref<uint8_t>(Droits().GestionJoystick).load() != 0;
}

// A wait of 250 ms takes five slices of 50 ms; a stop request ends it after the slice in progress.
void TH_Joystick::Attend(int64_t ms)
{
    // In slices, so that a closing viewer never waits for a long pause.
    for (int64_t reste = ms; reste > 0 && !ArretDemande(); reste -= PeriodeJoystick)
        horloge_.sleepMs(std::min(reste, PeriodeJoystick));
}

void TH_Joystick::Execute()
{
    Attend(AttenteRecherche);
    // The stamps start at the present, so a zoom step is held back until 300 ms after this point.
    dernierManche_ = dernierZoomPlus_ = dernierZoomMoins_ = horloge_.nowMs();
    while (!ArretDemande()) {
        horloge_.sleepMs(PeriodeJoystick);
        if (!ArretDemande())
            Cycle();
    }
}

void TH_Joystick::Erreur(int code)
{
    // A failure that repeats at each search is logged once. Finding a controller resets the code
    // to 0, so the same failure is logged again if it comes back later.
    if (code == DerniereErreur)
        return;
    DerniereErreur = code;
    if (code == 0)
        return;
    char tampon[48];
    EcritLog(TexteErreurJoystick(code, tampon, sizeof tampon), 0);
}

// Takes the first of 16 slots that gives both a position and its axis limits, and returns 0 with
// NumeroJoystick and CapaciteJoystick set. Otherwise returns -1 and reports the code of the last
// slot tried.
int TH_Joystick::ChercheJoystick()
{
    zr8::JoystickPosition position;
    int code = zr8::JoystickAbsent;
    for (int n = 0; n < 16; ++n) {
        code = joysticks_.position(n, position);
        if (code == zr8::JoystickOk)
            code = joysticks_.caps(n, CapaciteJoystick);
        if (code == zr8::JoystickOk) {
            NumeroJoystick = n;
            Erreur(0);
            return 0;
        }
        if (code == zr8::JoystickDriverAbsent)
            break;
    }
    Erreur(code);
    return -1;
}

// Rebuilds the list in pane order, holding one pane lock at a time. The limit of 16 keeps it
// within VoiesPtz; IndiceVoieJoystick is left as it was, for the caller to correct.
void TH_Joystick::ListeVoiesPtz()
{
    NombreVoiesPtz = 0;
    const int nombre = NombreVoiesMosaique.load();
    for (int voie = 0; voie < nombre && voie < 16; ++voie) {
        GardeSectionUnitaire garde(voie);
        if (TableVoies[static_cast<std::size_t>(voie)].PtzAutorise)
            VoiesPtz[static_cast<std::size_t>(NombreVoiesPtz++)] = voie;
    }
}

void TH_Joystick::MarqueVoieJoystick()
{
    // With no controller ready, or an index past the end of the list, -1 takes the mark off the
    // labels.
    const int marquee = JoystickPret && IndiceVoieJoystick < NombreVoiesPtz
                            ? VoiesPtz[static_cast<std::size_t>(IndiceVoieJoystick)]
                            : -1;
    if (options_.Actions.MarqueLabels)
        Synchronize([this, marquee] { options_.Actions.MarqueLabels(marquee); });
}

void TH_Joystick::PresetJoystick(int bouton)
{
    if (NombreVoiesPtz == 0)
        return;
    const int voie = VoiesPtz[static_cast<std::size_t>(IndiceVoieJoystick)];
    // Under the pane's lock, where the transport reads the request.
    SousVerrouVoie(voie, [bouton](FicheVoie& v) {
        v.DemandeGotoPreset = 1;
        v.Preset = bouton;
    });
    char texte[48];
    // The record keeps the preset counted from 0 and the journal shows it from 1: button 2 stores
    // 2 and logs "Preset 3".
    std::snprintf(texte, sizeof texte, "D\xE9placement au Preset %d", bouton + 1);
    JournalPtz(voie, texte);
}

void TH_Joystick::VoiePtzPrecedente()
{
    ListeVoiesPtz();
    if (NombreVoiesPtz == 0)
        IndiceVoieJoystick = 0;
    else
        IndiceVoieJoystick = IndiceVoieJoystick <= 0 ? NombreVoiesPtz - 1 : std::min(IndiceVoieJoystick, NombreVoiesPtz) - 1;
    MarqueVoieJoystick();
}

void TH_Joystick::VoiePtzSuivante()
{
    ListeVoiesPtz();
    // With 3 panes, index 2 gives 3 >= 3 and wraps to 0, as does an index left beyond a shortened
    // list.
    IndiceVoieJoystick = NombreVoiesPtz == 0 || IndiceVoieJoystick + 1 >= NombreVoiesPtz ? 0 : IndiceVoieJoystick + 1;
    MarqueVoieJoystick();
}

void TH_Joystick::Cycle()
{
    if (!GestionActive())
        return;
    if (!JoystickPret) {
        if (ChercheJoystick() != 0) {
            Attend(AttenteRecherche);
            return;
        }
        JoystickPret = 1;
        ListeVoiesPtz();
        IndiceVoieJoystick = 0;
        MarqueVoieJoystick();
    }
    // The exchange reads and clears the flag in one step before the rebuild, so a change signalled
    // during the rebuild is kept for the next cycle.
    if (Mosaique().ListeVoiesPtzChangee.exchange(0)) {
        ListeVoiesPtz();
        if (IndiceVoieJoystick >= NombreVoiesPtz)
            IndiceVoieJoystick = 0;
        MarqueVoieJoystick();
    }
    const int code = joysticks_.position(NumeroJoystick, InfoJoystick);
    if (code != zr8::JoystickOk) {
        Erreur(code);
        // Cleared before MarqueVoieJoystick so that the mark is removed, and so that the next
        // cycle searches for a controller again.
        JoystickPret = 0;
        ListeVoiesPtz();
        MarqueVoieJoystick();
        Attend(AttenteEchec);
        return;
    }
    if (NombreVoiesPtz == 0)
        return;
    const int voie = VoiesPtz[static_cast<std::size_t>(IndiceVoieJoystick)];
    const auto axe = [this](int n) {
        return ValeurAxe(InfoJoystick.Axes[static_cast<std::size_t>(n)], CapaciteJoystick.Min[static_cast<std::size_t>(n)],
                         CapaciteJoystick.Max[static_cast<std::size_t>(n)]);
    };
    Manche(voie, axe(0), axe(1));
    // A zoom step held back ends the cycle before the buttons. Their last state is then not
    // updated, so a button still held counts as a new press in a later cycle.
    if (!ZoomManche(voie, axe(2)))
        return;
    Boutons(voie);
}

void TH_Joystick::Manche(int voie, int vX, int vY)
{
    const auto p = static_cast<std::size_t>(voie);
    if (vX != 0 || vY != 0) {
        const int64_t maintenant = horloge_.nowMs();
        // At most one move is handled per 50 ms; the second test lets a move through when the
        // clock has been set back.
        if (maintenant - dernierManche_ <= PeriodeJoystick && maintenant >= dernierManche_)
            return;
        dernierManche_ = maintenant;
        const int qX = PasManche(vX), qY = PasManche(vY);
        const bool rapide = PasRapide(qX) || PasRapide(qY);
        // A held stick asks again only when it changes between slow and fast.
        if (!EnMouvement[p] || rapide != (MouvementRapide[p] != 0))
            DemandeMouvement(voie, qX, qY);
        EnMouvement[p] = 1;
        return;
    }
    if (!EnMouvement[p])
        return;
    // The stop request is set even when the thread's own stop cuts this wait short, so the camera
    // isn't left without it. Clearing EnMouvement makes it go out once per movement.
    Attend(AttenteStop);
    EnMouvement[p] = 0;
    MouvementRapide[p] = 0;
    SousVerrouVoie(voie, [](FicheVoie& v) { v.DemandeStp = 1; });
}

void TH_Joystick::DemandeMouvement(int voie, int qX, int qY)
{
    const MouvementJoystick m = MouvementManche(qX, qY);
    SousVerrouVoie(voie, [&m](FicheVoie& v) {
        // A request still pending keeps its values.
        if (v.DemandeMvt)
            return;
        v.DemandeMvt = 1;
        v.PtzX = m.X;
        v.PtzY = m.Y;
        v.PtzH = m.H;
        v.PtzW = m.W;
    });
    MouvementRapide[static_cast<std::size_t>(voie)] = m.Rapide ? 1 : 0;
    // One line per request: a held stick does not flood the size-capped journal.
    JournalPtz(voie, "D\xE9placement manuel");
}

// Returns false only when a step is held back by the interval; a centred axis or a step handed on
// returns true.
bool TH_Joystick::ZoomManche(int voie, int vZ)
{
    if (vZ == 0)
        return true;
    const uint8_t sens = vZ > 0 ? 1 : 0;
    // Each direction has its own stamp, so reversing the zoom isn't delayed by the last step the
    // other way. After a step at 1,000 ms, the next in the same direction passes from 1,300 ms.
    int64_t& dernier = sens ? dernierZoomPlus_ : dernierZoomMoins_;
    const int64_t maintenant = horloge_.nowMs();
    if (maintenant - dernier < IntervalleZoom && maintenant >= dernier)
        return false;
    dernier = maintenant;
    if (options_.Actions.Zoom)
        options_.Actions.Zoom(voie, sens);
    return true;
}

void TH_Joystick::Boutons(int voie)
{
    const uint32_t boutons = InfoJoystick.Buttons;
    if (boutons == derniersBoutons_)
        return;
    // Keeps only the buttons that have just gone down: 0101 now against 0001 before leaves 0100,
    // button 2. Holding or releasing a button triggers nothing.
    const uint32_t appuyes = boutons & ~derniersBoutons_;
    derniersBoutons_ = boutons;
    for (int b = 0; b < 12; ++b)
        if (appuyes & (1u << b))
            Bouton(voie, b);
}

void TH_Joystick::Bouton(int voie, int b)
{
    if (b <= 3)
        PresetJoystick(b);
    else if (b == 4 || b == 10)
        VoiePtzPrecedente();
    else if (b == 5 || b == 11)
        VoiePtzSuivante();
    else if (b == 8 && options_.Actions.BasculeVueUnique)
        Synchronize([this, voie] { options_.Actions.BasculeVueUnique(voie); });
    else if (b == 9 && options_.Actions.CommandeEnregistrementVoie) {
        const bool enMarche = EnregistrementEnMarche(voie);
        Synchronize([this, voie, enMarche] { options_.Actions.CommandeEnregistrementVoie(voie, !enMarche); });
    }
}
