/*
 * Streams captured sound to a camera over one HTTP connection. The thread compares ParlerActif
 * with its own state after each wait: a change opens or closes the capture and the socket, and
 * while talk-back is on it forwards a block when the capture has flagged one. DemandeParler is
 * shared with the menu handler and is read under the talk-back lock.
 */
#include "viewer/live/son/th_parler.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "viewer/live/son/capture_audio.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/base/sections_critiques.h"
#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/champ_requete.h"
#include "libs/store/reseau.h"

DemandeParlerCamera DemandeParler;

namespace {

class GardeParlerThread {
public:
    GardeParlerThread() : tenu_(EntreSectionCritiqueParler() == 0) {}
    ~GardeParlerThread()
    {
        if (tenu_)
            QuitteSectionCritiqueParler();
    }
    GardeParlerThread(const GardeParlerThread&) = delete;
    GardeParlerThread& operator=(const GardeParlerThread&) = delete;

private:
    bool tenu_;
};

} // namespace

std::string RequeteParler(const DemandeParlerCamera& demande)
{
    const std::string identifiants = ChampRequete(demande.IdentifiantsParler, 2 * LargeurIdentifiant + 1);
    // The fixed Content-Length lets the blocks follow the blank line as raw body bytes, with no
    // chunk sizes between them.
    return "POST " + ChampRequete(demande.CheminParler, LargeurCheminRequete) +
           " HTTP/1.1\r\nContent-Type:audio/basic\r\nContent-Length: 9999999\r\nCache-Control: no-cache\r\nHost: " +
           ChampRequete(demande.AdresseParler, LargeurAdresseRequete) + "\r\nAuthorization: Basic " +
           ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete) + "\r\n\r\n";
}

Th_Parler::Th_Parler(bool createSuspended)
{
    PublieParler(this);
    Demarre(createSuspended, "Th_Parler");
}

Th_Parler::~Th_Parler()
{
    PublieParler(nullptr);
    // Stopped here and not left to the base class: Execute uses SocketParler, which is destroyed
    // right after this body.
    Arrete();
}

void Th_Parler::Execute()
{
    for (;;) {
        // The switch and each captured block wake the wait; the stop bytes too.
        WaitWake(zr8::clock(), AttenteMaxMs, 1);
        if (ArretDemande())
            break;
        bool actif;
        {
            GardeParlerThread garde;
            actif = DemandeParler.ParlerActif != 0;
        }
        // Only a change acts, so a failed connection is not tried again until talk-back goes off
        // and on.
        if (actif != etatParler_) {
            etatParler_ = actif;
            actif ? Active() : Desactive();
        }
        if (etatParler_)
            EnvoieBloc();
    }
    if (etatParler_)
        Desactive();
}

void Th_Parler::Active()
{
    OuvreCaptureSon(TailleBlocParler);
    SocketParler.close();
    // A copy is taken so that name resolution and connecting, which can be slow, run without the
    // lock.
    DemandeParlerCamera demande;
    {
        GardeParlerThread garde;
        demande = DemandeParler;
    }
    std::string adresse = ChampRequete(demande.AdresseParler, LargeurAdresseRequete);
    std::string resolue;
    if (ResoudNomHote(adresse, resolue))
        adresse = resolue;
    std::string erreur;
    // The range is tested before the cast: 65536 would become port 0.
    if (demande.PortParler <= 0 || demande.PortParler > 65535 ||
        !SocketParler.connect(adresse, static_cast<uint16_t>(demande.PortParler), DelaiFluxParler, &erreur)) {
        TraceAudio(IndiceTraceCapture, erreur.empty() ? "Connexion impossible" : erreur);
        SocketParler.close();
        return;
    }
    if (demande.CheminParler.empty())
        return;
    const std::string requete = RequeteParler(demande);
    if (!zr8::sendAll(SocketParler, requete.data(), requete.size(), DelaiFluxParler))
        TraceAudio(IndiceTraceCapture, "Erreur envoi requete");
}

void Th_Parler::Desactive()
{
    FermeCaptureSon();
    SocketParler.close();
}

void Th_Parler::EnvoieBloc()
{
    CaptureAudio& c = CaptureSon;
    {
        GardeParlerThread garde;
        const bool rempli = c.BlocCaptureRempli != 0;
        c.BlocCaptureRempli = 0;
        if (!rempli || c.CaptureArretee || !c.CaptureOuverte || !c.CopieCapture)
            return;
    }
    // TamponCaptureCourant names the oldest block handed over, the first one the input fills.
    const EnTeteAudio& bloc = c.EnTetesCapture[static_cast<std::size_t>(c.TamponCaptureCourant)];
    const int32_t longueur = std::clamp(bloc.Enregistres, int32_t{0}, c.TailleCapture);
    if (bloc.Donnees)
        std::copy_n(bloc.Donnees, longueur, c.CopieCapture.get());
    // Handed back only after the copy, since the input may refill it at once, and before the send,
    // so that a slow network does not keep the block from the input. The index moves here, but
    // bloc still refers to the same header.
    AjouteTamponCapture();
    // Nothing is written on a connection that is not open; a failed write is ignored.
    if (SocketParler.isOpen() && bloc.Donnees)
        zr8::sendAll(SocketParler, c.CopieCapture.get(), static_cast<std::size_t>(longueur), DelaiFluxParler);
}
