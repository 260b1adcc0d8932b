/*
 * Hands the newest picture to any number of waiting threads, with no queue: each publication
 * replaces the picture and raises its number, and a waiter returns once that number passes its
 * own.
 */
#include "services/camera_mjpeg/derniere_image.h"

void DerniereImage::Publie(std::string jpeg)
{
    // Built before locking, to keep the allocation out of the lock.
    auto image = std::make_shared<const std::string>(std::move(jpeg));
    {
        std::lock_guard verrou(verrou_);
        image_ = std::move(image);
        ++numero_;
    }
    nouvelle_.notify_all();
}

void DerniereImage::Termine()
{
    {
        std::lock_guard verrou(verrou_);
        fin_ = true;
    }
    nouvelle_.notify_all();
}

std::shared_ptr<const std::string> DerniereImage::Attend(uint64_t& vue)
{
    std::unique_lock verrou(verrou_);
    nouvelle_.wait(verrou, [&] { return fin_ || numero_ > vue; });
    if (fin_)
        return nullptr;
    vue = numero_;
    return image_;
}
