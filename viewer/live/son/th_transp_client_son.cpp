#include "viewer/live/son/th_transp_client_son.h"

#include <cstdio>
#include <cstring>

#include "platform/tcp_io.h"
#include "viewer/base/attente_arret.h"
#include "viewer/live/envoi_commandes.h"
#include "viewer/live/decode/requete_flux.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace {

bool Voulu(const FicheVoie& v) { return v.VoieActive && v.SonAutorise && v.SonActif; }

} // namespace

TH_TranspClientSon::TH_TranspClientSon(bool createSuspended, int voie, zr8::Clock& horloge)
    : Voie(voie), horloge_(horloge), TamponReception(new uint8_t[TailleReception])
{
    Trace("Debut Thread");
    Demarre(createSuspended, "TH_TranspClientSon");
}

TH_TranspClientSon::~TH_TranspClientSon()
{
    Arrete();
    Trace("Fin Thread");
}

void TH_TranspClientSon::Trace(std::string_view texte) const
{
    if (Voie >= 0 && Voie < NombreVoies)
        EcritLogToujours(texte, Voie, UniteTrace);
}

bool TH_TranspClientSon::Fin() const { return Arret.load() || ArretDemande(); }

bool TH_TranspClientSon::Attend(int64_t ms)
{
    return AttendSaufArret(horloge_, ms, [this] { return Fin(); });
}

// Under the pane lock: whether the pane wants sound now and, when it does, the request and the
// recorder's address and port.
bool TH_TranspClientSon::SonVoulu(std::string* requete, int32_t* port)
{
    GardeSectionUnitaire garde(Voie);
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    if (!v.AdresseEnregistreur[0] || !Voulu(v))
        return false;
    if (requete) {
        AdresseServeur.assign(v.AdresseEnregistreur, ::strnlen(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur));
        char texte[32];
        std::snprintf(texte, sizeof texte, "SON;%.20s;", v.NomCamera);
        *requete = texte;
        *port = v.PortEnregistreur;
    }
    return true;
}

void TH_TranspClientSon::Execute()
{
    if (!Attend(AttenteDemarrageMs))
        return;
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    Etape = 1;
    bool inactif = false; // the last cycle found the sound not wanted
    while (!Terminated()) {
        // While the sound is not wanted the thread waits for a change of the pane's record (it
        // wakes the thread), at most AttenteInactifMs; any other cycle starts after 1 ms.
        if (inactif)
            WaitWake(horloge_, AttenteInactifMs, 1);
        else
            horloge_.sleepMs(1);
        inactif = false;
        if (Fin())
            return;
        std::string requete;
        int32_t portVoie = 0;
        if (!SonVoulu(&requete, &portVoie)) {
            Recus = 0;
            inactif = true;
            continue;
        }
        Etape = 2;
        SocketSon.close();
        const PointConnexion point =
            ChoisitPointConnexion(Visu().Mots.ModeMultiSites != 0, AdresseServeur, portVoie, Visu().PortServeur);
        if (!ConnecteEnregistreur(SocketSon, point.adresse, point.port, DelaiFluxMs)) {
            Attend(AttenteEchecConnexionMs);
            continue;
        }
        Trace("Connexion " + point.adresse + " " + requete);
        Attend(AttenteRequeteMs);
        if (!zr8::sendAll(SocketSon, requete.data(), requete.size(), DelaiFluxMs)) {
            SocketSon.close();
            continue;
        }
        Etape = 3;
        Recoit();
        if (Fin()) {
            SocketSon.close();
            return;
        }
    }
}

// Reads the connection until it ends, the pane stops wanting sound or the thread is stopped.
void TH_TranspClientSon::Recoit()
{
    while (SocketSon.isOpen() && !Terminated()) {
        if (!SonVoulu(nullptr, nullptr)) {
            Recus = 0;
            SocketSon.close();
            Attend(AttenteCoupureMs);
            return;
        }
        Etape = 4;
        // Switching the sound off or the stop wakes the wait before its 50 ms.
        const int pret = WaitReadableWake(SocketSon.fd(), horloge_, AttenteDonneesMs, AttenteDonneesMs);
        if (pret != 0) {
            if (!LitDonnees())
                return;
            continue;
        }
        if (Fin())
            return;
    }
}

// One read into the pane's buffer; false once the connection is over.
bool TH_TranspClientSon::LitDonnees()
{
    const long n = zr8::receiveSome(SocketSon, TamponReception.get(), TailleReception);
    if (n <= 0) {
        // The recorder closing the connection is asked again at once; a failed read waits.
        SocketSon.close();
        Recus = 0;
        if (n < 0) {
            Etape = 0;
            Attend(AttenteCoupureMs);
        }
        return false;
    }
    if (++LecturesComptees > LecturesParTrace) {
        Trace("recepetion son " + std::to_string(n));
        LecturesComptees = 0;
    }
    Recus = static_cast<int32_t>(n);
    Etape = Etape + 1;
    Compte(CompteurThread.TransportSon, Voie);
    {
        GardeSectionUnitaire garde(Voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
        if (v.TamponSonVoie && v.LongueurSonVoie + Recus < TailleReception) {
            std::memcpy(v.TamponSonVoie + v.LongueurSonVoie, TamponReception.get(), static_cast<std::size_t>(Recus));
            v.LongueurSonVoie += Recus;
        }
    }
    ReveilleSonVoie(Voie);
    Recus = 0;
    return true;
}
