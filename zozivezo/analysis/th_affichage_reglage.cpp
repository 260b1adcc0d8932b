#include "zozivezo/analysis/th_affichage_reglage.h"

#include <algorithm>
#include <exception>

#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/etat_programme.h"

namespace {

constexpr int64_t PeriodeCirculationMs = 10;
constexpr int64_t PeriodeAffichageMs = 40;
constexpr int64_t IntervalleEchantillonMs = 1000;
constexpr int SecondesHorlogeReculee = 100;
constexpr int SecondesAvantEcranSansImage = 5;

std::atomic<DessinApercu*> dessinInstalle{nullptr};

int voieApercu() { return Etat().IndexVoieApercu.load(); }

TH_analyse* analyseApercu(int voie)
{
    return voie >= 0 && voie < NombreMaxVoies ? ThreadsAnalyse().ThreadsAnalyse[size_t(voie)].load() : nullptr;
}

// The pending picture, copied whole (its announced length, bounded by its buffer).
std::vector<uint8_t> copie(const TamponOctets& tampon, int32_t longueur)
{
    const int32_t n = std::clamp(longueur, 0, tampon.Taille());
    const uint8_t* octets = tampon.Donnees();
    return octets ? std::vector<uint8_t>(octets, octets + n) : std::vector<uint8_t>();
}

struct EtatAcquisition {
    bool Inactif = false;
    bool EnDefaut = false;
    std::string Libelle;
};

// Takes the pending pictures over under the camera lock; both ready bytes end 0.
EtatAcquisition prendImages(int voie, ImagesApercu& images)
{
    EtatAcquisition etat;
    VerrouCamera verrou(voie);
    if (TH_RecupVideo* objet = ObjetDeVoie(voie)) {
        etat.Inactif = objet->Inactif != 0;
        etat.EnDefaut = objet->EnDefaut != 0;
        etat.Libelle = objet->LibelleCamera.str();
    }
    TH_analyse* analyse = analyseApercu(voie);
    if (!analyse)
        return etat;
    images.DirecteNouvelle = analyse->ImageDirectePrete == 1;
    images.RetourNouvelle = analyse->ImageRetourPrete == 1;
    analyse->ImageDirectePrete = 0;
    analyse->ImageRetourPrete = 0;
    if (images.DirecteNouvelle) {
        images.Directe = copie(analyse->ImageDirecte, analyse->TailleImageDirecte);
        images.Hauteur = analyse->HauteurImageDirecte;
        images.Largeur = analyse->LargeurImageDirecte;
    }
    if (images.RetourNouvelle)
        images.Retour = copie(analyse->ImageRetour, analyse->TailleImageRetour);
    if (images.DirecteNouvelle || images.RetourNouvelle)
        images.Resultats = CopieResultats(*analyse, ObjetDeVoie(voie));
    return etat;
}

// The held counting boxes the drawing changed go back to the analysis object.
void rendTenues(int voie, const ResultatsApercu& resultats)
{
    if (std::ranges::none_of(resultats.Tenues, [](bool tenue) { return tenue; }))
        return;
    VerrouCamera verrou(voie);
    if (TH_analyse* analyse = analyseApercu(voie))
        RendTenues(*analyse, resultats);
}

int32_t compteurImagesApercu()
{
    const int voie = voieApercu();
    VerrouCamera verrou(voie);
    const TH_RecupVideo* objet = ObjetDeVoie(voie);
    return objet ? int32_t(objet->NombreImages) : 0;
}

} // namespace

void InstalleDessinApercu(DessinApercu* dessin) { dessinInstalle = dessin; }

TH_AffichageReglage::TH_AffichageReglage(bool suspendu)
{
    SetName("affichage");
    // The rate measure starts with the thread (here, on the creating thread, since the meter
    // belongs to the main thread).
    MesureDebit() = MesureDebitApercu{};
    if (!suspendu)
        Start();
}

TH_AffichageReglage::~TH_AffichageReglage()
{
    if (Started())
        ArreteEtAttend(*this, "affichage reglage");
}

void TH_AffichageReglage::Execute()
{
    for (;;) {
        if (!DortSaufArret(*this, circulationOuverte_ ? PeriodeCirculationMs : PeriodeAffichageMs))
            return;
        Synchronize([this] {
            // A picture that cannot be copied (memory) drops this paint only.
            try {
                PeintApercu();
            } catch (const std::exception&) {
            }
        });
    }
}

void TH_AffichageReglage::PeintApercu()
{
    const int voie = voieApercu();
    if (voie < 0)
        return;
    DessinApercu* dessin = dessinInstalle.load();
    circulationOuverte_ = dessin && dessin->CirculationOuverte();
    bool actif;
    {
        VerrouCamera verrou(voie);
        actif = AffichageActif != 0;
    }
    const ReglagesProgramme& reglages = Etat().Reglages;
    if (!actif) {
        EcranSansImage = SilenceAnnoncee = false;
        if (!dessin)
            return;
        dessin->SansAffichage();
        // A camera whose ping got no answer was not connected: the preview says so.
        if (reglages.PingAvantConnexion != 0 && reglages.EtatPing == PingEchoue)
            dessin->SansReponse();
        return;
    }
    // A camera that could not be pinged was connected all the same: its pictures show.
    if (reglages.PingAvantConnexion != 0 && reglages.EtatPing != PingRepondu && reglages.EtatPing != PingImpossible) {
        if (dessin)
            dessin->SansReponse();
        return;
    }
    const int ecart = SecondesSansImage(this);
    ImagesApercu images;
    const EtatAcquisition etat = prendImages(voie, images);
    if (!images.DirecteNouvelle && !images.RetourNouvelle)
        return signaleSilence(dessin, ecart, etat.Inactif, etat.EnDefaut, etat.Libelle);
    if (images.DirecteNouvelle) {
        HeureDerniereImage = zr8::clock().nowMs();
        if (SilenceAnnoncee && dessin)
            dessin->AnnonceRetour(etat.Libelle);
        EcranSansImage = SilenceAnnoncee = false;
    }
    if (!dessin)
        return;
    if (etat.Inactif)
        dessin->Efface();
    else if (ecart > SecondesAvantEcranSansImage || etat.EnDefaut)
        dessin->SansImage();
    images.DernierComptageAffiche = DernierComptageAffiche;
    dessin->Dessine(images);
    DernierComptageAffiche = images.DernierComptageAffiche;
    rendTenues(voie, images.Resultats);
}

// A camera that sends nothing, or garbage the acquisition cannot make a picture of, would
// otherwise leave its last picture on screen for good.
void TH_AffichageReglage::signaleSilence(DessinApercu* dessin, int ecart, bool inactif, bool enDefaut,
                                         const std::string& libelle)
{
    if (!dessin || inactif)
        return;
    if (!EcranSansImage && (ecart > SecondesAvantEcranSansImage || enDefaut)) {
        dessin->SansImage();
        EcranSansImage = true;
    }
    // A fault alone is how every connection starts: only a silence is said.
    if (!SilenceAnnoncee && ecart > SecondesAvantEcranSansImage) {
        dessin->AnnonceSansImage(libelle);
        SilenceAnnoncee = true;
    }
}

MesureDebitApercu& MesureDebit()
{
    static MesureDebitApercu mesure;
    return mesure;
}

int SecondesSansImage(TH_AffichageReglage* affichage)
{
    if (!affichage)
        return 0;
    const int64_t maintenant = zr8::clock().nowMs();
    if (affichage->HeureDerniereImage == 0)
        affichage->HeureDerniereImage = maintenant;
    const int64_t ecartMs = maintenant - affichage->HeureDerniereImage;
    return ecartMs < 0 ? SecondesHorlogeReculee : int(std::min<int64_t>(ecartMs / 1000, INT32_MAX));
}

namespace {

// A new measure from this call on: nothing counted before it, no sample yet.
void redemarreMesure(MesureDebitApercu& m, int64_t maintenant, int32_t compteur)
{
    m = MesureDebitApercu{};
    m.DebutMesureDebit = maintenant;
    m.DernierCompteur = std::max(compteur, 0);
}

// The pictures of the window over the time its samples cover, rounded to the nearest.
int32_t debitFenetre(const MesureDebitApercu& m)
{
    int64_t images = 0, duree = 0;
    for (size_t i = 0; i < m.FenetreDebit.size(); ++i) {
        images += m.FenetreDebit[i];
        duree += m.DureesFenetre[i];
    }
    return duree > 0 ? int32_t((images * 1000 + duree / 2) / duree) : 0;
}

} // namespace

std::optional<int> DebitImagesParSeconde()
{
    MesureDebitApercu& m = MesureDebit();
    const int64_t maintenant = zr8::clock().nowMs();
    const int32_t compteur = compteurImagesApercu();
    // No measure, no picture yet, or the counter was zeroed since the last sample (a new
    // connection): the pictures already counted cover a time nobody measured.
    if (m.DebutMesureDebit == 0 || compteur <= 0 || compteur < m.DernierCompteur)
        redemarreMesure(m, maintenant, compteur);
    const int64_t ecoule = maintenant - m.DebutMesureDebit;
    if (ecoule - m.DernierEchantillon < IntervalleEchantillonMs)
        return m.DernierEchantillon > 0 ? std::optional<int>(m.DebitMoyen) : std::nullopt;
    m.FenetreDebit = {m.FenetreDebit[1], m.FenetreDebit[2], compteur - m.DernierCompteur};
    m.DureesFenetre = {m.DureesFenetre[1], m.DureesFenetre[2], ecoule - m.DernierEchantillon};
    m.DernierEchantillon = ecoule;
    m.DernierCompteur = compteur;
    m.DebitMoyen = debitFenetre(m);
    return m.DebitMoyen;
}

void RazCompteurDebit(TH_AffichageReglage* /*affichage*/)
{
    const int voie = voieApercu();
    {
        VerrouCamera verrou(voie);
        if (TH_RecupVideo* objet = ObjetDeVoie(voie))
            objet->NombreImages = 0;
    }
    // Pictures may come before the next rate call sees the counter at 0.
    MesureDebit().DebutMesureDebit = 0;
}

void RazChronoAffichage(TH_AffichageReglage* affichage)
{
    if (affichage) {
        affichage->HeureDerniereImage = 0;
        affichage->EcranSansImage = affichage->SilenceAnnoncee = false;
    }
}
