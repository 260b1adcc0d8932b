/*
 * Fetches one file from a recorder over a fresh connection into a temporary file. TransfertMagneto
 * checks the kind, connects, sends the request, creates the file and lets recoit pump the reads
 * through a ReceptionTransfert, which decides what is data and when the reply ends. OctetsMagneto
 * runs the same transfer and returns the content in memory. The calls share no variable of this
 * code, apart from the process clock used when the settings give none.
 */
#include "viewer/base/enregistreur/transfert_magneto.h"

#include <arpa/inet.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/tcp_io.h"
#include "viewer/base/enregistreur/lecture_silence.h"
#include "viewer/base/enregistreur/reception_transfert.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/reseau.h"

namespace {

// Reply bytes are written to the file in batches of about this size (fewer system calls).
constexpr std::size_t TailleEcriture = 65536;

void trace(const DemandeTransfert& d, const std::string& texte)
{
    EcritLog("TransfertMagneto genre " + std::to_string(d.genre) + " voie " + std::to_string(d.voie) + " : " + texte,
             0);
}

// Four dotted numbers are the address itself; any other text is looked up.
std::optional<std::string> adresseHote(const std::string& hote)
{
    // inet_pton accepts only the full four-number form, so a short form such as "10.1" goes to the
    // name lookup.
    in_addr a{};
    if (::inet_pton(AF_INET, hote.c_str(), &a) == 1)
        return hote;
    std::string adresse;
    if (ResoudNomHote(hote, adresse))
        return adresse;
    return std::nullopt;
}

bool connecte(const DemandeTransfert& d, zr8::TcpClient& socket, int64_t delaiMs)
{
    const std::optional<std::string> adresse = adresseHote(d.hote);
    if (!adresse) {
        trace(d, "hote inconnu " + d.hote);
        return false;
    }
    // Kept as the reason when the port test fails, since connect is then never called.
    std::string erreur = "port invalide";
    if (d.port <= 0 || d.port > 65535 || !socket.connect(*adresse, uint16_t(d.port), delaiMs, &erreur)) {
        trace(d, "connexion impossible a " + *adresse + ":" + std::to_string(d.port) + " (" + erreur + ")");
        return false;
    }
    return true;
}

enum class FinReception { Ecrite, EcritureImpossible, TropLongue };

// Reads the reply into the file until it is over.
FinReception recoit(zr8::TcpClient& socket, ReceptionTransfert& reception, FichierTransfert& fichier,
                    const ReglagesTransfert& r, zr8::Clock& horloge)
{
    std::string aEcrire;
    bool ecrit = true;
    int64_t recus = 0;
    RecoitJusquAuSilence(socket, r.silenceMaxMs, horloge, TailleLectureTransfert, [&](std::string_view octets) {
        recus += int64_t(octets.size());
        // The limit counts every byte read, marker and announced length included, and the read
        // that crosses it is dropped before it reaches the reception.
        if (recus > r.tailleMax)
            return false;
        reception.Recoit(octets, aEcrire);
        if (aEcrire.size() >= TailleEcriture) {
            ecrit = fichier.Ecrit(aEcrire);
            aEcrire.clear();
        }
        // Returning false ends the reading, on a failed write as well as at the end of the reply.
        return ecrit && !reception.Finie();
    });
    if (recus > r.tailleMax)
        return FinReception::TropLongue;
    // Needed when silence or a closed connection ended the reading, since bytes may still be held
    // back; after a normal end it adds nothing.
    reception.Termine(aEcrire);
    // After an earlier failed write the rest is not written, because a gap would go unnoticed in
    // the file.
    return ecrit && fichier.Ecrit(aEcrire) ? FinReception::Ecrite : FinReception::EcritureImpossible;
}

} // namespace

int TransfertMagneto(const DemandeTransfert& d, FichierTransfert& fichier, const ReglagesTransfert& r)
{
    // The caller's previous file is let go first, so even a refused kind leaves none behind.
    fichier = FichierTransfert();
    if (!GenreTransfertConnu(d.genre))
        return -1;
    zr8::Clock& horloge = r.horloge ? *r.horloge : zr8::clock();
    zr8::TcpClient socket;
    if (!connecte(d, socket, r.delaiFluxMs))
        return -1;
    const std::string requete = RequeteTransfert(d.genre, d.chemin, d.voie, d.login, d.motDePasse);
    if (!zr8::sendAll(socket, requete.data(), requete.size(), r.delaiFluxMs)) {
        trace(d, "requete non envoyee");
        return -1;
    }
    std::string erreur;
    if (!fichier.Cree(FamilleTransfert(d.genre), d.voie, &erreur)) {
        trace(d, "fichier temporaire impossible (" + erreur + ")");
        return -1;
    }
    ReceptionTransfert reception(d.genre, d.longueurAttendue);
    const FinReception fin = recoit(socket, reception, fichier, r, horloge);
    // Closed before the result is returned, so the caller can open the file by its path.
    fichier.Ferme();
    if (fin == FinReception::TropLongue) {
        trace(d, "reponse de plus de " + std::to_string(r.tailleMax) + " octets abandonnee");
        fichier = FichierTransfert();
        return -1;
    }
    if (fin == FinReception::EcritureImpossible)
        trace(d, "ecriture du fichier temporaire impossible");
    // A failed write or a reply without data gives -1 but leaves the file with `fichier`, unlike a
    // reply that is too long.
    return fin == FinReception::Ecrite && reception.DonneesRecues() ? 0 : -1;
}

std::optional<std::string> OctetsMagneto(const DemandeTransfert& demande, const ReglagesTransfert& reglages,
                                         std::size_t maximum)
{
    // The temporary file goes with this object on return, so its bytes must be copied out before
    // then.
    FichierTransfert fichier;
    if (TransfertMagneto(demande, fichier, reglages) != 0)
        return std::nullopt;
    std::ifstream in(fichier.Chemin(), std::ios::binary);
    std::string octets;
    char tampon[65536];
    // gcount is tested rather than the stream state because the last, short block sets the failure
    // flag: 70000 bytes are read as 65536, then 4464, then 0.
    while (octets.size() < maximum && in.read(tampon, sizeof tampon).gcount() > 0)
        octets.append(tampon, static_cast<std::size_t>(in.gcount()));
    // Whole blocks can overshoot: with a maximum of 100000, two blocks give 131072 bytes, cut back
    // here.
    if (octets.size() > maximum)
        octets.resize(maximum);
    if (octets.empty())
        return std::nullopt;
    return octets;
}
