/*
 * Queues byte units under one mutex, with octets_ kept equal to their summed sizes so that the
 * room check needs no walk of the queue.
 */
#include "libs/camera/file_unites.h"

#include <cstring>

void FileUnites::Vide()
{
    std::lock_guard<std::mutex> verrou(mutex_);
    unites_.clear();
    octets_ = 0;
}

bool FileUnites::Ajoute(const uint8_t* octets, std::size_t n)
{
    if (n == 0)
        return true;
    std::lock_guard<std::mutex> verrou(mutex_);
    if (octets_ + n > capacite_)
        return false;
    unites_.emplace_back(octets, octets + n);
    octets_ += n;
    return true;
}

int FileUnites::Lit(uint8_t* tampon, std::size_t capacite)
{
    std::lock_guard<std::mutex> verrou(mutex_);
    std::size_t copie = 0;
    while (!unites_.empty()) {
        const std::vector<uint8_t>& unite = unites_.front();
        if (unite.size() > capacite) {
            octets_ -= unite.size();
            unites_.pop_front();
            continue;
        }
        // With capacite 1000 and units of 600 and 500 bytes, the first is copied and the second
        // waits, since 1100 exceeds 1000.
        if (copie + unite.size() > capacite)
            break;
        std::memcpy(tampon + copie, unite.data(), unite.size());
        copie += unite.size();
        octets_ -= unite.size();
        unites_.pop_front();
    }
    return static_cast<int>(copie);
}
