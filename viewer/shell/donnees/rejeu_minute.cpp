/*
 * Runs one pane's replay over the side files of a family. Execute waits until the pane plays with
 * something linked, Tour copies the pane's settings and loads the file of each new minute, and
 * Rejoue walks its elements and hands over the due ones. The pane's state is read afresh under its
 * lock at each pass, since playback can stop, pause or step while a file is being scanned. The
 * loops of these three methods test the stop function, and Resultat::Fin carries the stop from
 * Rejoue up to Execute.
 */
#include "viewer/shell/donnees/rejeu_minute.h"

#include <algorithm>

#include "libs/recordings/fichier_minute.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

constexpr int NombreVoiesRejeu = 16;
constexpr int64_t PasAttenteMs = 10;

bool MemeMinute(const PositionLecture& a, const PositionLecture& b)
{
    return a.DateMagneto == b.DateMagneto && a.Heure == b.Heure && a.Minute == b.Minute;
}

} // namespace

ElementRejeu ElementLigne(std::string_view fichier, std::size_t p, FinLigne fin,
                          const std::function<std::optional<int32_t>(std::string_view)>& temps)
{
    constexpr std::size_t ResteMinRecord = 13;
    constexpr std::size_t LongueurMinRecord = 7; // line end included
    ElementRejeu element;
    if (p + ResteMinRecord > fichier.size())
        return element;
    const auto bout = fin == FinLigne::CRLF ? fichier.find("\r\n", p) : fichier.find('\n', p);
    if (bout == std::string_view::npos)
        return element;
    // Set before the record is judged, so that a skipped line still moves the scan on.
    element.suivant = bout + (fin == FinLigne::CRLF ? 2 : 1);
    std::string_view record = fichier.substr(p, bout - p);
    if (fin == FinLigne::LF && !record.empty() && record.back() == '\r')
        record.remove_suffix(1);
    // The length counts the line end as it stands: five characters with CR LF make 7 and are read,
    // five with a lone LF make 6 and are skipped.
    const auto lu = element.suivant - p < LongueurMinRecord ? std::nullopt : temps(record);
    if (!lu) {
        element.genre = ElementRejeu::Genre::Saute;
        return element;
    }
    element.genre = ElementRejeu::Genre::Record;
    element.temps = *lu;
    element.contenu = record;
    return element;
}

FamilleRejeu::FamilleRejeu(std::string extension, int genreTransfert)
    : extension_(std::move(extension)), genreTransfert_(genreTransfert)
{
}

std::string FamilleRejeu::CheminMinute(std::string_view racine, const PositionLecture& position) const
{
    return NomMinuteLecture(racine, position.DateMagneto, position.Heure, position.Minute, extension_);
}

RejeuMinute::RejeuMinute(int voie, FamilleRejeu& famille, std::function<bool()> arret, ReglagesRejeu reglages)
    : voie_(voie), famille_(famille), arret_(std::move(arret)), reglages_(std::move(reglages)),
      horloge_(reglages_.Horloge ? *reglages_.Horloge : zr8::clock())
{
}

// Sleeps the whole time without testing the stop function, so it suits the short waits of loops
// that test it themselves.
void RejeuMinute::Dort(int64_t ms)
{
    horloge_.sleepMs(ms);
}

// Waits in slices of at most 10 ms so that a stop is noticed within one slice: 25 ms becomes 10,
// 10 and 5.
bool RejeuMinute::Attend(int64_t ms)
{
    for (int64_t reste = ms; reste > 0; reste -= PasAttenteMs) {
        if (arret_())
            return false;
        horloge_.sleepMs(std::min(reste, PasAttenteMs));
    }
    return !arret_();
}

RejeuMinute::EtatVoie RejeuMinute::Etat()
{
    EtatVoie e;
    // One hold of the lock covers all the flags, so they belong to the same moment.
    GardeSectionUnitaire garde(voie_);
    const FicheVoie& f = TableVoies[voie_];
    e.lecture = f.LectureActive != 0;
    e.liee = famille_.VoieLiee(f);
    e.comparaison = f.VoieComparaison != 0;
    e.pause = f.LecturePause != 0;
    e.pas = f.DemandeTicketSuivant != 0;
    return e;
}

// Locks one pane at a time and releases it before the next, so two pane locks are not held
// together here.
bool RejeuMinute::ServieAvant(int voie, const std::function<bool(const FicheVoie&)>& lie)
{
    for (int autre = 0; autre < std::min(voie, NombreVoiesRejeu); ++autre) {
        GardeSectionUnitaire garde(autre);
        const FicheVoie& f = TableVoies[autre];
        if (f.LectureActive && lie(f))
            return true;
    }
    return false;
}

void RejeuMinute::PasTermine()
{
    GardeSectionUnitaire garde(voie_);
    FicheVoie& f = TableVoies[voie_];
    // Without a pending step nothing changes, so ordinary playback is not paused by a hand-over.
    if (f.DemandeTicketSuivant) {
        f.DemandeTicketSuivant = 0;
        f.LecturePause = 1;
    }
}

std::optional<std::string> RejeuMinute::Charge(const std::string& chemin, const CopieVoie& voie)
{
    if (Visu().Mots.EnregistreurLocal) {
        const auto local = zr8::localPathOfRecorderPath(chemin);
        return local ? zr8::readFileBytes(*local) : std::nullopt;
    }
    DemandeTransfert demande;
    demande.chemin = chemin;
    demande.genre = famille_.GenreTransfert();
    demande.voie = voie_;
    demande.hote = voie.adresse;
    demande.port = voie.port;
    FichierTransfert fichier; // removed when it goes
    TransfertMagneto(demande, fichier, reglages_.Transfert);
    if (fichier.Chemin().empty())
        return std::nullopt;
    // Closed before it is opened again by name; the object must outlive the read below, since the
    // work file goes with it.
    fichier.Ferme();
    return zr8::readFileBytes(fichier.Chemin());
}

RejeuMinute::Repere RejeuMinute::LitRepere(bool comparaison)
{
    Repere r;
    if (!comparaison) {
        r.position = PositionMagneto();
        return r;
    }
    r.suivi = false;
    // A pane without a comparison player keeps joueur at -1 with suivi false, which makes Chemin
    // return an empty path and Tour wait.
    if (voie_ >= NombreJoueursComparaison)
        return r;
    const JoueurComparaison j = CopieJoueurComparaison(voie_); // under the main lock
    r.joueur = voie_;
    if (j.ModeFilm) {
        r.position.Seconde = j.PositionFilm;
        return r;
    }
    r.suivi = true;
    r.position.DateMagneto = j.DateTexte;
    r.position.Heure = j.Heure;
    r.position.Minute = j.Minute;
    r.position.Seconde = j.Seconde;
    return r;
}

// The side file: the minute's under the recording root; for a comparison player the one beside
// its film, or beside its minute under the comparison root, named with the family's extension;
// nothing for another pane held by the comparison.
std::string RejeuMinute::Chemin(const Repere& repere, const CopieVoie& voie) const
{
    if (repere.joueur < 0)
        return repere.suivi ? famille_.CheminMinute(voie.racine, repere.position) : std::string();
    // For a film, voie.comparaison is the path of the film itself; for a minute it is the root the
    // minute's path is built from.
    std::string chemin = repere.suivi ? famille_.CheminMinute(voie.comparaison, repere.position) : voie.comparaison;
    const std::string_view extension = famille_.ExtensionComparaison();
    // The length test keeps the subtraction from going below zero for a short path. The dot stays
    // in place: with "msr", "film.avi" becomes "film.msr".
    if (chemin.size() >= 4)
        chemin.replace(chemin.size() - extension.size(), extension.size(), extension);
    return chemin;
}

RejeuMinute::Resultat RejeuMinute::Rejoue(std::string_view fichier, const Repere& debut, bool comparaison,
                                          std::size_t& p)
{
    // Elements before the second of entry are passed over. Entered at second 30, an element at
    // 12500 is dropped, while one at 41200 waits until the position reaches second 42, as 41000 is
    // still below it.
    const int64_t debutMs = int64_t{debut.position.Seconde} * 1000;
    for (;;) {
        if (arret_())
            return Resultat::Fin;
        const EtatVoie e = Etat();
        const Repere courant = LitRepere(comparaison);
        // A film has no minute to leave, so its scan ends when playback stops or the file holds no
        // further element.
        if (!e.lecture || (debut.suivi && !MemeMinute(courant.position, debut.position)))
            return Resultat::Suite;
        ElementRejeu element = famille_.Element(fichier, p);
        if (element.genre == ElementRejeu::Genre::Fin)
            return Resultat::Suite;
        if (element.minute >= 0 && element.minute < courant.position.Minute)
            element.temps = 0;
        // An element without a minute of its own has -1 here, so it waits on its time like one of
        // the current minute.
        const bool attend = element.minute <= courant.position.Minute;
        if (attend && (int64_t{courant.position.Seconde} * 1000 < element.temps || (e.pause && !e.pas))) {
            Dort(reglages_.BoucleInterneMs);
            continue;
        }
        // Moved on only once the element is due; until then each pass reads the same element
        // again.
        p = element.suivant;
        if (element.genre == ElementRejeu::Genre::Saute || debutMs > element.temps)
            continue; // before the second at which the minute was entered
        if (!famille_.Remet(element))
            continue;
        Dort(reglages_.AttenteRemiseMs);
        if (reglages_.FinDePas)
            PasTermine();
    }
    return Resultat::Suite;
}

RejeuMinute::Resultat RejeuMinute::Tour(bool comparaison)
{
    // The links, root and address are those of the start of the turn; they are copied again only
    // when Execute starts another one.
    CopieVoie voie;
    {
        GardeSectionUnitaire garde(voie_);
        const FicheVoie& f = TableVoies[voie_];
        famille_.CopieLiens(f);
        voie.racine = f.RacineEnregistrement;
        voie.adresse = f.AdresseEnregistreur;
        voie.port = f.PortEnregistreur;
    }
    const bool servi = famille_.PrepareService();
    PositionLecture derniere;
    // Matches no real minute, so the first one is loaded.
    derniere.Heure = derniere.Minute = -1;
    // A film's side file is read again at each turn: its scan goes on where the last one ended
    // unless the film went back or another file is named.
    std::size_t reprise = 0;
    Repere repereFilm;
    std::string cheminFilm;
    while (!arret_()) {
        Dort(reglages_.BoucleInterneMs);
        if (!servi || !Etat().lecture)
            return Resultat::Suite;
        if (comparaison) { // the dialog may choose another root or film meanwhile
            GardeSectionUnitaire garde(voie_);
            voie.comparaison = TableVoies[voie_].ImagePlan;
        }
        const Repere repere = LitRepere(comparaison);
        if (repere.suivi) {
            if (MemeMinute(repere.position, derniere))
                continue;
            // Noted before the load, so a failed minute is left alone until the position changes
            // minute. A film does not pass here and is tried again after the wait.
            derniere = repere.position;
        }
        const std::string chemin = Chemin(repere, voie);
        if (comparaison && chemin.size() < 4) {
            Dort(reglages_.AttenteEchecMs);
            continue;
        }
        const auto contenu = Charge(chemin, voie);
        if (!contenu) {
            Dort(reglages_.AttenteEchecMs);
            continue; // that minute is not tried again
        }
        // A minute's file starts from its beginning. A film going from second 80 back to 20 does
        // too, and Rejoue then passes over what lies before second 20.
        if (repere.suivi || chemin != cheminFilm || repere.position.Seconde < repereFilm.position.Seconde)
            reprise = 0;
        repereFilm = repere;
        // Emptied for a minute, so that a film chosen afterwards is scanned from its start.
        cheminFilm = repere.suivi ? std::string() : chemin;
        if (Rejoue(*contenu, repere, comparaison, reprise) == Resultat::Fin)
            return Resultat::Fin;
    }
    return Resultat::Fin;
}

void RejeuMinute::Execute()
{
    // The range test must precede every use of voie_ as an index into TableVoies.
    if (!Attend(reglages_.AttenteDebutMs) || voie_ < 0 || voie_ >= NombreVoiesRejeu)
        return;
    {
        GardeSectionUnitaire garde(voie_);
        famille_.Debut(TableVoies[voie_]);
    }
    const bool suitComparaison = !famille_.ExtensionComparaison().empty();
    while (!arret_()) {
        Dort(reglages_.BoucleExterneMs);
        const EtatVoie e = Etat();
        if (!e.lecture || !e.liee)
            continue;
        if (e.comparaison && !suitComparaison) {
            Dort(reglages_.AttenteComparaisonMs);
            continue;
        }
        if (Tour(e.comparaison) == Resultat::Fin)
            return;
    }
}
