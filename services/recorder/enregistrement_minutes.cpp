/*
 * Turns looped camera media into minute files from one thread. At each turn the thread takes the
 * last pushed configuration, then has each recorder write the pictures that fell due since its
 * previous turn. Picture numbers count from a common start, whose wall-clock time names the files.
 * `tour_` covers a whole turn as well as folder renames and removals, so paths never change in the
 * middle of a write; the pushed configuration waits under a lock of its own.
 */
#include "services/recorder/enregistrement_minutes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "libs/recordings/fichier_minute.h"
#include "platform/recorder_path.h"
#include "services/recorder/actions_dossiers.h"

namespace fs = std::filesystem;

namespace {

// A camera with only `direct` pictures has no media loop to read and is not recorded.
bool enregistrable(const CameraServie& c) { return c.media && !c.muette && !c.stockage.empty(); }

// The same camera recording into the same folder, whatever the spelling of its storage root.
bool memeEnregistrement(const CameraServie& a, const CameraServie& b, const fs::path& disques)
{
    // An id of 0 or less identifies no camera, so it never matches, not even itself; another codec
    // would need another file extension.
    if (a.id <= 0 || a.id != b.id || a.codec != b.codec)
        return false;
    if (a.stockage == b.stockage)
        return true;
    const auto dossier = zr8::localPathOfRecorderPath(a.stockage, disques);
    // Without the test of `dossier`, two roots that both fail to map would compare equal.
    return dossier && dossier == zr8::localPathOfRecorderPath(b.stockage, disques);
}

// `chemin`, which lies in `de`, once `de` is `vers`.
fs::path Reporte(const fs::path& chemin, const fs::path& de, const fs::path& vers)
{
    const fs::path relatif = chemin.lexically_relative(de);
    // For `de` itself the relative path is "."; joining it would leave a stray "." part at the end
    // of `vers`.
    return relatif == "." ? vers : vers / relatif;
}

} // namespace

MinuteMur MinuteDeMur(int64_t murMs)
{
    const std::time_t secondes = static_cast<std::time_t>(murMs / 1000);
    std::tm t{};
    localtime_r(&secondes, &t);
    char date[40];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return {date, t.tm_hour, t.tm_min};
}

EnregistrementCamera::EnregistrementCamera(CameraServie camera, const ReglagesEnregistrement& reglages,
                                           const Cadence& cadence, int64_t murDebutMs, JournalEnregistreur& journal,
                                           int64_t depuis)
    : camera_(std::move(camera)), reglages_(reglages), cadence_(cadence), murDebutMs_(murDebutMs), journal_(journal),
      suivante_(depuis)
{
}

void EnregistrementCamera::Avance()
{
    const auto& images = camera_.media->images;
    const int64_t parSeconde = reglages_.imagesParSeconde;
    // The position is read once, so pictures falling due during the writes wait for the next turn.
    // The number counts pictures since the start and wraps over the media: with 100 images,
    // picture 1500 is image 0, and at 25 a second its instant is 60000 ms.
    for (const int64_t dues = cadence_.Position(); suivante_ < dues; ++suivante_) {
        const ImageFlux& image = images[static_cast<std::size_t>(suivante_ % static_cast<int64_t>(images.size()))];
        const int64_t instantMs = suivante_ * 1000 / parSeconde;
        const MinuteMur nom = MinuteDeMur(murDebutMs_ + instantMs);
        // A file opens only on a key picture, so that it can be decoded from its beginning. Until
        // the first one nothing is written, and pictures of a new minute that precede its key
        // picture still go to the old file.
        if (image.cle && (!ouverte_ || !(ouverte_->nom == nom)))
            Ouvre(nom, instantMs);
        if (ouverte_ && !ouverte_->fichier.Ajoute(std::string_view(camera_.media->octets).substr(image.debut, image.taille), 1)) {
            journal_.Ecrit(camera_.libelle + ": a minute could not be written");
            // With no minute open, the following pictures are skipped until a key picture opens a
            // file again, perhaps for the same minute.
            ouverte_->fichier.Abandonne();
            ouverte_.reset();
        }
    }
}

void EnregistrementCamera::Ouvre(const MinuteMur& nom, int64_t instantMs)
{
    // The old minute ends at the instant the new one starts, so no time is lost between the two.
    Ferme(instantMs);
    const auto chemin = CheminMinuteLocal(camera_.stockage, nom.date, nom.heure, nom.minute,
                                          ExtensionMinute(static_cast<CodecEnregistre>(camera_.codec)), reglages_.disques);
    // Preset for the case where the root does not map, since MinuteEnCours::Ouvre is then not
    // called.
    std::string erreur = "storage root outside the drives: " + camera_.stockage;
    auto fichier = chemin ? MinuteEnCours::Ouvre(*chemin, erreur) : std::nullopt;
    if (!fichier) {
        journal_.Ecrit(camera_.libelle + ": " + erreur);
        return;
    }
    ouverte_.emplace(Ouverte{std::move(*fichier), nom, instantMs, *chemin});
}

void EnregistrementCamera::Ferme(int64_t instantMs)
{
    if (!ouverte_)
        return;
    // Waiting for a key picture can stretch a minute past its nominal length, hence the cap. The
    // sound follows at 8 bytes a millisecond: 2500 ms takes 20000 bytes, read from the loop at
    // `debutMs` * 8.
    const auto duree = static_cast<uint32_t>(std::min<int64_t>(instantMs - ouverte_->debutMs, DureeMinuteMs));
    const fs::path video = ouverte_->chemin;
    std::string erreur;
    bool ecrite = ouverte_->fichier.Ferme(duree, erreur);
    if (ecrite && camera_.son)
        ecrite = EcritFichierEntier(fs::path(video).replace_extension(".pcm"),
                                    SonBoucle(*camera_.son, static_cast<uint64_t>(ouverte_->debutMs) * 8, duree * 8u),
                                    erreur);
    ouverte_.reset();
    if (!ecrite)
        journal_.Ecrit(camera_.libelle + ": " + erreur);
    else
        Garde(video);
}

void EnregistrementCamera::Garde(const fs::path& video)
{
    fermees_.push_back(video);
    // The oldest minute is at the front. Removal errors are ignored, a missing ".pcm" among them,
    // and the entry is forgotten either way.
    while (fermees_.size() > reglages_.minutesGardees) {
        std::error_code ec;
        fs::remove(fermees_.front(), ec);
        fs::remove(fs::path(fermees_.front()).replace_extension(".pcm"), ec);
        fermees_.pop_front();
    }
}

void EnregistrementCamera::Reprend(const CameraServie& camera)
{
    camera_.libelle = camera.libelle;
    camera_.stockage = camera.stockage;
}

std::optional<fs::path> EnregistrementCamera::Dossier() const
{
    return zr8::localPathOfRecorderPath(camera_.stockage, reglages_.disques);
}

void EnregistrementCamera::Deplace(const fs::path& de, const fs::path& vers, const std::optional<fs::path>& dossier)
{
    if (ouverte_ && CheminSous(ouverte_->chemin, de)) {
        ouverte_->chemin = Reporte(ouverte_->chemin, de, vers);
        ouverte_->fichier.Deplace(ouverte_->chemin);
    }
    for (fs::path& fermee : fermees_)
        if (CheminSous(fermee, de))
            fermee = Reporte(fermee, de, vers);
    // The root's text must follow the rename, or the next minute would be opened under the old
    // folder.
    if (dossier && CheminSous(*dossier, de))
        if (const auto texte = zr8::recorderPathOfLocalPath(Reporte(*dossier, de, vers), reglages_.disques))
            camera_.stockage = *texte;
}

bool EnregistrementCamera::EnregistreDans(const fs::path& dossier) const
{
    const auto racine = Dossier();
    // The open minute is tested as well because `dossier` may be a folder below the root that
    // holds it.
    return (racine && CheminSous(*racine, dossier)) || (ouverte_ && CheminSous(ouverte_->chemin, dossier));
}

void EnregistrementCamera::Termine()
{
    // `suivante_` is the first picture not recorded, so its instant is the end of the last one
    // written.
    if (ouverte_)
        Ferme(suivante_ * 1000 / reglages_.imagesParSeconde);
}

EnregistrementMinutes::EnregistrementMinutes(const std::vector<CameraServie>& cameras, ReglagesEnregistrement reglages,
                                             JournalEnregistreur& journal, zr8::Clock& horloge)
    : reglages_(std::move(reglages)), cadence_(horloge, horloge.nowMs(), reglages_.imagesParSeconde),
      journal_(journal), murDebutMs_(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch()).count())
{
    // The recorders keep references to `reglages_`, `cadence_` and `journal_`, which must outlive
    // them at the same address.
    for (const CameraServie& c : cameras)
        if (enregistrable(c))
            cameras_.emplace_back(c, reglages_, cadence_, murDebutMs_, journal_);
}

EnregistrementMinutes::~EnregistrementMinutes() { Arrete(); }

void EnregistrementMinutes::Demarre()
{
    fil_ = std::thread([this] {
        while (!arret_) {
            {
                std::lock_guard<std::mutex> tour(tour_);
                PrendSuivies();
                for (auto& c : cameras_)
                    c.Avance();
            }
            // Slept outside `tour_`, which leaves renames and removals a gap between turns.
            cadence_.Horloge().sleepMs(100);
        }
        std::lock_guard<std::mutex> tour(tour_);
        for (auto& c : cameras_)
            c.Termine();
    });
}

void EnregistrementMinutes::Arrete()
{
    // The flag is set before the join; the thread sees it after its current turn and sleep, then
    // closes the open minutes.
    arret_ = true;
    if (fil_.joinable())
        fil_.join();
}

void EnregistrementMinutes::Suit(const std::vector<CameraServie>& cameras)
{
    std::lock_guard<std::mutex> garde(suiviesVerrou_);
    // Only the latest push counts: two pushes within one turn leave just the second.
    suivies_ = cameras;
}

void EnregistrementMinutes::PrendSuivies()
{
    std::optional<std::vector<CameraServie>> suivies;
    {
        std::lock_guard<std::mutex> garde(suiviesVerrou_);
        suivies.swap(suivies_);
    }
    if (!suivies)
        return;
    std::vector<bool> gardees(cameras_.size(), false);
    // Recorders hold references and so cannot be assigned, which rules out erasing from
    // `cameras_`; a new vector is filled and takes its place.
    std::vector<EnregistrementCamera> nouvelles;
    for (CameraServie& c : *suivies) {
        if (!enregistrable(c))
            continue;
        std::size_t i = 0;
        // `gardees` is tested first so that a recorder already moved from is neither compared nor
        // taken twice when an id is repeated.
        while (i < cameras_.size() && (gardees[i] || !memeEnregistrement(cameras_[i].Camera(), c, reglages_.disques)))
            ++i;
        if (i == cameras_.size()) {
            // Starting at the current position keeps a new camera from recording all the pictures
            // due since the start.
            nouvelles.emplace_back(std::move(c), reglages_, cadence_, murDebutMs_, journal_, cadence_.Position());
            continue;
        }
        gardees[i] = true;
        cameras_[i].Reprend(c);
        nouvelles.push_back(std::move(cameras_[i]));
    }
    // Must precede the assignment below, which destroys the recorders not kept.
    for (std::size_t i = 0; i < cameras_.size(); ++i)
        if (!gardees[i])
            cameras_[i].Termine();
    cameras_ = std::move(nouvelles);
}

bool EnregistrementMinutes::RenommeDossier(const fs::path& de, const fs::path& vers, std::string& erreur)
{
    std::lock_guard<std::mutex> tour(tour_);
    // Where each camera's storage root is before the rename: its text may spell it in another case.
    std::vector<std::optional<fs::path>> dossiers;
    for (const auto& c : cameras_)
        dossiers.push_back(c.Dossier());
    if (!RenommeDossierLocal(de, vers, erreur))
        return false;
    for (std::size_t i = 0; i < cameras_.size(); ++i)
        cameras_[i].Deplace(de, vers, dossiers[i]);
    return true;
}

bool EnregistrementMinutes::RetireDossier(const fs::path& dossier, std::string& erreur)
{
    std::lock_guard<std::mutex> tour(tour_);
    std::vector<EnregistrementCamera> gardees;
    for (EnregistrementCamera& c : cameras_) {
        if (c.EnregistreDans(dossier))
            c.Termine();
        else
            gardees.push_back(std::move(c));
    }
    // These cameras stay stopped even if the removal fails; a later Suit that lists them starts
    // new recorders.
    cameras_ = std::move(gardees);
    return RetireDossierLocal(dossier, erreur);
}
