#include "viewer/recordings/th_magneto_son.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/recorder_path.h"
#include "viewer/base/attente_arret.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/reveils_voies.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr std::size_t LargeurImagePlan = 300;

const FicheVoie& Fiche(int voie) { return TableVoies[static_cast<std::size_t>(voie)]; }

} // namespace

std::string NomMinuteSon(std::string_view racine, std::string_view date, int heure, int minute)
{
    return NomMinuteLecture(racine, date, heure, minute, ".pcm");
}

ThMagnetoSon::ThMagnetoSon(bool createSuspended, int voie, zr8::Clock& horloge, ReglagesTransfert transfert)
    : Voie(voie), horloge_(horloge), transfert_(transfert)
{
    Demarre(createSuspended, "ThMagnetoSon");
}

ThMagnetoSon::~ThMagnetoSon() { Arrete(); }

void ThMagnetoSon::Trace(std::string_view texte) const
{
    if constexpr (TraceMagnetoSonActive)
        EcritLogToujours(texte, Voie, "MagnetoSon");
}

bool ThMagnetoSon::Fin() const { return Arret.load() || ArretDemande(); }

bool ThMagnetoSon::Attend(int64_t ms)
{
    return AttendSaufArret(horloge_, ms, [this] { return Fin(); });
}

bool ThMagnetoSon::Voulu(bool* comparaison) const
{
    GardeSectionUnitaire garde(Voie);
    const FicheVoie& v = Fiche(Voie);
    if (comparaison)
        *comparaison = v.VoieComparaison != 0;
    return v.LectureActive && v.SonAutorise && v.SonActif;
}

ThMagnetoSon::Source ThMagnetoSon::LitSource(bool comparaison) const
{
    Source s;
    if (comparaison && (Voie == 0 || Voie == 1)) {
        const JoueurComparaison j = CopieJoueurComparaison(Voie);
        s.lecteur = Voie;
        s.fichierChoisi = j.ModeFilm != 0;
        s.date = j.DateTexte;
        s.heure = j.Heure;
        s.minute = j.Minute;
        s.seconde = s.fichierChoisi ? j.PositionFilm : j.Seconde;
        return s;
    }
    const PositionLecture p = PositionMagneto();
    s.date = p.DateMagneto;
    s.heure = p.Heure;
    s.minute = p.Minute;
    s.seconde = comparaison ? 0 : p.Seconde;
    return s;
}

bool ThMagnetoSon::MemeMinute(const Source& s) const
{
    return !s.fichierChoisi && s.date == CleDate && s.heure == CleHeure && s.minute == CleMinute;
}

// The file to read: a comparison player's chosen file or minute under its root (ImagePlan), with
// the extension made "pcm"; the pane's minute under its recording root otherwise. Empty for a
// comparison pane that is no player.
std::string ThMagnetoSon::NomFichier(const Source& s, bool comparaison) const
{
    std::string imagePlan, racine;
    {
        GardeSectionUnitaire garde(Voie);
        const FicheVoie& v = Fiche(Voie);
        imagePlan.assign(v.ImagePlan, ::strnlen(v.ImagePlan, LargeurImagePlan));
        racine.assign(v.RacineEnregistrement, ::strnlen(v.RacineEnregistrement, 200));
    }
    if (!comparaison)
        return NomMinuteSon(racine, s.date, s.heure, s.minute);
    if (s.lecteur < 0)
        return {};
    if (!s.fichierChoisi)
        return NomMinuteSon(imagePlan, s.date, s.heure, s.minute);
    // A chosen video file names its sound file: the same name, ending in "pcm".
    std::string nom = imagePlan;
    if (nom.size() >= 4)
        nom.replace(nom.size() - 3, 3, "pcm");
    return nom;
}

// Reads the whole file, in place in local mode, else fetched from the pane's recorder into a
// work file of this call, removed once read. False (traced) when nothing can be played.
bool ThMagnetoSon::Charge(const std::string& chemin)
{
    Contenu.clear();
    FichierTransfert transfere;
    std::filesystem::path fichier;
    if (Visu().Mots.EnregistreurLocal) {
        const auto local = zr8::localPathOfRecorderPath(chemin);
        if (local)
            fichier = *local;
    } else {
        DemandeTransfert d;
        d.chemin = chemin;
        d.genre = TransfertSon;
        d.voie = Voie;
        {
            GardeSectionUnitaire garde(Voie);
            const FicheVoie& v = Fiche(Voie);
            d.hote.assign(v.AdresseEnregistreur, ::strnlen(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur));
            d.port = v.PortEnregistreur;
        }
        TransfertMagneto(d, transfere, transfert_);
        fichier = transfere.Chemin();
    }
    std::ifstream lecture(fichier, std::ios::binary | std::ios::ate);
    if (fichier.empty() || !lecture) {
        Trace("Erreur Open");
        return false;
    }
    const std::streamoff longueur = lecture.tellg();
    if (longueur <= 0) {
        Trace("Erreur length");
        return false;
    }
    Contenu.resize(static_cast<std::size_t>(longueur));
    lecture.seekg(0);
    if (!lecture.read(reinterpret_cast<char*>(Contenu.data()), longueur)) {
        Trace("Erreur read");
        Contenu.clear();
        return false;
    }
    return true;
}

void ThMagnetoSon::Execute()
{
    if (!Attend(AttenteDemarrageMs))
        return;
    CleDate.clear();
    CleHeure = CleMinute = -1;
    if (Voie < 0 || Voie >= NombreVoies - 1)
        return;
    while (!Terminated()) {
        horloge_.sleepMs(1);
        if (Fin())
            return;
        bool comparaison = false;
        if (!Voulu(&comparaison)) {
            {
                GardeSectionUnitaire garde(Voie);
                TableVoies[static_cast<std::size_t>(Voie)].LongueurSonVoie = 0;
            }
            Attend(AttenteInactifMs);
            continue;
        }
        CleDate.clear();
        CleHeure = CleMinute = -1;
        for (;;) {
            horloge_.sleepMs(AttenteCycleMs);
            if (Fin())
                return;
            if (!Voulu(&comparaison))
                break;
            if (CycleInterieur(comparaison) == Suite::Fin)
                return;
        }
    }
}

ThMagnetoSon::Suite ThMagnetoSon::CycleInterieur(bool comparaison)
{
    const Source source = LitSource(comparaison);
    if (source.fichierChoisi)
        return CycleFichier(comparaison, source);
    if (MemeMinute(source))
        return Suite::Continue;
    CleDate = source.date;
    CleHeure = source.heure;
    CleMinute = source.minute;
    CleFichier.clear(); // the contents are the minute's from now on
    PremierMorceau = true;
    const std::string chemin = NomFichier(source, comparaison);
    if (comparaison && chemin.size() < 4) {
        Attend(AttenteInactifMs);
        return Suite::Continue;
    }
    Trace(chemin);
    if (!Charge(chemin)) {
        Attend(AttenteInactifMs);
        return Suite::Continue;
    }
    Position = int64_t(source.seconde) * OctetsParSeconde;
    if (Position < 0 || Position >= static_cast<int64_t>(Contenu.size())) {
        Contenu.clear();
        return Suite::Continue;
    }
    const Suite suite = Remet(comparaison, source);
    Contenu.clear();
    return suite;
}

// A comparison player's chosen file: its sound file is loaded (fetched from the recorder when
// remote) once, and again only when the player is given another file. Missing, empty or shorter
// than the film's position, it waits; played to its end, it starts again only when the film goes
// back before the second it ended at.
ThMagnetoSon::Suite ThMagnetoSon::CycleFichier(bool comparaison, const Source& source)
{
    CleDate.clear();
    CleHeure = CleMinute = -1;
    const std::string chemin = NomFichier(source, comparaison);
    if (chemin.size() >= 4 && chemin != CleFichier) {
        CleFichier = chemin;
        SecondeFinFichier = -1;
        Trace(chemin);
        Charge(chemin);
    }
    const int64_t position = int64_t(source.seconde) * OctetsParSeconde;
    const bool fini = SecondeFinFichier >= 0 && source.seconde >= SecondeFinFichier;
    if (chemin.size() < 4 || fini || position < 0 || position >= static_cast<int64_t>(Contenu.size())) {
        Attend(AttenteInactifMs);
        return Suite::Continue;
    }
    Position = position;
    PremierMorceau = true;
    const Suite suite = Remet(comparaison, source);
    if (Position >= static_cast<int64_t>(Contenu.size()))
        SecondeFinFichier = LitSource(comparaison).seconde;
    return suite;
}

// Hands the loaded file to the pane's sound buffer each time it is empty, until the file ends,
// the minute changes or the sound is no longer wanted.
ThMagnetoSon::Suite ThMagnetoSon::Remet(bool comparaison, const Source& source)
{
    const int64_t longueur = static_cast<int64_t>(Contenu.size());
    for (;;) {
        horloge_.sleepMs(AttenteCycleMs);
        if (Fin())
            return Suite::Fin;
        if (!Voulu(nullptr))
            return Suite::Continue;
        if (!source.fichierChoisi && !MemeMinute(LitSource(comparaison))) {
            Trace(source.lecteur == 0 ? "Fini 1-1" : source.lecteur == 1 ? "Fini 2-1" : "Fini 3-1");
            return Suite::Continue;
        }
        GardeSectionUnitaire garde(Voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        if (v.LecturePause && v.LectureActive) {
            if (PremierMorceau) {
                Position = std::max<int64_t>(0, Position - ReculPause);
                PremierMorceau = false;
            }
            continue;
        }
        if (v.LongueurSonVoie <= 0 && v.TamponSonVoie) {
            const int64_t n = std::min<int64_t>(longueur - Position, TailleMorceau);
            std::memcpy(v.TamponSonVoie, Contenu.data() + Position, static_cast<std::size_t>(n));
            v.LongueurSonVoie = static_cast<int32_t>(n);
            Position += n;
            PremierMorceau = true;
            ReveilleSonVoie(Voie);
        }
        if (Position >= longueur)
            return Suite::Continue;
    }
}
