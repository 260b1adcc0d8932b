/*
 * Accepts connections on one thread and serves each on a thread of its own, from Demarre until
 * Arrete. Sert reads the first request, lets the hostile mode take it if it applies, and otherwise
 * passes it to the code for its kind. The camera list is shared as an immutable snapshot: Recharge
 * publishes a new one while running connections keep theirs. The atomic stop flag ends the loops,
 * and Nettoie joins the threads.
 */
#include "services/recorder/serveur_enregistreur.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/recorder_path.h"
#include "services/recorder/ecoute_tcp.h"
#include "services/recorder/controle_enregistreur.h"
#include "services/recorder/lecture_requete.h"
#include "services/recorder/source_directe.h"
#include "services/recorder/transferts_enregistreur.h"

namespace {

const char* nomGenre(GenreRequete g)
{
    switch (g) {
    case GenreRequete::FluxDirect:
        return "live stream";
    case GenreRequete::FluxEnregistre:
        return "recorded-quality stream";
    case GenreRequete::FluxReduit:
        return "slow-link stream";
    default:
        // Only sound reaches this: Sert has returned for the other kinds before it asks for a
        // name.
        return "sound";
    }
}

} // namespace

ServeurEnregistreur::ServeurEnregistreur(ParametresServeur parametres, std::vector<CameraServie> cameras,
                                         JournalEnregistreur& journal, zr8::Clock& horloge)
    : parametres_(std::move(parametres)),
      cameras_(std::make_shared<const std::vector<CameraServie>>(std::move(cameras))), journal_(journal),
      horloge_(horloge)
{
}

ServeurEnregistreur::~ServeurEnregistreur() { Arrete(); }

bool ServeurEnregistreur::Demarre()
{
    std::string erreur;
    ecoute_ = EcouteTcp(parametres_.adresse, parametres_.port, 64, port_, erreur);
    if (ecoute_ < 0) {
        journal_.Ecrit(erreur);
        return false;
    }
    // Set before the accepting thread exists, so that no connection can compute its position from
    // a start of 0.
    debutMs_ = horloge_.nowMs();
    journal_.Ecrit("listening on " + parametres_.adresse + ":" + std::to_string(port_));
    accepteur_ = std::thread([this] { Accepte(); });
    return true;
}

void ServeurEnregistreur::Arrete()
{
    arret_ = true;
    // The order matters: once the accepting thread is joined, no connection can be added behind
    // Nettoie and the listener is no longer polled when it is closed. A second call, such as the
    // destructor's, finds nothing left to do.
    if (accepteur_.joinable())
        accepteur_.join();
    Nettoie(true);
    if (ecoute_ >= 0)
        ::close(ecoute_);
    ecoute_ = -1;
}

void ServeurEnregistreur::Accepte()
{
    while (!arret_.load()) {
        Nettoie(false);
        pollfd p{ecoute_, POLLIN, 0};
        // The 50 ms limit lets the loop see the stop flag and join ended threads even when nobody
        // connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> garde(verrou_);
        // Ended connections count until Nettoie has removed them, which it does at the start of
        // each turn.
        if (int(connexions_.size()) >= parametres_.MaxConnexions) {
            journal_.Ecrit("too many connections: one refused");
            ::close(fd);
            continue;
        }
        // Counted before the thread starts: a reload read on another connection then already sees
        // this one and waits for it.
        ++nonLues_;
        auto c = std::make_unique<Connexion>();
        // The object stays at the same address when its unique_ptr moves into the list, so the
        // thread may keep this pointer. Nettoie joins the thread before it destroys the object.
        Connexion* brut = c.get();
        c->fil = std::thread([this, fd, brut] {
            Sert(fd);
            ::close(fd);
            brut->finie = true;
        });
        connexions_.push_back(std::move(c));
    }
}

// Joins the connections that have ended (all of them when `tout`, once the stop byte is set).
void ServeurEnregistreur::Nettoie(bool tout)
{
    // Joining with the lock held does not block the threads being joined, since Sert does not take
    // verrou_.
    std::lock_guard<std::mutex> garde(verrou_);
    for (auto i = connexions_.begin(); i != connexions_.end();) {
        if (tout || (*i)->finie.load()) {
            (*i)->fil.join();
            i = connexions_.erase(i);
        } else {
            ++i;
        }
    }
}

namespace {

const CameraServie* cameraNommee(const std::vector<CameraServie>& cameras, const std::string& nom)
{
    for (const CameraServie& c : cameras)
        if (c.libelle == nom)
            return &c;
    return nullptr;
}

} // namespace

std::shared_ptr<const std::vector<CameraServie>> ServeurEnregistreur::Cameras() const
{
    // Only the pointer is copied under the lock. A replaced list lives on until the last
    // connection that holds it lets go.
    std::lock_guard<std::mutex> garde(verrouCameras_);
    return cameras_;
}

// One push's end at a time: a second one waits for the first. The files pushed before the end
// are taken whole: the end waits (a bounded while) for the connections still being read.
void ServeurEnregistreur::Recharge()
{
    std::lock_guard<std::mutex> garde(rechargement_);
    // The connection that asked for the reload has already left the count, so it does not wait for
    // itself. After silenceMaxMs the reload goes ahead even if a file is still coming.
    for (const int64_t debut = horloge_.nowMs(); nonLues_.load() > 0 && horloge_.nowMs() - debut < parametres_.silenceMaxMs;)
        horloge_.sleepMs(10);
    // Called without verrouCameras_, so new connections can take the current list meanwhile. As
    // rechargement_ is held, a second reload starts from the result of the first.
    std::optional<std::vector<CameraServie>> nouvelles = parametres_.recharge(*Cameras());
    if (!nouvelles)
        return;
    journal_.Ecrit("configuration reloaded: " + std::to_string(nouvelles->size()) + " cameras");
    auto partagees = std::make_shared<const std::vector<CameraServie>>(std::move(*nouvelles));
    std::lock_guard<std::mutex> gardeCameras(verrouCameras_);
    cameras_ = std::move(partagees);
}

void ServeurEnregistreur::Sert(int fd)
{
    std::string texte;
    const Requete r = LitRequete(fd, {parametres_.silenceMaxMs, parametres_.attenteSuiteMs}, horloge_, arret_, texte);
    // Read: a push counts until its file is whole.
    struct Lue {
        std::atomic<int>& nonLues;
        ~Lue() { --nonLues; }
    };
    // The destructor lowers the count on whichever return ends the push. The object is built in
    // place by emplace, because destroying a temporary would lower the count a second time.
    std::optional<Lue> poussee;
    if (r.genre == GenreRequete::Poussee)
        poussee.emplace(nonLues_);
    else
        --nonLues_;
    if (RepondHostile(parametres_.hostile, r.genre)) {
        journal_.Ecrit("hostile " + std::string(NomHostilite(parametres_.hostile)) + " answer to " + texte.substr(0, 40));
        return ServeHostile(fd, parametres_.hostile, arret_, journal_);
    }
    const std::filesystem::path disques = parametres_.disques.empty() ? zr8::recorderDrivesRoot() : parametres_.disques;
    // Held until this function returns: the camera references and pointers used below point into
    // this list.
    const std::shared_ptr<const std::vector<CameraServie>> cameras = Cameras();
    if (r.genre == GenreRequete::Ponctuelle)
        return ServeRequetePonctuelle(fd, texte,
                                      {*cameras, disques, parametres_.donnees, journal_, arret_, &horloge_, parametres_.gardeMs});
    if (r.genre == GenreRequete::Controle)
        return ServeControle(fd, std::move(texte), {*cameras, disques, parametres_.donnees, journal_, arret_, &horloge_,
                                                    parametres_.gardeMs, parametres_.retardControleMs});
    if (r.genre == GenreRequete::Poussee) {
        // The length of the keyword, the name and its ';'. What follows in `texte` is the
        // beginning of the file, read along with the request, and must be handed on or it would be
        // lost. The min keeps substr from throwing when the text is shorter.
        const std::size_t entete = MotPoussee.size() + r.fichier.size() + 1;
        return RecoitPoussee(r.fichier, {fd, texte.substr(std::min(entete, texte.size())), parametres_.reception,
                                         parametres_.silenceMaxMs, &journal_, &arret_, &horloge_});
    }
    if (r.genre == GenreRequete::Commande) {
        journal_.Ecrit("command " + texte);
        if (texte.starts_with(FinPoussee) && parametres_.recharge)
            Recharge();
        return;
    }
    if (r.genre == GenreRequete::Rejetee || r.genre == GenreRequete::Incomplete) {
        journal_.Ecrit("request dropped (" + std::to_string(texte.size()) + " bytes)");
        return;
    }
    journal_.Ecrit("request " + texte);
    const bool son = r.genre == GenreRequete::Son;
    // Counted from the server's start and not from the connection's, so clients that join at
    // different times share one position.
    const Cadence cadence(horloge_, debutMs_, son ? 8000 : parametres_.imagesParSeconde);
    const CameraServie* camera = cameraNommee(*cameras, r.camera);
    std::optional<ImagesBouclees> boucle;
    const ImagesServies* images = nullptr;
    // A direct source that starts is preferred, then the recorded pictures in a loop. With
    // neither, or with an unknown camera, `images` stays null and the request is still passed on.
    // `boucle` is declared outside the branch because `images` may point into it until ServeFlux
    // returns.
    if (camera && camera->direct && camera->direct->Demarre())
        images = camera->direct.get();
    else if (camera && camera->media)
        images = &boucle.emplace(*camera->media, cadence);
    // The client's place is taken before its line is written: a reader of the log knows where
    // it joined.
    const int64_t jointe = son || !images ? cadence.Position() : images->Position();
    journal_.Ecrit(std::string(nomGenre(r.genre)) + " of " + r.camera + (camera ? "" : " (unknown camera)"));
    const ReglagesFlux reglages{parametres_.gardeMs, &arret_, parametres_.coupureSon};
    if (son)
        ServeSon(fd, camera, cadence, jointe, reglages);
    else
        ServeFlux(fd, camera, r.genre, images, jointe, horloge_, reglages);
}
