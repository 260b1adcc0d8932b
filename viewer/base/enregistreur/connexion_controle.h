#pragma once
// The control connection to a recorder: one connection stays open for a series of playback
// queries, each answered by one reply of at most 1,000 bytes, or by a listing that ends with
// the recorder's silence. In local mode nothing is opened: the queries answer from the files.
// A series runs on its caller's thread, one query after the other.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "viewer/base/enregistreur/fichier_transfert.h"
#include "viewer/base/enregistreur/lecture_silence.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

// A query's reply on a LAN: it is waited that long at most, so that a loaded recorder's late
// reply is still taken.
inline constexpr int64_t DelaiReponseControleMs = 2000;
// The longest a reply is waited for whatever comes: a slow link's query reply, and a listing,
// which otherwise ends only after 2 s of silence, so that one byte now and then would hold it for
// ever. A one-shot transfer gives its recorder 10 s of silence before it gives up; a reply not
// over after as long as that is taken as none.
inline constexpr int64_t DelaiMaxReponseMs = 10000;

struct ReglagesControle {
    bool modeLocal = false;          // the recorder's files are read in place
    bool liaisonLente = false;       // slow link: longer waits for a reply
    std::filesystem::path disques;   // local mode: the recorder's drives (empty: the usual root)
    int64_t delaiFluxMs = 2000;      // connecting and writing a query
    int64_t attenteReponseMs = DelaiReponseControleMs; // a LAN: a reply not there after that long is none
    int64_t attenteLenteMs = 250;    // slow link: first wait before looking for the reply
    int64_t attenteLenteMaxMs = DelaiMaxReponseMs; // slow link: a reply not there after that long is none
    int64_t silenceListeMs = 2000;   // a listing is over after that long without data
    int64_t dureeMaxListeMs = DelaiMaxReponseMs; // a listing not over after that long fails
    int64_t silenceCaisseMs = 2000;  // the till summary's silence
    int64_t silenceAccesMs = 5000;   // the access-control summary's silence
    int64_t tailleMaxListe = TailleMaxTransfert; // a longer listing fails and its file goes
    zr8::Clock* horloge = nullptr;   // the process clock when none
};

// The viewer's own: local mode when the recorder's files are on this PC (EnregistreurLocal), the
// slow link as chosen at start.
ReglagesControle ReglagesControleVisualisateur();

// Bytes of one reply that the queries read; a listing is read 5,000 bytes at a time.
inline constexpr std::size_t TailleReponseControle = 1000;
inline constexpr std::size_t TailleLectureListe = 5000;
// The listing files' family in the work folder.
inline constexpr std::string_view FamilleListe = "recap";

class ConnexionControle {
public:
    explicit ConnexionControle(ReglagesControle reglages = {});

    const ReglagesControle& Reglages() const { return reglages_; }
    bool ModeLocal() const { return reglages_.modeLocal; }
    std::filesystem::path Disques() const;

    // 0 when connected (local mode: opens nothing). A second open without a close closes the
    // first connection and answers -1; the next one opens again. The address is dotted IPv4
    // only. A failed connect answers -1 and keeps the unconnected socket until Ferme.
    int Ouvre(const std::string& adresse, int32_t port);
    // -1 when there is no connection (0 in local mode).
    int Ferme();
    bool Ouverte() const { return socket_ != nullptr; }

    // Sends the query and waits for its one reply: 0 with the reply in Reponse(), -1 when none
    // came. What was waiting on the connection before (a late reply to an earlier query) is
    // discarded first, so it is never taken as this query's reply.
    int DemandeControle(std::string_view texte);
    // Whether a query or listing of this connection failed (no reply, a closed connection, a
    // listing cut by its bound), or a query's reply was marked malformed by its reader.
    bool EnEchec() const { return echec_; }
    void MarqueEchec() { echec_ = true; }
    // The last reply, up to its first zero byte.
    const std::string& Reponse() const { return reponse_; }

    // Sends the query and writes its listing into `liste` (a file of its own, "recap..."),
    // until the recorder is silent: 0 when anything was written.
    int DemandeRecap(std::string_view texte, FichierTransfert& liste);
    // The same for a reply ended by "##HORSLIMITE##" (not written): 0 when the recorder
    // answered, 1 when no reply came, -1 without a connection or a listing file.
    int DemandeRecapDonnees(std::string_view texte, FichierTransfert& liste);

private:
    zr8::Clock& horloge() const;
    bool envoie(std::string_view texte);
    bool videEnAttente();

    ReglagesControle reglages_;
    std::unique_ptr<zr8::TcpClient> socket_;
    std::string reponse_;
    bool echec_ = false;
};

// The recorders (address and port) that failed in one series of queries (one fill of the hour
// bar, one search): the series sends them nothing more and counts their remaining queries as
// answered with nothing; the next series asks them again.
class EnregistreursEnEchec {
public:
    bool Contient(const std::string& adresse, int32_t port) const { return echecs_.contains({adresse, port}); }
    void Retient(const std::string& adresse, int32_t port) { echecs_.insert({adresse, port}); }

private:
    std::set<std::pair<std::string, int32_t>> echecs_;
};

// Writes what comes into `liste` until the silence. A listing that passed `r.tailleMaxListe`
// bytes or lasted past `r.dureeMaxListeMs` has its file removed at once.
FinLecture RecoitListe(zr8::TcpClient& socket, FichierTransfert& liste, int64_t silenceMs, const ReglagesControle& r,
                       zr8::Clock& horloge, int64_t& ecrits);
// Whether a listing read that way is whole: not stopped by a failed write or its size, not cut
// by its deadline.
inline bool ListeRecue(FinLecture fin) { return fin == FinLecture::Silence || fin == FinLecture::Fermee; }
