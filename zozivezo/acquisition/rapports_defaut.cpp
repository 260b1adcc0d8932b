/*
 * Reports camera state by UDP text. EnvoieEtat compares the current fault and alarm bytes with
 * those last reported and sends the differences to the alarm manager, adding a journal line for
 * faults. Notices take another path: a program-wide request byte is matched with a per-object sent
 * byte, and the text then goes to each used monitor slot until one fails. Both paths end in
 * EnvoieDatagramme, which resolves the address and opens the socket when needed.
 */
#include "zozivezo/acquisition/rapports_defaut.h"

#include <arpa/inet.h>

#include <thread>

#include "platform/cp1252.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_donnees.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/historique.h"
#include "libs/store/reseau.h"

namespace {

void envoieAlarme(TH_RecupVideo& o, const std::string& texte)
{
    const DestinationsEvenements d = Destinations();
    EnvoieDatagramme(o.SocketAlarmes, d.AdresseGestionAlarmes, d.PortGestionAlarmes, texte);
}

void journalDefaut(const TH_RecupVideo& o, bool enDefaut)
{
    const std::string details = enDefaut ? zr8::ansi("en défaut (") + std::to_string(o.VarianteFlux.load()) + "," +
                                               std::to_string(o.CodeDefaut.load()) + "," +
                                               std::to_string(o.LongueurReception.load()) + ")"
                                         : zr8::ansi("retour à la normale");
    EcritHistorique(zr8::ansi("Etat Caméra"), 'E', "", GenreCamera, TexteCamera(o, o.LibelleCamera), details);
}

// Reports an alarm input whose state differs from the one last reported.
void rapporteEntree(TH_RecupVideo& o, const Octet& etat, Octet& signale)
{
    // One read serves the comparison, the record and the text, so a change in between cannot make
    // them disagree; it is seen on the next call.
    const uint8_t actuel = etat;
    if (actuel == signale)
        return;
    signale = actuel;
    envoieAlarme(o, TexteAlarmeExterne(o.NumeroCamera, actuel != 0));
}

// Sends a notice once per request: the request byte is set and this object has not sent it yet.
void envoieNoticeUneFois(TH_RecupVideo& o, const std::atomic<uint8_t>& demande, Octet& envoye, const char* texte)
{
    bool aEnvoyer;
    {
        // The test and the mark are made under the data lock, while the sending waits until it is
        // released, so slow network work does not hold the lock. The request byte is left set
        // because the other objects must see it too.
        VerrouDonnees verrou;
        aEnvoyer = demande != 0 && envoye == 0;
        if (aEnvoyer)
            envoye = 1;
    }
    if (aEnvoyer)
        EnvoieClients(&o, texte);
}

} // namespace

DemandesNotices& NoticesClients()
{
    // A single instance shared by the whole program, created on first use.
    static DemandesNotices demandes;
    return demandes;
}

std::string TexteAlarme(const char* genre, int32_t numeroCamera, bool oui)
{
    // For example, genre "DEF", camera 7 and true give "ALARME;DEF;7;OUI;".
    return std::string("ALARME;") + genre + ";" + std::to_string(numeroCamera) + (oui ? ";OUI;" : ";NON;");
}

std::string TexteDefaut(int32_t numeroCamera, bool enDefaut)
{
    return TexteAlarme("DEF", numeroCamera, enDefaut);
}

std::string TexteAlarmeExterne(int32_t numeroCamera, bool active)
{
    return TexteAlarme("ALEXT", numeroCamera, active);
}

bool EnvoieDatagramme(zr8::UdpSocket& socket, const std::string& adresse, int32_t port, std::string_view texte)
{
    // Ports outside 1 to 65535 are refused here, since the cast to uint16_t below would silently
    // turn 65537 into 1.
    if (port <= 0 || port > 65535 || adresse.empty())
        return false;
    std::string ip = adresse;
    in_addr test{};
    // A dotted address is used as it stands; only other texts go through name resolution, which
    // fills ip.
    if (inet_pton(AF_INET, adresse.c_str(), &test) != 1 && !ResoudNomHote(adresse, ip))
        return false;
    // The socket is opened on first need and stays with the caller for later datagrams.
    if (!socket.valid() && !socket.open())
        return false;
    return socket.sendTo(ip, uint16_t(port), texte.data(), texte.size());
}

void EnvoieEtat(TH_RecupVideo* objet, bool repeter)
{
    TH_RecupVideo& o = *objet;
    // A start at second 100 keeps reports back until second 105. Changes in that time are not
    // lost, as the last reported bytes are left alone.
    if (o.ModeReglage || HeureSecondes() - o.HeureDemarrage < DelaiPremierRapportS)
        return;
    const uint8_t enDefaut = o.EnDefaut;
    // Repetition applies only to a fault still present; the return to normal is sent once, on the
    // change.
    if (enDefaut != o.DefautSignale || (repeter && enDefaut)) {
        // Recorded before sending, and the result of the datagram is not looked at, so a failed
        // notice goes out again only through repeter.
        o.DefautSignale = enDefaut;
        envoieAlarme(o, TexteDefaut(o.NumeroCamera, enDefaut != 0));
        std::this_thread::yield();
        journalDefaut(o, enDefaut != 0);
    }
    // Both inputs use the same ALEXT text, but each keeps its own last reported byte, so one
    // changing does not hide the other.
    rapporteEntree(o, o.AlarmeExterieure, o.AlarmeExterieureSignalee);
    rapporteEntree(o, o.AlarmeTemperature, o.AlarmeTemperatureSignalee);
    // This one is an event rather than a state: the exchange consumes it, and only the active text
    // is sent.
    if (o.AlarmeTcpFtp.exchange(0) != 0)
        envoieAlarme(o, TexteAlarmeExterne(o.NumeroCamera, true));
}

FinTournee EnvoieAuxMoniteurs(const TH_RecupVideo& o, zr8::UdpSocket& socket, std::string_view texte,
                              bool (*arret)(), bool cede)
{
    const int32_t port = Destinations().PortDispatcheur;
    for (int slot = 0; slot < NombreMoniteurs; ++slot) {
        if (o.MoniteurLibre[slot] != 0)
            continue;
        // Asked only before a used slot, so a round with all slots free ends Complete without
        // calling it.
        if (arret && arret())
            return FinTournee::Arret;
        const int32_t index = o.IndexAdresseMoniteur[slot];
        // An index outside the address table ends the round like a failed send, before the table
        // is read.
        if (index < 0 || index >= NombreAdressesMoniteurs ||
            !EnvoieDatagramme(socket, TexteCamera(o, o.AdressesMoniteurs[index]), port, texte))
            return FinTournee::Echec;
        if (cede)
            std::this_thread::yield();
    }
    return FinTournee::Complete;
}

void EnvoieClients(TH_RecupVideo* objet, const char* texte)
{
    EnvoieAuxMoniteurs(*objet, objet->SocketMoniteurs, texte);
}

void EnvoieNoticesClients(TH_RecupVideo* objet)
{
    TH_RecupVideo& o = *objet;
    // The two notices have separate sent bytes, so both may go out in one pass, the reload first.
    envoieNoticeUneFois(o, NoticesClients().DemandeRechargementClients, o.RechargementEnvoye, "RELOAD;");
    envoieNoticeUneFois(o, NoticesClients().DemandeAffichageClients, o.AffichageEnvoye, "DISPLAY;");
}
