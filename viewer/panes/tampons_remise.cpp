/*
 * Passes pictures from one writer to one reader by moving two indices under a lock, without
 * copying the bytes. The writer calls Alloue, then for each picture Libre, fills the buffer
 * outside the lock and calls Remet; the reader calls Tient, draws, then Relache. The waiting and
 * held indices never name the same buffer, which is what lets both sides work unlocked.
 */
#include "viewer/panes/tampons_remise.h"

#include <utility>

#include "platform/thread.h"

void TamponsRemise::Alloue()
{
    // Fills only the empty places, so a buffer the reader kept through Libere is not replaced
    // under it.
    std::lock_guard<std::mutex> garde(verrou_);
    for (auto& tampon : tampons_)
        if (!tampon)
            tampon.reset(new uint8_t[static_cast<std::size_t>(taille_)]);
}

// Reserves nothing: two calls without a Remet between them may give the same buffer, hence a
// single writer. With buffer 0 waiting and none held it gives buffer 1; with 0 waiting and 1 held,
// nullptr.
uint8_t* TamponsRemise::Libre() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    for (int i = 0; i < static_cast<int>(tampons_.size()); ++i)
        if (tampons_[i] && i != prete_ && i != tenue_)
            return tampons_[i].get();
    return nullptr;
}

void TamponsRemise::Remet(uint8_t* tampon, int32_t taille, OrigineImage origine)
{
    std::lock_guard<std::mutex> garde(verrou_);
    const int i = Indice(tampon);
    // Accepting the held buffer would make it waiting as well, and break the rule that the two
    // indices differ.
    if (i == Aucun || i == tenue_)
        return;
    const bool reveil = prete_ == Aucun; // a picture already waiting woke the reader
    if (prete_ != Aucun && prete_ != i)
        origines_[static_cast<std::size_t>(prete_)] = {}; // dropped unseen
    prete_ = i;
    tailles_[static_cast<std::size_t>(i)] = taille;
    origines_[static_cast<std::size_t>(i)] = std::move(origine);
    // Waking under the lock matters: Lecteur takes the same lock, so once it has returned no
    // hand-over can still be using the previous thread pointer.
    if (reveil && lecteur_ != nullptr)
        lecteur_->Wake();
}

void TamponsRemise::Libere()
{
    // Declared ahead of the guard because locals are destroyed in reverse order.
    std::array<std::unique_ptr<uint8_t[]>, 2> liberes; // freed once the lock is left
    std::lock_guard<std::mutex> garde(verrou_);
    if (prete_ != Aucun)
        origines_[static_cast<std::size_t>(prete_)] = {};
    prete_ = Aucun;
    for (int i = 0; i < static_cast<int>(tampons_.size()); ++i)
        if (i != tenue_)
            liberes[static_cast<std::size_t>(i)] = std::move(tampons_[static_cast<std::size_t>(i)]);
}

TamponsRemise::ImageRemise TamponsRemise::Tient()
{
    std::lock_guard<std::mutex> garde(verrou_);
    // When nothing waits, this still lets the held picture go, so bytes from an earlier Tient must
    // not be read after any new call.
    tenue_ = prete_;
    prete_ = Aucun;
    if (tenue_ == Aucun)
        return {};
    const auto i = static_cast<std::size_t>(tenue_);
    // The origin goes with the picture: a decoded picture it keeps lives no longer than its use.
    return {tampons_[i].get(), tailles_[i], std::exchange(origines_[i], {})};
}

void TamponsRemise::Relache()
{
    std::lock_guard<std::mutex> garde(verrou_);
    tenue_ = Aucun;
}

// Leaves a held picture alone; only the waiting one and its origin are dropped.
bool TamponsRemise::Efface()
{
    std::lock_guard<std::mutex> garde(verrou_);
    const bool prete = prete_ != Aucun;
    if (prete)
        origines_[static_cast<std::size_t>(prete_)] = {};
    prete_ = Aucun;
    return prete;
}

void TamponsRemise::Lecteur(zr8::WorkerThread* lecteur)
{
    std::lock_guard<std::mutex> garde(verrou_);
    lecteur_ = lecteur;
}

bool TamponsRemise::ImageVisuPrete() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return prete_ != Aucun;
}

bool TamponsRemise::Occupee() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return prete_ != Aucun || tenue_ != Aucun;
}

const uint8_t* TamponsRemise::ImageVisu() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return prete_ == Aucun ? nullptr : tampons_[static_cast<std::size_t>(prete_)].get();
}

int32_t TamponsRemise::TailleImageVisu() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return prete_ == Aucun ? 0 : tailles_[static_cast<std::size_t>(prete_)];
}

const uint8_t* TamponsRemise::ImageVisuTenue() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return tenue_ == Aucun ? nullptr : tampons_[static_cast<std::size_t>(tenue_)].get();
}

// Takes no lock itself, since the mutex is not recursive: the caller must already hold it.
int TamponsRemise::Indice(const uint8_t* tampon) const
{
    for (int i = 0; i < static_cast<int>(tampons_.size()); ++i)
        if (tampons_[i] && tampons_[i].get() == tampon)
            return i;
    return Aucun;
}
