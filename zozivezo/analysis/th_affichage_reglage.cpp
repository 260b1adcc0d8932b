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
constexpr int32_t PingRepondu = 2;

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
};

// Takes the pending pictures over under the camera lock; both ready bytes end 0.
EtatAcquisition prendImages(int voie, ImagesApercu& images)
{
    EtatAcquisition etat;
    VerrouCamera verrou(voie);
    if (TH_RecupVideo* objet = ObjetDeVoie(voie)) {
        etat.Inactif = objet->Inactif != 0;
        etat.EnDefaut = objet->EnDefaut != 0;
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
    // The rate window starts empty with the thread (zeroed here, on the creating thread, since
    // the meter belongs to the main thread).
    MesureDebit().FenetreDebit = {};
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
    if (!actif) {
        EcranSansImage = false;
        if (dessin)
            dessin->SansAffichage();
        return;
    }
    const ReglagesProgramme& reglages = Etat().Reglages;
    if (reglages.PingAvantConnexion != 0 && reglages.EtatPing != PingRepondu) {
        if (dessin)
            dessin->SansReponse();
        return;
    }
    const int ecart = SecondesSansImage(this);
    ImagesApercu images;
    const EtatAcquisition etat = prendImages(voie, images);
    if (!images.DirecteNouvelle && !images.RetourNouvelle)
        return signaleSilence(dessin, ecart, etat.Inactif, etat.EnDefaut);
    if (images.DirecteNouvelle) {
        HeureDerniereImage = zr8::clock().nowMs();
        EcranSansImage = false;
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
void TH_AffichageReglage::signaleSilence(DessinApercu* dessin, int ecart, bool inactif, bool enDefaut)
{
    if (!dessin || EcranSansImage || inactif)
        return;
    if (ecart > SecondesAvantEcranSansImage || enDefaut) {
        dessin->SansImage();
        EcranSansImage = true;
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

int DebitImagesParSeconde()
{
    MesureDebitApercu& m = MesureDebit();
    const int64_t maintenant = zr8::clock().nowMs();
    const int32_t compteur = compteurImagesApercu();
    if (m.DebutMesureDebit == 0 || compteur <= 0) {
        m.DebitMoyen = 0;
        m.DernierEchantillon = 0;
        m.DernierCompteur = 0;
        m.DebutMesureDebit = maintenant;
    }
    const int64_t ecoule = maintenant - m.DebutMesureDebit;
    if (ecoule - m.DernierEchantillon < IntervalleEchantillonMs)
        return m.DebitMoyen;
    m.DernierEchantillon = ecoule;
    m.FenetreDebit = {m.FenetreDebit[1], m.FenetreDebit[2], 0};
    if (compteur < m.DernierCompteur) {
        m.DernierCompteur = 0;
        m.FenetreDebit = {};
    }
    m.FenetreDebit[2] = compteur - m.DernierCompteur;
    m.DebitMoyen = (m.FenetreDebit[0] + m.FenetreDebit[1] + m.FenetreDebit[2]) / 3;
    m.DernierCompteur = compteur;
    return m.DebitMoyen;
}

void RazCompteurDebit(TH_AffichageReglage* /*affichage*/)
{
    const int voie = voieApercu();
    VerrouCamera verrou(voie);
    if (TH_RecupVideo* objet = ObjetDeVoie(voie))
        objet->NombreImages = 0;
}

void RazChronoAffichage(TH_AffichageReglage* affichage)
{
    if (affichage) {
        affichage->HeureDerniereImage = 0;
        affichage->EcranSansImage = false;
    }
}
