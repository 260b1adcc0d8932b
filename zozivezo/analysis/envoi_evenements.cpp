/*
 * Turns analysis results and pending alarm requests into texts for the monitors and the alarm
 * manager. SourceDe gathers the camera's identity and sockets; EnvoieEvenementAnalyse and
 * EnvoieActionsAlarme then look up the camera's stream objects and send through them. What has
 * already been announced is remembered on the variant 2 object, in MouvementSignale and
 * DernierNbObjets, so repeated results do not flood the monitors. Request bytes are read and
 * cleared in one exchange, so a request is served once.
 */
#include "zozivezo/analysis/envoi_evenements.h"

#include <thread>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/heure_locale.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/textes_evenements.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_atomique.h"

namespace {

bool finApplication() { return Etat().FlagFinApplication != 0; }

// The first (or, with `dernier`, the last) other object of the camera that `accepte` takes.
template <typename F>
int chercheSoeur(int32_t numeroCamera, int32_t indexCamera, bool dernier, F accepte)
{
    // The caller's own index is the answer when no other object fits, so a camera with a single
    // stream ends up using its own object.
    int trouve = indexCamera;
    MoteurAcquisition& m = Moteur();
    for (int i = 0; i < std::min<int>(m.NombreThreadsRecupVideo, NombreMaxVoies); ++i) {
        const TH_RecupVideo* o = m.ThreadsRecupVideo[std::size_t(i)];
        if (i == indexCamera || !o || o->NumeroCamera != numeroCamera || !accepte(*o))
            continue;
        trouve = i;
        // Without this break the loop runs on, and the last match wins.
        if (!dernier)
            break;
    }
    return trouve;
}

void envoieAlarmeGestion(const SourceEvenements& s, const std::string& texte)
{
    const DestinationsEvenements d = Destinations();
    EnvoieDatagramme(*s.SocketAlarmes, d.AdresseGestionAlarmes, d.PortGestionAlarmes, texte);
    std::this_thread::yield();
}

// Motion: the zoom target and the blobs once per motion episode, the alarm line every time.
// False when the program's end stopped a round.
bool envoieMouvement(const SourceEvenements& s, TH_RecupVideo& v, TH_RecupVideo& m, int32_t h, int32_t w, int n,
                     const int32_t x[], const int32_t y[])
{
    // The episode's state is kept on v, while the texts go out through m, the object chosen for
    // the monitors.
    if (!v.MouvementSignale) {
        const auto cible = v.ZoomSurMouvement ? CibleZoom(h, w, n, x, y) : std::nullopt;
        // Leaving here, or at the next send, skips the marking below: the episode still counts as
        // unannounced, and the alarm line is not sent either.
        if (cible && EnvoieAuxMoniteurs(m, *s.SocketMoniteurs, TexteZoomNumerique(s.NumeroCamera, *cible),
                                        finApplication, true) == FinTournee::Arret)
            return false;
        if (EnvoieAuxMoniteurs(m, *s.SocketMoniteurs, TexteMouvement(s.NumeroCamera, h, w, n, x, y), finApplication,
                               true) == FinTournee::Arret)
            return false;
        // Nothing in these functions sets it back to 0; a new episode is announced only after it
        // has been cleared elsewhere.
        v.MouvementSignale = 1;
    }
    envoieAlarmeGestion(s, TexteAlarme("MVT", s.NumeroCamera, true));
    return true;
}

void envoieObjets(const SourceEvenements& s, TH_RecupVideo& v, int32_t h, int32_t w, int n, const int32_t x[],
                  const int32_t y[])
{
    // Only a change in the count sends anything: going from 2 to 3 objects does, while 2 objects
    // that merely moved do not. A fall to 0 is sent as well, with the alarm state false, and
    // leaves ObjetsSignales as it was.
    if (n == v.DernierNbObjets)
        return;
    EnvoieAuxMoniteurs(v, *s.SocketMoniteurs, TexteObjets(s.NumeroCamera, n, x, y, w, h), nullptr, true);
    envoieAlarmeGestion(s, TexteAlarme("OBJ", s.NumeroCamera, n >= 1));
    v.DernierNbObjets = n;
    if (n > 0)
        v.ObjetsSignales = 1;
}

// The camera's last picture copied into the alarm picture folder under its label and the time.
// Nothing when no folder is set; a failed copy is ignored.
void copieImage(const SourceEvenements& s)
{
    const std::filesystem::path& dossier = Etat().Reglages.DossierImagesAlarme;
    char source[16];
    // The file number is the index plus one on three digits: index 0 reads 001.bmp.
    std::snprintf(source, sizeof source, "%.03d.bmp", s.IndexCamera + 1);
    // The label is cut to 20 bytes, and the time in the name goes down to the second. When no name
    // can be made of them, nothing is copied.
    const auto nom = zr8::fileNameFromLabel(s.Libelle.substr(0, 20) + "-" + zr8::localTimeText("%d-%m-%Y %H-%M-%S"), ".bmp");
    if (!dossier.empty() && nom)
        CopieFichierRemplace(Etat().Dossiers.RepDonnees / source, zr8::entryOnDisk(dossier, *nom));
}

// The first pending action of the object, its request byte cleared; empty when none.
std::string actionEnAttente(TH_RecupVideo& o, const std::string& libelle)
{
    // One action is taken per call, in this fixed order; a request further down keeps its byte set
    // and waits for a later call.
    if (o.DemandeBip.exchange(0))
        return TexteBip();
    if (o.DemandeConsigne.exchange(0))
        return TexteConsigne(o.NomConsigne.str());
    if (o.DemandePlan.exchange(0))
        return TextePlan(libelle);
    if (o.DemandeEcran.exchange(0))
        return TexteEcran(libelle);
    return {};
}

} // namespace

// The result points at the sockets of a, so it must not be used after a is gone. The label is a
// copy, left empty when the channel has no object.
SourceEvenements SourceDe(TH_analyse& a)
{
    SourceEvenements s;
    s.ModeReglage = a.ModeReglage != 0;
    s.NumeroCamera = a.NumeroCamera;
    s.IndexCamera = a.IndexCamera;
    if (const TH_RecupVideo* o = ObjetDeVoie(a.IndexCamera))
        s.Libelle = o->LibelleCamera.str();
    s.SocketMoniteurs = &a.SocketMoniteurs;
    s.SocketAlarmes = &a.SocketAlarmes;
    return s;
}

int ChercheVariante2(int32_t numeroCamera, int32_t indexCamera)
{
    return chercheSoeur(numeroCamera, indexCamera, false, [](const TH_RecupVideo& o) { return o.VarianteFlux == 2; });
}

int ChercheVarianteMoniteurs(int32_t numeroCamera, int32_t indexCamera)
{
    // Each candidate is judged by its own setting: it fits when its variant is the one it names
    // for the monitors.
    return chercheSoeur(numeroCamera, indexCamera, false, [](const TH_RecupVideo& o) {
        return o.VarianteFlux == (o.MoniteursSurVariante2 ? 2 : 1);
    });
}

std::string NomFichierVariante1(int32_t numeroCamera, int32_t indexCamera)
{
    // Takes the last match, unlike the two searches above. With no variant 1 among the other
    // objects, the name comes from the camera's own object, whatever its variant.
    const int i =
        chercheSoeur(numeroCamera, indexCamera, true, [](const TH_RecupVideo& o) { return o.VarianteFlux == 1; });
    const TH_RecupVideo* o = ObjetDeVoie(i);
    return o ? o->NomFichierEnregistrement.str() : std::string();
}

void EnvoieEvenementAnalyse(const SourceEvenements& s, int genre, int32_t h, int32_t w, int n, const int32_t x[],
                            const int32_t y[], const ResultatsPassage* passage)
{
    if (s.ModeReglage)
        return;
    TH_RecupVideo* v = ObjetDeVoie(ChercheVariante2(s.NumeroCamera, s.IndexCamera));
    TH_RecupVideo* m = ObjetDeVoie(ChercheVarianteMoniteurs(s.NumeroCamera, s.IndexCamera));
    if (!v || !m)
        return;
    // Keeps the count within the blob arrays before the text builders read x and y.
    n = std::clamp(n, 0, NombreTaches);
    if (genre == EvenementMouvement)
        envoieMouvement(s, *v, *m, h, w, n, x, y);
    else if (genre == EvenementObjets)
        envoieObjets(s, *v, h, w, n, x, y);
    else if ((genre == EvenementPassage || genre == EvenementSansPassage) && passage) {
        EnvoieAuxMoniteurs(*v, *s.SocketMoniteurs,
                           TextePassages(genre == EvenementPassage ? "SNS" : "ISS", s.NumeroCamera, *passage), nullptr,
                           true);
        envoieAlarmeGestion(s, TexteAlarme("SNS", s.NumeroCamera, true));
    }
}

void EnvoieActionsAlarme(const SourceEvenements& s)
{
    TH_RecupVideo* v = ObjetDeVoie(ChercheVariante2(s.NumeroCamera, s.IndexCamera));
    // The picture copy is requested on the camera's own object, the other actions on the variant 2
    // one. It comes before the test of v, so it is done even when v is null.
    if (TH_RecupVideo* propre = ObjetDeVoie(s.IndexCamera); propre && propre->DemandeCopieImage.exchange(0))
        copieImage(s);
    if (!v)
        return;
    // The request byte is cleared before the text goes out, so a round stopped by the program's
    // end is not tried again.
    const std::string texte = actionEnAttente(*v, s.Libelle);
    if (!texte.empty())
        EnvoieAuxMoniteurs(*v, *s.SocketMoniteurs, texte, finApplication);
}
