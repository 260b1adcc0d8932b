/*
 * Collects the command words requested in the pane records and sends them to the recorders. Words
 * are taken under the pane locks, one pane at a time, and handed to the given sender only after
 * the lock is left, so a slow connection holds up no pane. The connected pass sends I/O words,
 * then the camera words of its own pane; the idle pass sends only two kinds of word.
 * EnvoieCommande opens and closes one connection per command.
 */
#include "viewer/live/envoi_commandes.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/tcp_io.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/live/decode/requete_flux.h"
#include "viewer/base/sections_critiques.h"
#include "libs/store/reseau.h"

namespace {

constexpr int NombreVoiesCommandes = 16; // I/O requests are looked for in the display panes

struct CommandePrise {
    std::string texte;
    DestinationCommande destination;
};

// Where an I/O word taken from pane `v` goes.
DestinationCommande DestinationIO(const ContexteCommandes& c, const FicheVoie& v)
{
    if (!c.multiSites)
        return {c.adresseServeur, c.portServeur};
    if (!v.AdresseEnregistreur[0])
        return {c.adresseDefaut, c.portServeur};
    return {v.AdresseEnregistreur, v.PortEnregistreur};
}

// One pass over panes 0..15: each slot takes the first request of its word that it finds.
// `prend(voie, slot)` tries slot `slot` on a pane; the texts come back in slot order.
template <std::size_t N, class Prise>
std::vector<CommandePrise> ParcourtVoies(const ContexteCommandes& c, Prise prend)
{
    std::array<std::optional<CommandePrise>, N> pris;
    for (int n = 0; n < NombreVoiesCommandes; ++n) {
        GardeSectionUnitaire garde(n);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(n)];
        for (std::size_t slot = 0; slot < N; ++slot) {
            // A filled slot is not tried again, so the lowest pane wins: if panes 2 and 5 both ask
            // for the same word, pane 2's is taken and pane 5's request stays for a later pass.
            if (pris[slot])
                continue;
            if (std::optional<std::string> texte = prend(v, slot))
                pris[slot] = CommandePrise{std::move(*texte), DestinationIO(c, v)};
        }
    }
    std::vector<CommandePrise> textes;
    for (auto& p : pris)
        if (p)
            textes.push_back(std::move(*p));
    return textes;
}

void Envoie(const std::vector<CommandePrise>& commandes, const ExpediteurCommande& envoie)
{
    for (const CommandePrise& c : commandes)
        envoie(c.texte, c.destination);
}

} // namespace

void EnvoieCommandesConnecte(const ContexteCommandes& c, const ExpediteurCommande& envoie)
{
    constexpr std::size_t N = std::size(MotsIOConnectes);
    Envoie(ParcourtVoies<N>(c, [](FicheVoie& v, std::size_t slot) { return PrendMotIO(v, MotsIOConnectes[slot]); }),
           envoie);
    std::vector<std::string> textes;
    bool enregistrement = false; // the last text is ENR OUI
    DestinationCommande destination{c.adresseServeur, c.portServeur};
    if (c.voie >= 0 && c.voie < NombreVoies) {
        GardeSectionUnitaire garde(c.voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(c.voie)];
        const bool demande = v.DemandeEnregistrementOui != 0;
        textes = PrendMotsCamera(v);
        // The request was up before PrendMotsCamera and is down after it, which shows that its
        // text was taken in this call.
        enregistrement = demande && !v.DemandeEnregistrementOui;
        if (c.multiSites)
            destination.port = v.PortEnregistreur;
    }
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const bool envoye = envoie(textes[i], destination);
        // Only the last text reports its result, and it does so outside the pane lock, which was
        // left with the block above.
        if (enregistrement && i + 1 == textes.size())
            SuiteDemandeEnregistrement(c.voie, envoye);
    }
}

void EnvoieCommandesInactif(const ContexteCommandes& c, const ExpediteurCommande& envoie)
{
    Envoie(ParcourtVoies<2>(c,
                            [](FicheVoie& v, std::size_t slot) {
                                // Slot 1 is the only other value, as the pass is made with N = 2;
                                // a larger N would repeat PrendNodix.
                                return slot == 0 ? PrendMotIO(v, MotIO::Netio) : PrendNodix(v);
                            }),
           envoie);
}

bool ConnecteEnregistreur(zr8::TcpClient& socket, const std::string& adresse, int32_t port, int64_t timeoutMs)
{
    // Checked before the narrowing to 16 bits, where 65616 would silently become port 80.
    if (port <= 0 || port > 65535)
        return false;
    std::string numerique = adresse;
    if (!AdresseNumerique(adresse) && !ResoudNomHote(adresse, numerique))
        return false;
    return socket.connect(numerique, static_cast<uint16_t>(port), timeoutMs);
}

bool EnvoieCommande(zr8::TcpClient& socket, const std::string& texte, const DestinationCommande& d,
                    zr8::Clock& horloge)
{
    socket.close();
    if (!ConnecteEnregistreur(socket, d.adresse, d.port, DelaiCommandeMs))
        return false;
    // An empty text sends nothing, and the successful connection alone counts as sent.
    const bool envoye = texte.empty() || zr8::sendAll(socket, texte.data(), texte.size(), DelaiCommandeMs);
    if (envoye)
        horloge.sleepMs(1);
    socket.close();
    return envoye;
}
