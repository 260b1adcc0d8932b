/*
 * Sends RTSP requests over one TCP connection and sorts the incoming bytes into replies and
 * interleaved packets. Requete sends through Envoie, then calls Lit until Consomme has stored a
 * reply. Lit appends to a buffer kept between calls, and Consomme removes what is whole, leaving a
 * partial item for the next read. Requete passes no receiver, so packets that arrive while it
 * waits are dropped.
 */
#include "libs/camera/echange_rtsp_client.h"

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "libs/camera/protocoles/rtp/cadre_entrelace.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"

namespace {
constexpr int64_t DelaiEcritureMs = 5000;
constexpr int TrancheAttenteMs = 100;
constexpr int TailleLecture = 65536;
constexpr std::size_t TailleMaxEnAttente = 1 << 20;
constexpr int StatutNonAutorise = 401;
}

bool EchangeRtspClient::Envoie(std::string_view methode, const std::string& uri, const std::string& entetes)
{
    std::string requete = std::string(methode) + " " + uri + " RTSP/1.0\r\nCSeq: " + std::to_string(cseq_++) +
                          "\r\nUser-Agent: ZR8\r\n" + auth_.Entete(methode, uri);
    if (!session_.empty())
        requete += "Session: " + session_ + "\r\n";
    // Each line in entetes must bring its own CR LF; the one added here is the empty line that
    // ends the request head.
    requete += entetes + "\r\n";
    return zr8::sendAll(socket_, requete.data(), requete.size(), DelaiEcritureMs);
}

int EchangeRtspClient::Requete(std::string_view methode, const std::string& uri, const std::string& entetes,
                               int64_t delaiMs)
{
    // At most two sends: the second repeats the request with a Digest answer, under a new CSeq and
    // with a fresh delay.
    for (int essai = 0; essai < 2; ++essai) {
        reponseRecue_ = false;
        if (!Envoie(methode, uri, entetes))
            return 0;
        const int64_t fin = zr8::clock().nowMs() + delaiMs;
        while (!reponseRecue_) {
            // Waiting in slices of 100 ms lets a stop request or the deadline be noticed while the
            // peer is silent.
            if (arret_ || zr8::clock().nowMs() > fin || Lit(TrancheAttenteMs, nullptr) < 0)
                return 0;
        }
        const int statut = CodeStatut(reponse_);
        // LitDefi changes the credentials, so it comes last and runs only on a 401 received before
        // Digest was in use. A 401 to a Digest answer is returned as it is.
        if (statut != StatutNonAutorise || auth_.EnDigest() || !auth_.LitDefi(reponse_))
            return statut;
    }
    return StatutNonAutorise;
}

long EchangeRtspClient::Lit(int attenteMs, const ReceveurPaquet& receveur)
{
    const int pret = zr8::waitReadable(socket_, attenteMs);
    if (pret < 0)
        return -1;
    if (pret == 0)
        return 0;
    char tampon[TailleLecture];
    const long n = zr8::receiveSome(socket_, tampon, sizeof tampon);
    // The socket was reported readable, so reading nothing means the connection ended or failed.
    if (n <= 0)
        return -1;
    recu_.append(tampon, std::size_t(n));
    Consomme(receveur);
    if (recu_.size() > TailleMaxEnAttente)
        recu_.clear(); // a reply that never ends: dropped rather than held without bound
    return n;
}

// Takes the whole packets and replies at the start of what was received; bytes that are
// neither are skipped up to the next '$' or reply.
void EchangeRtspClient::Consomme(const ReceveurPaquet& receveur)
{
    std::size_t pos = 0;
    const auto* d = reinterpret_cast<const uint8_t*>(recu_.data());
    const int32_t n = static_cast<int32_t>(recu_.size());
    while (pos < recu_.size()) {
        if (recu_[pos] == MarqueEntrelace) {
            CadreEntrelace cadre;
            const EtatCadre etat = LitCadre(d, n, int32_t(pos), cadre);
            if (etat == EtatCadre::Incomplet)
                break;
            if (etat == EtatCadre::Complet) {
                // The packet pointer leads into the receive buffer and is valid only during the
                // call; the receiver must copy what it keeps.
                if (receveur)
                    receveur(cadre.canal, d + pos + TailleEnteteEntrelace, cadre.longueur);
                pos += std::size_t(cadre.Taille());
                continue;
            }
        } else if (recu_.size() - pos < 5) {
            // Fewer than five bytes may be the start of "RTSP/" cut by the read, so they wait for
            // more.
            break;
        } else if (recu_.compare(pos, 5, "RTSP/") == 0) {
            const std::size_t longueur = LongueurReponse(std::string_view(recu_).substr(pos));
            if (longueur == 0)
                break;
            reponse_ = recu_.substr(pos, longueur);
            reponseRecue_ = true;
            pos += longueur;
            continue;
        }
        // Starting at pos + 1 guarantees progress, even on a '$' that opens no valid frame or an
        // 'R' that opens no reply.
        const std::size_t suivant = recu_.find_first_of("$R", pos + 1);
        pos = suivant == std::string::npos ? recu_.size() : suivant;
    }
    // Erased once, after the loop, because d and the positions refer to the unmoved buffer.
    recu_.erase(0, pos);
}
