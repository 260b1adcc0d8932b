#include "viewer/recordings/th_magneto_voie.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/zel_mp4.h"
#include "libs/recordings/fichier_minute.h"
#include "platform/texte_formate.h"
#include "viewer/recordings/protection_visu.h"
#include "viewer/panes/panneau/bascule_directx.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/canal/pas_arriere.h"
#include "viewer/recordings/canal/synchro_magneto.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace {
constexpr int NombreVoiesMagneto = 16;
constexpr int CodeUneVoie = 5;
constexpr int64_t TranchesAttenteMs = 10;
constexpr int64_t MargeLecture = 64; // zeroed bytes after the data, for the decoders' look-ahead
constexpr int64_t RemplissageMin = 480000000, RemplissageMinJpeg = 120000000;
constexpr int32_t LongueurMaxJpeg = 5000000;
constexpr int64_t ResteMinJpeg = 200000;

std::unique_ptr<uint8_t[]> Alloue(int64_t n) { return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[n]); }

int32_t Entier(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

template <class F> auto SousVerrou(int voie, F f)
{
    GardeSectionUnitaire garde(voie);
    return f(TableVoies[static_cast<std::size_t>(voie)]);
}
} // namespace

// One pass through a minute: where the pictures are, how many were shown, and the schedule.
struct ThMagnetoVoie::Passe {
    int32_t codec = 0;
    bool unique = false; // the single picture at the position
    bool routeImage = true;
    bool sequenceSeule = false; // an MJPEG camera recorded as MPEG-4
    MinuteLecture minute;
    uint32_t nbImgFichier = 0;
    int64_t corps = 0;    // body length
    int64_t fin = 0;      // data end E
    int64_t longueur = 0; // data length L
    int64_t p = 0;
    int32_t passees = 0;  // pictures passed by a search, not yet counted
    uint32_t montrees = 0;  // pictures decoded, handed to the pane or not
    int64_t t0 = 0, t1 = 0; // the schedule's origin, the start of the current picture
    uint32_t base = 0;      // pictures counted before the origin
    bool reancre = false;   // a pause or a speed change: the schedule starts again at the next picture
    bool pasAPas = false;   // paused: a picture that goes through is a step, the next one, shown
    uint32_t sautees = 0;   // pictures passed over by the searches and to reach key pictures
    bool montre = true;     // the picture being decoded is handed to the pane
    int64_t derniereMontree = INT64_MIN / 2; // when the last picture handed over was due
    int32_t intervalle = 0;
    int32_t echecs = 0;
    bool depuisSynchro = false; // the next H.264 picture is taken at the position itself
    bool cleSeule = false;      // the next picture is a key picture decoded alone: shown at once
    int32_t tailleImage = 0;
    uint8_t* image = nullptr; // the decode target
    bool remise = false;      // image is a buffer of the pane's hand-off: the picture may be handed over
    int64_t ancre = -1;       // where the first picture decoded in the pass starts: back steps search from it
    uint32_t numeroAncre = 0; // and its number
    uint32_t derniere = 0;    // the number of the last picture handed over in the pass, 0 none
    uint32_t rejoue = 0;      // a back step: the pictures up to this one are decoded again, it alone shown
    uint32_t depart = 0;      // the count of playback starts when the pass began
    int32_t seconde = 0;      // where a minute opened afresh is read from
};

OutilsMagneto OutilsMagneto::Defaut()
{
    OutilsMagneto o;
    o.AfficheLogo = [](int voie) { AfficheLogoVoie(voie); };
    o.GraphesDirectXCrees = [] { return Graphes().GraphesDirectXCrees.load() != 0; };
    o.ModeGraphe = [](int voie) { return Graphes().ModeGraphe[static_cast<std::size_t>(voie)].load(); };
    o.CodeMosaique = [] { return Live().MosaiqueCourante.load(); };
    o.ArreteRecuperation = [](int) {};
    o.Protection = ProtectionVisu();
    return o;
}

ThMagnetoVoie::ThMagnetoVoie(bool createSuspended, int voie, zr8::Clock& horloge, OutilsMagneto outils)
    : Voie(voie), horloge_(horloge), outils_(std::move(outils)), source_(voie, outils_.Protection, outils_.Transfert),
      decodeur_(voie),
      analyse_(horloge),
      TamponReserve(Alloue(TailleReserve))
{
    affichage_.Voie = voie;
    affichage_.Fenetres = &outils_.Fenetres;
    affichage_.Attends = [this](int64_t ms) { return Attends(ms); };
    affichage_.Trace = [this](const std::string& t) { Trace(t); };
    affichage_.Maintenant = [this] { return horloge_.nowMs(); };
    Etape(1);
    Demarre(createSuspended, "ThMagnetoVoie");
}

ThMagnetoVoie::~ThMagnetoVoie()
{
    Arrete();
    Etape(99);
    if (Voie >= 0 && Voie < NombreVoiesMagneto)
        LibereDecodeur(false);
    source_.Libere();
}

void ThMagnetoVoie::Execute()
{
    affichage_.CleRequise = true;
    DernierChemin = "bidon___bidon";
    if (!Attends(1000) || Voie < 0 || Voie >= NombreVoiesMagneto)
        return;
    VitesseInstantane = 1.0;
    LongueurReserve = 0;
    pause_ = PauseLecture();
    SousVerrou(Voie, [](FicheVoie& f) { f.AvancementMinute = 0; });
    affichage_.CompteurMJPEG = 0;
    Etape(2);
    while (BoucleGardee()) {
    }
}

// No exception leaves the loop: it is traced and the channel carries on from the loop top with
// the minute's buffer dropped.
bool ThMagnetoVoie::BoucleGardee()
{
    try {
        return Boucle();
    } catch (const std::exception& e) {
        Trace(std::string("Exception 7 : ") + e.what());
    } catch (...) {
        Trace("Exception 7 : inconnue");
    }
    source_.Ferme();
    TamponLecture.reset();
    return Attends(50);
}

// Steps 2 to 8 of the loop; false once the thread ends.
bool ThMagnetoVoie::Boucle()
{
    if (Terminated())
        return false;
    horloge_.sleepMs(1);
    if (ArretDemande())
        return false;
    if (Lecteur().ModeLive.load() != 0) {
        if (!Attends(50))
            return false;
        Deconnecte(false);
        return true;
    }
    Etape(3);
    if (SousVerrou(Voie, [](FicheVoie& f) { return f.ArretLecture.exchange(0) != 0; }))
        Deconnecte(true);
    Etape(30);
    // A pane lent to a comparison player or handed to the reduced-rate thread is left alone.
    if (SousVerrou(Voie, [](FicheVoie& f) { return f.VoieComparaison != 0 || f.Attente != 0; })) {
        Attends(50);
        Etape(31);
        return true;
    }
    Etape(32);
    Etape(4);
    bool unique = false;
    if (!SousVerrou(Voie, [](FicheVoie& f) { return f.LectureActive != 0; })) {
        if (!NonLecture())
            return true;
        unique = true;
    }
    if (PrendDecodeur())
        Tour(unique);
    return true;
}

// A pane this channel switched to its panel goes back to its picture (and its logo).
void ThMagnetoVoie::Deconnecte(bool logo)
{
    const int32_t codec = SousVerrou(Voie, [](FicheVoie& f) { return f.CodecEnregistre; });
    if (RouteImage(codec) || !ConnecteDX || !Lie() || affichage_.PanneauCible == nullptr
        || !affichage_.PanneauCible->SurPanneau())
        return;
    ConnecteDX = false;
    affichage_.PanneauCible->RetourImage(codec);
    Trace("DX : D\xE9" "connexion");
    if (logo)
        Logo();
}

// The pane's logo is painted by the main thread.
void ThMagnetoVoie::Logo()
{
    Synchronize([this] { outils_.AfficheLogo(Voie); });
}

// Step 7, the pane not playing: the decoder goes, and a request for the picture at the position
// starts a single-picture turn (true).
bool ThMagnetoVoie::NonLecture()
{
    LibereDecodeur(true);
    bool demande = SousVerrou(Voie, [](FicheVoie& f) {
        f.HauteurImage = f.LargeurImage = 0;
        const bool d = f.DemandeImagePosition != 0;
        f.DemandeImagePosition = 0;
        return d;
    });
    if (Visu().Mots.ModeDirectX != 0)
        demande = false;
    if (!demande) {
        Attends(100);
        return false;
    }
    LongueurReserve = 0;
    Trace("Vidage R\xE9serve");
    return true;
}

// The pane's hand-off buffers go at the end of the turn, also when the decoder was never
// obtained; the picture the overlay still draws from stays until a later release.
void ThMagnetoVoie::LibereDecodeur(bool attente)
{
    if (DecodeurPris && attente)
        Attends(250);
    if (RemiseAllouee) {
        TableVoies[static_cast<std::size_t>(Voie)].Remise.Libere();
        RemiseAllouee = false;
    }
    if (!DecodeurPris)
        return;
    DecodeurPris = false;
    decodeur_.Ferme([this](const std::string& t) { Trace(t); });
    TableVoies[static_cast<std::size_t>(Voie)].DecodeurLectureOuvert = 0;
}

// Step 8: the pane's hand-off buffers as decode targets, and the playback decoder instance, taken
// by an atomic test-and-set against the pane's other playback thread. False: try again later.
bool ThMagnetoVoie::PrendDecodeur()
{
    Etape(5);
    TableVoies[static_cast<std::size_t>(Voie)].Remise.Alloue();
    RemiseAllouee = true;
    const int32_t codec = SousVerrou(Voie, [](FicheVoie& f) { return f.CodecEnregistre; });
    if (!DecodeurPris) {
        Attends(250);
        if (TableVoies[static_cast<std::size_t>(Voie)].DecodeurLectureOuvert.exchange(1) != 0) {
            Attends(250);
            return false;
        }
        DecodeurPris = true;
        if (RouteImage(codec))
            decodeur_.Ouvre(codec, [this](const std::string& t) { Trace(t); });
        Synchronise_ = false;
        EnteteRequise = true;
    }
    if (!RouteImage(codec) && codec != CodecMpeg4)
        Synchronise_ = true;
    if (!TamponDX)
        TamponDX = Alloue(TailleDX);
    affichage_.TamponDX = TamponDX.get();
    Etape(6);
    return true;
}

// Steps 9 to 20: minute passes until one reaches its end or the turn ends. A single picture
// makes one pass: when its minute is missing or unreadable the turn ends there (the pane shows
// its logo), so that the channel takes up the next picture request instead of retrying a minute
// nobody asks for any more and following the position through the main thread's changes.
void ThMagnetoVoie::Tour(bool unique)
{
    Issue issue = PasseMinute(unique);
    while (issue == Issue::Rejoue && !unique)
        issue = PasseMinute(unique);
    if (issue == Issue::FinThread)
        return;
    Etape(13);
    TamponDX.reset();
    affichage_.TamponDX = nullptr;
    source_.Libere();
}

ThMagnetoVoie::Issue ThMagnetoVoie::PasseMinute(bool unique)
{
    if (ArretDemande())
        return Issue::FinThread;
    if (!unique && !LectureActive()) {
        AttendsReprise();
        return Issue::ArretTour;
    }
    Passe passe;
    passe.unique = unique;
    passe.t0 = horloge_.nowMs();
    const DepartLecture depart = DernierDepartLecture();
    const PositionLecture position = PositionMagneto();
    passe.depart = depart.numero;
    // The first pass after a start opens its minute at the start's second.
    const bool premiere = !unique && depart.numero != DepartVu;
    passe.seconde = premiere ? depart.seconde : position.Seconde;
    if (!unique)
        DepartVu = depart.numero;
    VitesseInstantane = position.VitesseLecture;
    pause_.Reinitialise();

    CameraMinute camera;
    SousVerrou(Voie, [&](FicheVoie& f) {
        camera.racine = f.RacineEnregistrement;
        camera.codec = f.CodecEnregistre;
        camera.reduit = f.EnregistrementReduit != 0;
        camera.adresse = f.AdresseEnregistreur;
        camera.port = f.PortEnregistreur;
        passe.sequenceSeule = f.EnregistreEnMpeg4 != 0;
        affichage_.Source = SourceVoie(f);
    });
    passe.codec = camera.codec;
    passe.routeImage = RouteImage(camera.codec);
    const AccesMinutes acces{Visu().Mots.EnregistreurLocal != 0, Lecteur().LiaisonLente.load() != 0,
                             Visu().AdresseLocale};
    const CheminsMinute chemins = CheminsDeMinute(camera, position, acces.liaisonLente);
    const bool change = chemins.video != DernierChemin;
    DernierChemin = chemins.video.substr(0, 400);
    Trace(chemins.video);
    if (!passe.routeImage && camera.codec != CodecMpeg4)
        Synchronise_ = true;
    if (!source_.Ouvre(camera, chemins, change, acces, [this](const std::string& t) { Trace(t); })) {
        // Once per missing minute: the pass is retried every 50 ms and nothing paints over it.
        if (passe.routeImage && CheminLogo != chemins.video)
            Logo();
        CheminLogo = chemins.video;
        MinuteManquee("Vide");
        return Issue::Rejoue;
    }
    CheminLogo.clear();
    return LitMinute(passe);
}

// The minute is done without pictures; the pass is tried again 50 ms later.
void ThMagnetoVoie::MinuteManquee(const std::string& trace)
{
    Trace(trace);
    source_.Ferme();
    TamponLecture.reset();
    SousVerrou(Voie, [](FicheVoie& f) { f.MinuteTerminee = 1; });
    Attends(50);
}

// Steps 15 to 20: the header, the carried bytes or the seek, the body, the pictures.
ThMagnetoVoie::Issue ThMagnetoVoie::LitMinute(Passe& passe)
{
    Etape(7);
    const int64_t reserve = LongueurReserve;
    const auto longueurFichier = static_cast<int64_t>(source_.Longueur());
    const int64_t longueur = longueurFichier + reserve;
    TamponLecture = Alloue(longueur + MargeLecture);
    if (!TamponLecture) {
        MinuteManquee(zr8::formatText("************ Erreur Allocation (%d) ******************", Entier(longueur)));
        return Issue::Rejoue;
    }
    char octets[TailleEnteteMinute];
    if (!source_.Fichier().read(octets, sizeof octets)) {
        MinuteManquee("Erreur Lecture ent\xEAte");
        return Issue::Rejoue;
    }
    const auto entete = LitEnteteMinute({octets, sizeof octets});
    if (!entete) {
        MinuteManquee("Duree / NbImg nulle");
        return Issue::Rejoue;
    }
    passe.nbImgFichier = entete->NbImg;
    passe.intervalle = IntervalleDebutMinute(entete->Duree, entete->NbImg, VitesseInstantane);
    passe.minute = MinutePleine(*entete);
    int64_t porteurs = 0;
    if (reserve == 0 || reserve >= longueur || !TamponReserve) {
        const uint64_t debut =
            PositionSeconde(passe.minute, static_cast<uint64_t>(longueurFichier), passe.seconde);
        if (debut > 0)
            source_.Fichier().seekg(static_cast<std::streamoff>(debut));
        passe.corps = debut > 0 ? longueurFichier - static_cast<int64_t>(debut)
                                : longueurFichier - static_cast<int64_t>(TailleEnteteMinute);
    } else {
        std::memcpy(TamponLecture.get(), TamponReserve.get(), static_cast<std::size_t>(reserve));
        porteurs = reserve;
        passe.corps = longueurFichier - static_cast<int64_t>(TailleEnteteMinute);
    }
    std::memset(TamponLecture.get() + porteurs + std::max<int64_t>(passe.corps, 0), 0, MargeLecture);
    Trace("Film OK");
    Etape(8);
    // Any flag left by a missing minute of this pane belongs to an earlier minute.
    SousVerrou(Voie, [&passe](FicheVoie& f) {
        f.MinuteTerminee = 0;
        f.IntervalleImages = passe.intervalle;
    });
    if (!passe.routeImage) {
        ConnectePanneau();
        passe.t0 = horloge_.nowMs(); // the connection waits up to two seconds: the schedule starts after it
    }

    const int64_t n = std::clamp<int64_t>(passe.corps, 0, LectureMax);
    passe.fin = porteurs;
    if (!LitCorps(passe, n)) {
        MinuteManquee("Erreur Lecture");
        return Issue::Rejoue;
    }
    Trace(zr8::formatText("READ %d(%d) / %d (%d)  / %d", Entier(n), Entier(porteurs), Entier(n), Entier(longueur),
                          Entier(passe.corps)));
    passe.longueur = std::max<int64_t>(passe.corps, 0) + porteurs;
    LongueurReserve = 0;
    passe.p = 0;
    passe.passees = 0;
    Synchronise(passe, true);
    Etape(9);
    const Issue issue = BoucleImages(passe);
    if (issue == Issue::FinThread || issue == Issue::ArretTour) {
        source_.Ferme();
        TamponLecture.reset();
        return issue;
    }
    FinMinute(passe);
    return Issue::Finie;
}

// Reads n body bytes at the data end (turned back when protected); false on a short read.
bool ThMagnetoVoie::LitCorps(Passe& passe, int64_t n)
{
    if (n <= 0)
        return true;
    auto* cible = TamponLecture.get() + passe.fin;
    if (!source_.Fichier().read(reinterpret_cast<char*>(cible), static_cast<std::streamsize>(n)))
        return false;
    source_.Debrouille(cible, Entier(n));
    passe.fin += n;
    return true;
}

// Step 17: the pane goes to its video panel, one pane switching at a time. The switch flag is
// tested and set under the DirectX lock, which is released before the call to the main thread.
void ThMagnetoVoie::ConnectePanneau()
{
    if (!Lie() || affichage_.PanneauCible == nullptr || affichage_.PanneauCible->SurPanneau())
        return;
    const int32_t codec = SousVerrou(Voie, [](FicheVoie& f) { return f.CodecEnregistre; });
    const int32_t mode = outils_.ModeGraphe(Voie);
    const bool differe = mode != -1 && codec != mode;
    if (differe)
        Attends(1000);
    ConnecteDX = true;
    while (!Stop()) {
        const bool tenu = EntreSectionCritiqueDX() == 0;
        const bool libre = tenu && BasculeDirectXEnCours == 0;
        if (libre)
            BasculeDirectXEnCours = 1;
        if (tenu)
            QuitteSectionCritiqueDX();
        if (libre) {
            affichage_.PanneauCible->BasculePanneau(codec);
            Trace("DX : Connexion");
            const bool rendu = EntreSectionCritiqueDX() == 0;
            BasculeDirectXEnCours = 0;
            if (rendu)
                QuitteSectionCritiqueDX();
            break;
        }
        Attends(100);
    }
    if (differe)
        Attends(1000);
    affichage_.CleRequise = true;
    Trace(zr8::formatText("DX : Connexion => %d", affichage_.PanneauCible->SurPanneau() ? 1 : 0));
}

// Finds the first key picture from the position: MPEG-4 by its start codes (a decoder that has
// decoded nothing yet starts at a sequence header, without which a key picture cannot be decoded:
// a seek may land between a key picture and the headers before it), H.264 on the
// picture route by the codec's key-picture search. At a minute's start H.264 always searches
// (the panel route starts at 0); later only while not synchronised.
void ThMagnetoVoie::Synchronise(Passe& passe, bool debutMinute)
{
    uint8_t* t = TamponLecture.get();
    if (passe.codec == CodecMpeg4 && !Synchronise_) {
        const bool sequenceSeule = passe.sequenceSeule || EnteteRequise;
        const int32_t i = ChercheCleMpeg4(t, Entier(passe.p), Entier(passe.fin), sequenceSeule, &passe.passees);
        if (i >= 0) {
            Synchronise_ = true;
            passe.p = i;
        }
    } else if (passe.codec == CodecH264 && passe.routeImage && (debutMinute || !Synchronise_)) {
        int32_t passees = 0;
        const int32_t r =
            ZELH264_ChercheImageRef(t + passe.p, Entier(passe.fin - passe.p), &passees, ImageRefMagneto);
        passe.passees += passees;
        Synchronise_ = r >= 0;
        if (r >= 0) {
            passe.p += r;
            passe.depuisSynchro = true;
        }
    }
}

// Step 19, the pictures of the minute until its end, the turn's end or the thread's.
ThMagnetoVoie::Issue ThMagnetoVoie::BoucleImages(Passe& passe)
{
    bool finDonnees = false;
    while (passe.p < passe.longueur) {
        const int64_t seuil = passe.codec == CodecJpeg ? RemplissageMinJpeg : RemplissageMin;
        if (passe.fin < passe.longueur && passe.fin - passe.p < seuil) {
            const int64_t n = std::min(LectureMax, passe.longueur - passe.fin);
            if (!LitCorps(passe, n))
                passe.longueur = passe.fin;
            std::memset(TamponLecture.get() + passe.fin, 0, MargeLecture);
        }
        if (!Synchronise_)
            Synchronise(passe, false);
        if (!passe.unique && !Pause(passe))
            return Issue::FinThread;
        Etape(11);
        passe.t1 = horloge_.nowMs();
        VitesseCourante(passe);
        Ancre(passe);
        NoteAncre(passe);
        const Saut saut = ImagesCles(passe);
        if (saut == Saut::Fin)
            break;
        if (saut == Saut::Saute)
            continue;
        ChoisitAffichage(passe);
        int32_t consomme = 0;
        bool image = false;
        uint8_t cle = 0;
        const int r = Decode(passe, &consomme, &image, &cle);
        if (r > 0)
            break;
        if (r == 0 && image) {
            if (!ApresImage(passe, consomme, cle != 0))
                break;
        } else if (r == 0) {
            passe.p += consomme; // taken by the decoder and held back: neither a picture nor a failure
        } else if (!ApresEchec(passe)) {
            finDonnees = true; // the last picture, unfinished, is carried or dropped
            break;
        }
        if (Stop())
            return Issue::FinThread;
        if (passe.unique ? !LectureActive() : TourInterrompu(passe))
            return Interrompt(passe);
    }
    if (!passe.unique && TourInterrompu(passe))
        return Interrompt(passe);
    if (finDonnees || passe.p >= passe.longueur)
        VideDecodeur(passe);
    return Issue::Finie;
}

// At the minute's end, the pictures the decoder still holds back (a stream whose pictures it
// reorders) are shown in order, each on its time.
void ThMagnetoVoie::VideDecodeur(Passe& passe)
{
    if (passe.codec != CodecH264 || !passe.routeImage || passe.unique)
        return;
    while (Pause(passe) && SousVerrou(Voie, [](FicheVoie& f) { return f.LectureActive != 0; })) {
        passe.t1 = horloge_.nowMs();
        VitesseCourante(passe);
        Ancre(passe);
        ChoisitAffichage(passe);
        if (passe.montre)
            CibleImage(passe);
        const DecodeurMagneto::Resultat r = decodeur_.VideH264(passe.montre ? passe.image : nullptr);
        if (!r.image)
            return;
        passe.tailleImage = r.taille;
        ApresImage(passe, 0, false);
    }
}

// The pause of step 19.3, with the steps back; false when the thread ends meanwhile. The
// pictures a back step decodes again go through without holding. A step forward after pictures
// passed over unseen (key pictures only, or decoded and not shown at speed) goes back for the
// picture after the one shown, as a back step does: every picture of the minute is stepped on.
bool ThMagnetoVoie::Pause(Passe& passe)
{
    if (passe.rejoue != 0)
        return true;
    for (;;) {
        Etape(10);
        bool pas = false, arriere = false;
        SousVerrou(Voie, [&](FicheVoie& f) {
            pas = f.DemandePas != 0;
            f.DemandePas = 0;
            const bool pause = f.LecturePause != 0 && f.LectureActive != 0;
            // A step back waits behind a step forward asked at the same time.
            if (!pas && f.DemandeImagePrecedente != 0) {
                f.DemandeImagePrecedente = 0;
                arriere = pause;
            }
            // Paused, the progress counts the pictures up to the one shown, so that each step
            // moves it by one.
            if (pause && !passe.pasAPas && passe.minute.NbImg != 0)
                f.AvancementMinute = AvancementImages(
                    passe, ImagesPasseesSansVue(passe) ? passe.derniere : NumeroImage(passe));
            passe.pasAPas = pause;
        });
        if (pas && passe.pasAPas && ImagesPasseesSansVue(passe) && Recale(passe, passe.derniere + 1))
            return true;
        const bool enPause = SousVerrou(Voie, [&](FicheVoie& f) {
            return pause_.EnPause(pas, f.PasLecture, f.LecturePause != 0, f.LectureActive != 0, passe.intervalle);
        });
        if (!enPause || (arriere && RecalePrecedente(passe)))
            return true;
        passe.reancre = true;
        if (!Attends(10))
            return false;
    }
}

// Pictures were counted after the last one shown: passed over to a key picture, or decoded and
// not handed over. A JPEG picture is always shown, and its pass never passes over.
bool ThMagnetoVoie::ImagesPasseesSansVue(const Passe& passe) const
{
    return passe.codec != CodecJpeg && passe.derniere != 0 && NumeroImage(passe) > passe.derniere;
}

// The first picture the pass decodes once synchronised: the back steps search the key pictures
// from there, and never go before it.
void ThMagnetoVoie::NoteAncre(Passe& passe)
{
    if (passe.ancre >= 0 || (passe.codec != CodecJpeg && !Synchronise_))
        return;
    passe.ancre = passe.p;
    passe.numeroAncre = NumeroImage(passe) + 1;
}

// A step back while paused: the pass goes back to the picture before the one shown (a JPEG
// picture at once, an MPEG-4 or H.264 picture from the key picture before it, the pictures
// between decoded again without being shown). False, the pane keeping its picture, when that
// picture lies before the first one the pass decoded (the minute's first picture, or the first
// after a seek).
bool ThMagnetoVoie::RecalePrecedente(Passe& passe)
{
    return passe.derniere != 0 && Recale(passe, passe.derniere - 1);
}

// The pass goes back to show the picture numbered `cible` next: from the key picture before it,
// the pictures between decoded again without being shown (a JPEG picture: the one before the
// position). False when the pass cannot reach it.
bool ThMagnetoVoie::Recale(Passe& passe, uint32_t cible)
{
    if (passe.ancre < 0 || cible < passe.numeroAncre)
        return false;
    uint8_t* t = TamponLecture.get();
    std::optional<DepartArriere> depart;
    if (passe.codec == CodecJpeg) {
        if (const int64_t debut = DebutJpegPrecedent(t, passe.p, passe.fin); debut >= passe.ancre)
            depart = DepartArriere{debut, cible};
    } else {
        depart = CleAvant(t, passe.ancre, passe.numeroAncre, passe.p, static_cast<CodecEnregistre>(passe.codec),
                          passe.sequenceSeule, cible);
    }
    if (!depart)
        return false;
    // Pictures a reordering decoder still holds come from further on: they go.
    if (passe.codec == CodecH264 && passe.routeImage)
        while (decodeur_.VideH264(nullptr).image) {
        }
    passe.p = depart->position;
    passe.montrees = 0;
    passe.sautees = depart->numero - 1;
    passe.passees = 0;
    passe.depuisSynchro = true;
    passe.cleSeule = false;
    passe.rejoue = cible;
    Trace(zr8::formatText("Image %u depuis %u", cible, depart->numero));
    return true;
}

// A speed change is taken at once, except by a JPEG pane of a mosaic of several panes, which
// keeps the speed of its minute's start.
void ThMagnetoVoie::VitesseCourante(Passe& passe)
{
    if (passe.codec != CodecJpeg || outils_.CodeMosaique() == CodeUneVoie) {
        const double vitesse = PositionMagneto().VitesseLecture;
        if (vitesse != VitesseInstantane) {
            VitesseInstantane = vitesse;
            passe.reancre = true;
        }
    }
    passe.intervalle = IntervalleImage(passe.minute.Duree, passe.minute.NbImg, VitesseInstantane);
    // Paused, the steps give the panel every picture, as on the picture route, whatever the speed.
    affichage_.Vitesse = passe.pasAPas ? 1.0 : VitesseInstantane;
    SousVerrou(Voie, [&passe](FicheVoie& f) { f.IntervalleImages = passe.intervalle; });
}

// After a pause, a speed change or a search that passed pictures, the schedule starts again from
// this picture: it is due one interval at the current speed after its start, plus one for each
// picture the search passed, and the next ones follow on the absolute schedule from there.
void ThMagnetoVoie::Ancre(Passe& passe)
{
    if (!passe.reancre && passe.passees <= 0)
        return;
    passe.reancre = false;
    passe.t0 = passe.t1;
    passe.base = NumeroImage(passe);
    passe.sautees += static_cast<uint32_t>(std::max(passe.passees, 0));
    passe.passees = 0;
}

// Fast or late playback goes from key picture to key picture, on both routes, counting the
// pictures passed over so that the key pictures are shown or pushed on their time. A key picture
// too late to be shown is passed over too: the next one needs nothing before it. Without a key
// picture left in the minute, its end is waited for on the schedule. A step while paused takes
// the next picture whatever the speed.
ThMagnetoVoie::Saut ThMagnetoVoie::ImagesCles(Passe& passe)
{
    if (passe.pasAPas || passe.unique || passe.codec == CodecJpeg || (passe.routeImage && !Synchronise_)
        || Lecteur().LiaisonLente.load() != 0)
        return Saut::Aucun;
    const int64_t echeance = Echeance(passe, NumeroImage(passe) + 1);
    const int64_t retard = passe.t1 - echeance;
    if (!ImagesClesSeules(VitesseInstantane, retard, !passe.routeImage))
        return Saut::Aucun;
    const auto codec = static_cast<CodecEnregistre>(passe.codec);
    uint8_t* t = TamponLecture.get();
    auto cle = ProchaineCle(t, Entier(passe.p), Entier(passe.fin), codec, passe.sequenceSeule);
    if (cle && cle->passees == 0) {
        if (MontreImage(VitesseInstantane, echeance, passe.derniereMontree, retard)) {
            passe.cleSeule = true;
            return Saut::Aucun;
        }
        cle = CleApres(t, Entier(passe.p), Entier(passe.fin), codec, passe.sequenceSeule);
    }
    if (!cle) {
        if (passe.fin < passe.longueur)
            return Saut::Aucun;
        return FinAHeure(passe) ? Saut::Fin : Saut::Saute;
    }
    passe.sautees += static_cast<uint32_t>(cle->passees);
    passe.p = cle->position;
    passe.depuisSynchro = true;
    passe.cleSeule = true;
    // The key picture is decoded and handed over when the picture before it is due.
    AttendsTour(passe, Echeance(passe, NumeroImage(passe)) - horloge_.nowMs(), true);
    return Saut::Saute;
}

// The minute's last picture is due at the pictures it counts from the pass start. The wait ends
// at once on a pause, a stop or a new start. Paused, the minute goes on (false): the steps show
// the pictures after the one shown.
bool ThMagnetoVoie::FinAHeure(Passe& passe)
{
    const MinuteLecture& m = passe.minute;
    const uint32_t reste = m.NbImg - std::min(m.imagesAvant, m.NbImg);
    const uint32_t derniere = std::max(NumeroImage(passe) + 1, reste) - 1;
    AttendsTour(passe, Echeance(passe, derniere) - horloge_.nowMs(), true);
    if (!Stop() && EnPause())
        return false;
    passe.p = passe.longueur;
    return true;
}

// The number in the pass of the last picture counted: decoded, or passed over by a search or
// to reach a key picture.
uint32_t ThMagnetoVoie::NumeroImage(const Passe& passe) const { return passe.montrees + passe.sautees; }

// When the n-th picture of the pass is due on the clock.
int64_t ThMagnetoVoie::Echeance(const Passe& passe, uint32_t n) const
{
    const uint32_t depuisOrigine = n > passe.base ? n - passe.base : 0;
    return passe.t0 + EcheanceImage(passe.minute.Duree, passe.minute.NbImg, VitesseInstantane, depuisOrigine);
}

// 0 a picture (image set), or bytes held back by the decoder or headers pushed alone to the panel
// (image clear); -1 a failure; 1 the end of a JPEG minute.
int ThMagnetoVoie::Decode(Passe& passe, int32_t* consomme, bool* image, uint8_t* cle)
{
    if (passe.codec == CodecJpeg && passe.p >= passe.fin)
        return 1;
    if (passe.routeImage)
        return DecodeImage(passe, consomme, image, cle);
    if (DecodePanneau(passe, consomme) != 0)
        return -1;
    // Headers pushed alone lead the next picture: they take no place on the schedule.
    *image = PaquetAvecImage(TamponLecture.get() + passe.p, *consomme, static_cast<CodecEnregistre>(passe.codec));
    return 0;
}

int ThMagnetoVoie::DecodeImage(Passe& passe, int32_t* consomme, bool* image, uint8_t* cle)
{
    const int64_t reste = passe.fin - passe.p;
    uint8_t* donnees = TamponLecture.get() + passe.p;
    if (passe.codec == CodecJpeg) {
        int32_t hauteur = 0, largeur = 0;
        const int code = outils_.Sorties.ExtraitImageMJPEG(affichage_, donnees,
                                                           Entier(std::min<int64_t>(LongueurMaxJpeg, reste)),
                                                           consomme, &hauteur, &largeur, passe.unique);
        *image = code == 0;
        return code == 0 ? 0 : -1;
    }
    DecodeurMagneto::Resultat r;
    if (passe.codec == CodecMpeg4) {
        CibleImage(passe);
        if (passe.image == nullptr) {
            Trace("PAS ALLOU\xE9");
            return -1;
        }
        r = decodeur_.Mpeg4(donnees, reste, passe.image);
    } else {
        if (!Synchronise_)
            return -1;
        if (passe.montre)
            CibleImage(passe);
        const bool cleSeule = std::exchange(passe.cleSeule, false);
        r = decodeur_.H264(donnees, reste, passe.depuisSynchro, passe.montre ? passe.image : nullptr);
        if (!r.appel)
            return -1;
        passe.depuisSynchro = false;
        if (cleSeule && !r.echec)
            SortCle(r, passe.montre ? passe.image : nullptr);
        passe.p += r.decalage;
        horloge_.sleepMs(1);
    }
    *consomme = r.consomme;
    *image = r.image;
    *cle = r.cle ? 1 : 0;
    passe.tailleImage = r.taille;
    return r.echec ? -1 : 0;
}

// A key picture decoded alone is shown at once: the decoder gives out what it holds back, the key
// picture last (it is the last sent, and nothing sent before it comes after it).
void ThMagnetoVoie::SortCle(DecodeurMagneto::Resultat& r, uint8_t* image)
{
    for (auto v = decodeur_.VideH264(image); v.image; v = decodeur_.VideH264(image)) {
        r.image = true;
        r.echec = false;
        r.taille = v.taille;
    }
}

// A free buffer of the pane's hand-off; when the overlay holds one and the other waits for it,
// the channel's own buffer, and the picture is not handed over.
void ThMagnetoVoie::CibleImage(Passe& passe)
{
    passe.image = TableVoies[static_cast<std::size_t>(Voie)].Remise.Libre();
    passe.remise = passe.image != nullptr;
    if (passe.remise)
        return;
    if (!ImagePropre)
        ImagePropre = Alloue(TailleImageVoie);
    passe.image = ImagePropre.get();
}

int ThMagnetoVoie::DecodePanneau(Passe& passe, int32_t* consomme)
{
    const int32_t reste = Entier(passe.fin - passe.p);
    uint8_t* donnees = TamponLecture.get() + passe.p;
    affichage_.EcheanceSuivante = Echeance(passe, NumeroImage(passe) + 1);
    if (passe.codec == CodecJpeg)
        return outils_.Sorties.EnvoieImageDX(affichage_, donnees, reste, consomme, ImageDXJpeg);
    return outils_.Sorties.EnvoieImageDX(affichage_, donnees, reste, consomme,
                                         passe.codec == CodecH264 ? ImageDXH264 : ImageDXMpeg4);
}

// After a picture: progress, the hand-off to the overlay, the pacing. False when the turn
// showed its single picture.
bool ThMagnetoVoie::ApresImage(Passe& passe, int32_t consomme, bool cle)
{
    passe.echecs = 0;
    EnteteRequise = false;
    ++passe.montrees;
    if (cle)
        Synchronise_ = true;
    Remet(passe);
    // The pictures of a back step are not steps forward, and nothing waits after them.
    if (passe.rejoue != 0) {
        if (NumeroImage(passe) >= passe.rejoue)
            passe.rejoue = 0;
        passe.p += consomme;
        return true;
    }
    pause_.ImageMontree();
    int64_t attente = Cadence(passe);
    if (passe.unique) {
        Trace("FINI 2");
        return false;
    }
    if (AttendApresImage(NumeroImage(passe), passe.nbImgFichier)) {
        if (outils_.CodeMosaique() == CodeUneVoie)
            attente = BorneAttenteUneVoie(attente, passe.routeImage, VitesseInstantane);
        AttendsTour(passe, attente, false);
    }
    passe.p += consomme;
    return true;
}

// The progress through the minute at the picture numbered `numero` (from 1): the time that
// picture was recorded at, the start of its interval, so that the second shown is its own.
double ThMagnetoVoie::AvancementImages(const Passe& passe, uint32_t numero)
{
    const MinuteLecture& m = passe.minute;
    return (double(std::max<uint32_t>(numero, 1) - 1) + m.imagesAvant) * 100.0 / m.NbImg;
}

// The progress through the minute, and the picture to the overlay (or the analysis) when it is
// one that is shown.
void ThMagnetoVoie::Remet(Passe& passe)
{
    const MinuteLecture& m = passe.minute;
    const uint32_t n = NumeroImage(passe);
    // The time of the picture on screen at every speed: a picture decoded and not shown leaves it.
    const uint32_t aLEcran = passe.montre ? n : passe.derniere;
    double avancement = -1;
    if (m.NbImg != 0 && aLEcran != 0)
        avancement = AvancementImages(passe, aLEcran);
    const bool remet = passe.codec != CodecJpeg && passe.routeImage && passe.montre;
    OrigineImage origine;
    if (remet && passe.remise) {
        origine = OrigineDecodeur(passe.codec);
        origine.Avancement = avancement;
    }
    if (passe.montre) {
        ImageDecodee decodee;
        if (passe.routeImage && passe.codec == CodecJpeg)
            decodee.rvb = &affichage_.ImageJpeg;
        else if (remet)
            decodee = {nullptr, passe.image, passe.tailleImage};
        analyse_.ApresImage(Voie, passe.unique, Visu().Mots.ModeDirectX != 0, decodee);
        passe.derniereMontree = Echeance(passe, n);
    }
    SousVerrou(Voie, [&](FicheVoie& f) {
        if (avancement >= 0)
            f.AvancementMinute = avancement;
        if (remet && passe.remise)
            f.Remise.Remet(passe.image, passe.tailleImage, std::move(origine));
        if (passe.montre)
            NumeroImageRemise = passe.derniere = n;
    });
}

// The playback decoder instance whose last picture a handed picture is, with that picture kept:
// the decoder goes on while the pane still shows it.
OrigineImage ThMagnetoVoie::OrigineDecodeur(int32_t codec) const
{
    const auto genre = codec == CodecMpeg4 ? OrigineImage::Genre::Mpeg4 : OrigineImage::Genre::H264;
    const int32_t instance = NumeroDecodeurMagneto(Voie);
    OrigineImage origine = OrigineImage::DepuisDecodeur(genre, instance, affichage_.Source);
    origine.Gardee = codec == CodecMpeg4 ? ZELMP4_DEC_GardeImage(instance) : ZELH264_GardeImage(instance);
    return origine;
}

// Whether the picture about to be decoded is handed to the pane: always for a single picture,
// JPEG pictures and the panel route; on the picture route when on time and far enough from the
// last one shown, and in a back step only the picture it goes back to.
void ThMagnetoVoie::ChoisitAffichage(Passe& passe)
{
    if (passe.rejoue != 0 && passe.routeImage && passe.codec != CodecJpeg) {
        passe.montre = NumeroImage(passe) + 1 >= passe.rejoue;
        return;
    }
    const int64_t echeance = Echeance(passe, NumeroImage(passe) + 1);
    passe.montre = passe.pasAPas || passe.unique || !passe.routeImage || passe.codec == CodecJpeg
        || MontreImage(VitesseInstantane, echeance, passe.derniereMontree, passe.t1 - echeance);
}

int64_t ThMagnetoVoie::Cadence(const Passe& passe) const
{
    if (Lecteur().LiaisonLente.load() != 0)
        return passe.intervalle;
    return std::max<int64_t>(Echeance(passe, NumeroImage(passe)) - horloge_.nowMs(), 1);
}

// After a failure: an unfinished last picture is carried into the next minute, otherwise the
// reader skips to the next start. False: the minute ends here.
bool ThMagnetoVoie::ApresEchec(Passe& passe)
{
    ++passe.echecs;
    const auto codec = static_cast<CodecEnregistre>(passe.codec);
    const int64_t reste = passe.longueur - passe.p;
    if (passe.codec == CodecJpeg && reste < ResteMinJpeg) {
        passe.p = passe.longueur;
        Trace("BREAK apr\xE8s Erreur");
        return false;
    }
    if (reste > 0 && reste < LimiteReserve(codec)) {
        if (passe.codec != CodecJpeg && TamponReserve) {
            const int64_t copie = std::min(reste, passe.fin - passe.p);
            std::memcpy(TamponReserve.get(), TamponLecture.get() + passe.p, static_cast<std::size_t>(copie));
            LongueurReserve = Entier(copie);
            Trace(zr8::formatText("Mise en RESERVE = %d", Entier(copie)));
        }
        Trace("BREAK apr\xE8s Erreur");
        return false;
    }
    Trace(zr8::formatText("ERREUR Mise en RESERVE : %d - %d = %d / %d", Entier(passe.longueur), Entier(passe.p),
                          Entier(reste), TailleReserve));
    if (passe.codec == CodecH264) {
        Attends(10);
        Trace(zr8::formatText("Erreur %d : %d %d", passe.echecs, Entier(passe.p), Entier(passe.longueur)));
    }
    passe.p = ProchainDepart(TamponLecture.get(), Entier(passe.p), Entier(passe.fin), codec);
    LongueurReserve = 0;
    return true;
}

// Step 20: the minute is done; wait until the minute advance clears the flag. The single picture
// at the position has not played the minute: playback started meanwhile (a search hit opened, an
// hour chosen) plays it from its start instead of passing on to the next minute.
void ThMagnetoVoie::FinMinute(Passe& passe)
{
    Etape(12);
    Trace(zr8::formatText("FINI----- %d/%d (%d)", Entier(passe.fin), Entier(passe.p), Entier(passe.longueur)));
    source_.Ferme();
    TamponLecture.reset();
    if (!passe.unique)
        SousVerrou(Voie, [](FicheVoie& f) { f.MinuteTerminee = 1; });
    Trace("Synchro Etape 1");
    for (;;) {
        const bool attend =
            SousVerrou(Voie, [](FicheVoie& f) { return f.LectureActive != 0 && f.MinuteTerminee != 0; });
        if (!attend)
            break;
        if (!Attends(10))
            return;
    }
    Trace("Synchro Etape 2");
    Attends(70);
}

bool ThMagnetoVoie::RouteImage(int32_t codec) const
{
    const bool modeDirectX = Visu().Mots.ModeDirectX != 0;
    return !(modeDirectX && (codec == CodecH264 || !outils_.GraphesDirectXCrees()));
}

bool ThMagnetoVoie::Lie() { return LieAffichage(affichage_, outils_.Fenetres) == 0; }

// Waits ms in slices of 10 ms; false, early, once a stop byte is set.
bool ThMagnetoVoie::Attends(int64_t ms)
{
    for (; ms > 0; ms -= TranchesAttenteMs) {
        if (Stop())
            return false;
        horloge_.sleepMs(std::min(ms, TranchesAttenteMs));
    }
    return !Stop();
}

bool ThMagnetoVoie::Stop() const { return Terminated() || FinApplication.load() != 0; }

bool ThMagnetoVoie::LectureActive() const
{
    return SousVerrou(Voie, [](FicheVoie& f) { return f.LectureActive != 0; });
}

bool ThMagnetoVoie::EnPause() const
{
    return SousVerrou(Voie, [](FicheVoie& f) { return f.LecturePause != 0 && f.LectureActive != 0; });
}

// The pane stopped playing, or playback started again since the pass began: the pass is over.
bool ThMagnetoVoie::TourInterrompu(const Passe& passe) const
{
    return DepartsLecture() != passe.depart || !LectureActive();
}

// Waits ms as Attends does, ending early once the turn is interrupted, and with `pause` once the
// pane is paused, so that a stop, a new start or a pause is taken at once; false when it ended
// early.
bool ThMagnetoVoie::AttendsTour(const Passe& passe, int64_t ms, bool pause)
{
    for (; ms > 0; ms -= TranchesAttenteMs) {
        if (Stop() || TourInterrompu(passe) || (pause && EnPause()))
            return false;
        horloge_.sleepMs(std::min(ms, TranchesAttenteMs));
    }
    return !Stop();
}

// After a stop, with several panes, up to 1500 ms for the others to stop too; a new start ends
// the wait, so that the panes start again together.
void ThMagnetoVoie::AttendsReprise()
{
    if (NombreVoiesMosaique.load() <= 1)
        return;
    for (int64_t ms = 1500; ms > 0 && !LectureActive(); ms -= TranchesAttenteMs)
        if (!Attends(std::min(ms, TranchesAttenteMs)))
            return;
}

// The turn ends without finishing its minute: no minute-done flag, which would hold the pane
// at the minute's end when playback has started again meanwhile.
ThMagnetoVoie::Issue ThMagnetoVoie::Interrompt(Passe& passe)
{
    outils_.ArreteRecuperation(Voie);
    Trace("FINI 1");
    AttendsReprise();
    return passe.unique ? Issue::Finie : Issue::ArretTour;
}

void ThMagnetoVoie::Trace(const std::string& texte) const
{
    EcritLogHorloge(texte, Voie, UniteTrace, horloge_.nowMs());
}

void ThMagnetoVoie::Etape(int32_t etape) { EcritEtape(EtapeThread.Lecture, Voie, etape); }
