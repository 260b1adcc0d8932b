#include "viewer/live/decode/th_transport_client.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/tcp_io.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/panes/source_voie.h"
#include "platform/texte_formate.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr char Garde[] = "BIDON"; // the recorder's keep-alive
constexpr long LongueurGarde = sizeof Garde - 1;

// The recorder address the viewer falls back on, read under the main lock.
std::string AdresseDefaut()
{
    GardeSectionCritique garde;
    return Lecteur().AdresseServeur.substr(0, LargeurAdresseServeur);
}

} // namespace

bool GardesSeules(const uint8_t* octets, long lu)
{
    if (lu <= 0 || lu % LongueurGarde != 0)
        return false;
    for (long i = 0; i < lu; i += LongueurGarde)
        if (std::memcmp(octets + i, Garde, LongueurGarde) != 0)
            return false;
    return true;
}

TH_TransportClient::TH_TransportClient(bool createSuspended, int voie, zr8::Clock& horloge)
    : Voie(voie), Tampon(new uint8_t[TailleTampon]), horloge_(horloge), lecture_(new uint8_t[TailleTampon])
{
    Etape(1);
    Demarre(createSuspended);
}

TH_TransportClient::~TH_TransportClient()
{
    Arrete();
    Etape(99);
}

PriseFlux TH_TransportClient::PrendFlux(uint8_t* destination, int32_t& rempli, int32_t capacite, bool garderNeufs,
                                        uint64_t* source)
{
    GardeSectionUnitaire garde(Voie);
    if (source != nullptr)
        *source = SourceFlux;
    const int32_t n = Remplissage;
    if (n <= 0)
        return PriseFlux::Aucune;
    PriseFlux prise = PriseFlux::Ajoutee;
    if (garderNeufs && rempli + n > capacite) {
        rempli = 0;
        prise = PriseFlux::ApresVidage;
    }
    if (rempli + n < capacite) {
        std::memcpy(destination + rempli, Tampon.get(), static_cast<std::size_t>(n));
        rempli += n;
    } else {
        rempli = 0;
        prise = PriseFlux::Perdue;
    }
    Remplissage = 0;
    return prise;
}

int32_t TH_TransportClient::EnAttente() const
{
    GardeSectionUnitaire garde(Voie);
    return Remplissage;
}

int64_t TH_TransportClient::Secondes() const { return horloge_.nowMs() / 1000; }

void TH_TransportClient::Etape(int32_t etape) { EcritEtape(EtapeThread.Transport, Voie, etape); }

void TH_TransportClient::Trace(std::string_view texte) const { EcritLog(texte, Voie, UniteTrace); }

void TH_TransportClient::ViderTampon()
{
    GardeSectionUnitaire garde(Voie);
    Remplissage = 0;
}

void TH_TransportClient::Execute()
{
    horloge_.sleepMs(AttenteDemarrageMs);
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    {
        GardeSectionUnitaire garde(Voie);
        v.FluxInterrompu = 1;
        v.DemandeRelance = 0;
    }
    horloge_.sleepMs(AttenteInitialeMs);
    Etape(2);
    bool serieOuverte = false; // a first connection of the series was made
    bool inactif = false;      // the last cycle found nothing to connect
    for (;;) {
        {
            GardeSectionUnitaire garde(Voie);
            if (!v.VoieActive || v.AffichePlan)
                Remplissage = 0;
        }
        // An idle pane waits for a change of its record or a queued command (both wake the
        // thread), at most AttenteEvenementMs; any other cycle starts after 1 ms.
        if (inactif)
            WaitWake(horloge_, AttenteEvenementMs, 1);
        else
            horloge_.sleepMs(1);
        inactif = false;
        if (ArretDemande()) {
            Etape(3);
            Trace("Deconnexion 5");
            return;
        }
        Cible cible;
        if (!PrepareCycle(cible)) {
            Etape(4);
            serieOuverte = false;
            ViderTampon();
            EnvoieCommandes(false);
            inactif = true;
            continue;
        }
        if (!serieOuverte && !AttendPremiereConnexion()) {
            inactif = true;
            continue;
        }
        serieOuverte = true;
        Trace("*********** Nouvelle connexion ************");
        Etape(6);
        SocketFlux.close();
        if (!Connecte(cible)) {
            horloge_.sleepMs(AttenteEchecConnexionMs);
            continue;
        }
        FinReception fin = FinReception::Normale;
        try {
            fin = Recoit();
            Etape(10);
        } catch (const std::exception&) {
            SocketFlux.close();
            Etape(11);
        }
        if (fin == FinReception::Arret)
            return;
    }
}

// The pane's codec, its recorder address (the default one when empty) and, when the pane has a
// camera to show live, the connection to make. False when there is nothing to connect.
bool TH_TransportClient::PrepareCycle(Cible& cible)
{
    const std::string defaut = AdresseDefaut();
    const bool lente = Lecteur().LiaisonLente.load() != 0;
    LimiteSilence = lente ? SilenceMaxLente : SilenceMax;
    const int32_t voiesMosaique = NombreVoiesMosaique.load();
    int32_t portVoie = 0;
    {
        GardeSectionUnitaire garde(Voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        CodecFlux = v.FluxJpeg ? 1 : v.CodecDirect;
        if (!v.AdresseEnregistreur[0])
            std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "%.40s", defaut.c_str());
        if (!v.AdresseEnregistreur[0] || !v.NomCamera[0] || !v.VoieActive || v.AffichePlan)
            return false;
        AdresseServeur.assign(v.AdresseEnregistreur, ::strnlen(v.AdresseEnregistreur, LargeurAdresseServeur));
        cible.requete = RequeteFlux(v.NomCamera, lente, voiesMosaique);
        cible.source = SourceVoie(v);
        portVoie = v.PortEnregistreur;
    }
    cible.point = ChoisitPointConnexion(Visu().Mots.ModeMultiSites != 0, AdresseServeur, portVoie, Visu().PortServeur);
    return true;
}

// The first connection of a series waits a second, then tells the decode thread to reopen its
// decoder; false when the pane stopped being live meanwhile.
bool TH_TransportClient::AttendPremiereConnexion()
{
    Etape(5);
    horloge_.sleepMs(AttentePremiereMs);
    GardeSectionUnitaire garde(Voie);
    FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    Remplissage = 0;
    if (!v.VoieActive || v.AffichePlan)
        return false;
    v.NouvelleConnexion = 1;
    return true;
}

bool TH_TransportClient::Connecte(const Cible& cible)
{
    if (Visu().Mots.ModeMultiSites) {
        Trace(cible.point.parNom ? "host:" : "adresse:");
        Trace(cible.point.adresse);
    }
    if (!ConnecteEnregistreur(SocketFlux, cible.point.adresse, cible.point.port, DelaiFluxMs))
        return false;
    {
        GardeSectionUnitaire garde(Voie);
        // Bytes still waiting from another camera never reach the decode thread.
        if (SourceFlux != cible.source)
            Remplissage = 0;
        SourceFlux = cible.source;
    }
    if (!zr8::sendAll(SocketFlux, cible.requete.data(), cible.requete.size(), DelaiFluxMs)) {
        SocketFlux.close();
        Etape(11);
        return false;
    }
    Etape(7);
    DernierRecu = Secondes();
    return true;
}

TH_TransportClient::FinReception TH_TransportClient::Recoit()
{
    FinReception fin = FinReception::Normale;
    while (SocketFlux.isOpen()) {
        horloge_.sleepMs(0);
        if (ArretDemande())
            break;
        uint8_t active = 0, plan = 0;
        bool autreCamera = false;
        {
            GardeSectionUnitaire garde(Voie);
            const FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
            active = v.VoieActive;
            plan = v.AffichePlan;
            autreCamera = SourceVoie(v) != SourceFlux;
            if (!active || plan || autreCamera)
                Remplissage = 0;
        }
        if (!active || plan || autreCamera) {
            ReveilleDecodeVoie(Voie); // the decode thread lets the pane go at once
            Trace(zr8::formatText("Deconnexion 6 : %d %d %d", active, plan, autreCamera ? 1 : 0));
            SocketFlux.close();
            break;
        }
        EnvoieCommandes(true);
        // Bytes, a change of the pane's record, a queued command or the stop end the wait; the
        // silence watch runs at least every AttenteEvenementMs.
        const bool donnees = WaitReadableWake(SocketFlux.fd(), horloge_, AttenteEvenementMs, 1) != 0;
        const bool suite = donnees ? LitDonnees() : AttendDonnees(fin);
        if (!suite)
            break;
    }
    return fin;
}

void TH_TransportClient::Coupe(std::string_view trace, int64_t attenteMs)
{
    ViderTampon();
    Trace(trace);
    SocketFlux.close();
    horloge_.sleepMs(attenteMs);
}

// Data (or the end of the connection) is waiting: a JPEG stream's full buffer is thrown away; a
// read takes at most the free space; a full buffer of another codec leaves the bytes in the
// connection. False when the connection was given up.
bool TH_TransportClient::LitDonnees()
{
    Etape(8);
    int32_t libre = 0, purge = 0;
    {
        GardeSectionUnitaire garde(Voie);
        if (CodecFlux == 1 && Remplissage >= TailleTampon) {
            purge = Remplissage;
            Remplissage = 0;
        }
        libre = TailleTampon - Remplissage;
    }
    if (purge)
        Trace(zr8::formatText("********PURGE BUFFER : %d", purge));
    if (libre <= 0) {
        // The bytes wait in the connection until the decode thread takes some: polled again
        // after 1 ms, as when nothing came, not at once.
        horloge_.sleepMs(1);
        return true;
    }
    const long lu = zr8::receiveSome(SocketFlux, lecture_.get(), static_cast<std::size_t>(libre));
    if (lu < 0) {
        Coupe("Deconnexion 2", AttenteCoupureMs);
        return false;
    }
    const bool garde = GardesSeules(lecture_.get(), lu);
    const int32_t compte = garde ? 0 : static_cast<int32_t>(lu);
    const int64_t silence = Secondes() - DernierRecu;
    bool coupe = false;
    {
        GardeSectionUnitaire verrou(Voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        if (compte > 0) {
            std::memcpy(Tampon.get() + Remplissage, lecture_.get(), static_cast<std::size_t>(compte));
            Remplissage += compte;
            // Counted with the bytes it adds: whoever sees them waiting sees them counted.
            OctetsRecus += compte;
            v.FluxInterrompu = 0;
        } else {
            if (silence > SilenceInterruption)
                v.FluxInterrompu = 1;
            // A connection the recorder closed never brings data again: it is given up even
            // while the camera is marked faulty.
            coupe = lu == 0 || (!v.CameraEnDefaut && silence > LimiteSilence);
        }
    }
    if (coupe) {
        Coupe("Deconnexion 2-a", AttenteCoupureMs);
        return false;
    }
    if (compte > 0) {
        ReveilleDecodeVoie(Voie);
        Compte(CompteurThread.Transport, Voie);
        DernierRecu = Secondes();
    }
    return true;
}

// Nothing to read before a wake or the wait's end: the silence watch, then the stop and the pane's state. False when
// the connection ended (`fin` says whether the thread ends too).
bool TH_TransportClient::AttendDonnees(FinReception& fin)
{
    horloge_.sleepMs(1);
    const int64_t silence = Secondes() - DernierRecu;
    if (silence > SilenceInterruption)
        Etape(9);
    uint8_t defaut = 0;
    {
        GardeSectionUnitaire garde(Voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        if (silence > SilenceInterruption)
            v.FluxInterrompu = 1;
        defaut = v.CameraEnDefaut;
    }
    if (!defaut && silence > LimiteSilence) {
        Coupe("Deconnexion 2-b", AttenteCoupureMs);
        return false;
    }
    if (ArretDemande()) {
        Trace("Deconnexion 3");
        SocketFlux.close();
        fin = FinReception::Arret;
        return false;
    }
    bool quitte = false;
    {
        GardeSectionUnitaire garde(Voie);
        const FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        quitte = !v.VoieActive || v.AffichePlan;
        if (quitte)
            Remplissage = 0;
    }
    if (quitte) {
        Trace("Deconnexion 4");
        SocketFlux.close();
        return false;
    }
    return true;
}

void TH_TransportClient::EnvoieCommandes(bool connecte)
{
    ContexteCommandes contexte;
    contexte.voie = Voie;
    contexte.multiSites = Visu().Mots.ModeMultiSites != 0;
    contexte.portServeur = Visu().PortServeur;
    contexte.adresseDefaut = AdresseDefaut();
    if (AdresseServeur.empty())
        AdresseServeur = contexte.adresseDefaut;
    contexte.adresseServeur = AdresseServeur;
    const ExpediteurCommande envoie = [this](const std::string& texte, const DestinationCommande& destination) {
        return EnvoieCommande(SocketCommande, texte, destination, horloge_);
    };
    if (connecte)
        EnvoieCommandesConnecte(contexte, envoie);
    else
        EnvoieCommandesInactif(contexte, envoie);
}
