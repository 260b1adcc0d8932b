// The pane's picture hand-off: which buffer the writer gets in each state, what freeing keeps,
// and a writer thread against a reader thread: no picture torn, no held buffer written, no
// picture lost while the reader holds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "viewer/panes/tampons_remise.h"

namespace {

constexpr int32_t TailleEssai = 4096;

// Picture n: its number in the first 4 bytes, the byte n after them, a length that moves with n.
int32_t LongueurEssai(uint32_t n) { return 64 + static_cast<int32_t>(n % 97) * 32; }

void EcritEssai(uint8_t* tampon, uint32_t n)
{
    std::memcpy(tampon, &n, sizeof n);
    std::fill(tampon + sizeof n, tampon + LongueurEssai(n), static_cast<uint8_t>(n));
}

// The number of the whole picture the reader holds, or 0 when it is torn.
uint32_t LitEssai(const TamponsRemise::ImageRemise& image)
{
    uint32_t n = 0;
    std::memcpy(&n, image.Octets, sizeof n);
    if (image.Taille != LongueurEssai(n))
        return 0;
    const bool entiere = std::all_of(image.Octets + sizeof n, image.Octets + image.Taille,
                                     [n](uint8_t octet) { return octet == static_cast<uint8_t>(n); });
    return entiere ? n : 0;
}

// The reader's side of the threaded tests: takes the pictures, checks each one when taken and
// again before letting it go, and keeps the numbers seen.
class LecteurEssai {
public:
    explicit LecteurEssai(TamponsRemise& remise) : remise_(remise) {}

    // One look: true when a picture was taken.
    bool Prend()
    {
        const TamponsRemise::ImageRemise image = remise_.Tient();
        if (image.Octets == nullptr)
            return false;
        const uint32_t n = LitEssai(image);
        if (n == 0 || n <= dernier_)
            defauts_ += "picture " + std::to_string(n) + " after " + std::to_string(dernier_) + "; ";
        // Drawing takes a while now and then: the writer goes on meanwhile.
        hasard_ = hasard_ * 1103515245u + 12345u;
        if ((hasard_ >> 16) % 8 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds((hasard_ >> 8) % 200));
        else
            std::this_thread::yield();
        if (LitEssai(image) != n)
            defauts_ += "held picture " + std::to_string(n) + " written; ";
        remise_.Relache();
        dernier_ = n;
        ++vues_;
        return true;
    }
    uint32_t Dernier() const { return dernier_; }
    uint32_t Vues() const { return vues_; }
    const std::string& Defauts() const { return defauts_; }

private:
    TamponsRemise& remise_;
    uint32_t dernier_ = 0;
    uint32_t vues_ = 0;
    uint32_t hasard_ = 1;
    std::string defauts_;
};

} // namespace

TEST(RemiseVoie, TheWriterGetsNeitherTheWaitingNorTheHeldBuffer)
{
    TamponsRemise remise(TailleEssai);
    EXPECT_EQ(remise.Libre(), nullptr) << "nothing allocated";
    remise.Alloue();
    uint8_t* a = remise.Libre();
    ASSERT_NE(a, nullptr);
    remise.Remet(a, 10, OrigineImage::DepuisDecodeur(OrigineImage::Genre::H264, 7));
    EXPECT_TRUE(remise.ImageVisuPrete());
    EXPECT_EQ(remise.ImageVisu(), a);
    EXPECT_EQ(remise.TailleImageVisu(), 10);
    uint8_t* b = remise.Libre();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a) << "the waiting buffer is not written";

    const TamponsRemise::ImageRemise tenue = remise.Tient();
    EXPECT_EQ(tenue.Octets, a);
    EXPECT_EQ(tenue.Taille, 10);
    EXPECT_EQ(tenue.Origine.Type, OrigineImage::Genre::H264) << "the decoder it came from goes with it";
    EXPECT_EQ(tenue.Origine.Instance, 7);
    EXPECT_FALSE(remise.ImageVisuPrete());
    EXPECT_TRUE(remise.Occupee());
    EXPECT_EQ(remise.ImageVisuTenue(), a);
    EXPECT_EQ(remise.Libre(), b) << "the held buffer is not written";
    remise.Remet(b, 20);
    EXPECT_EQ(remise.Libre(), nullptr) << "one held, one waiting: none free";
    remise.Remet(a, 5);
    EXPECT_EQ(remise.ImageVisu(), b) << "a hand-over of the held buffer is ignored";
    uint8_t autre[16];
    remise.Remet(autre, 16);
    EXPECT_EQ(remise.ImageVisu(), b) << "a buffer of its own only";

    remise.Relache();
    EXPECT_EQ(remise.ImageVisuTenue(), nullptr);
    EXPECT_EQ(remise.ImageVisu(), b) << "the picture handed during the hold still waits";
    EXPECT_EQ(remise.TailleImageVisu(), 20);
    EXPECT_EQ(remise.Libre(), a);
    remise.Remet(a, 30);
    EXPECT_EQ(remise.ImageVisu(), a) << "a newer picture replaces the waiting one";
    EXPECT_EQ(remise.Libre(), b) << "whose buffer is free again";
    EXPECT_TRUE(remise.Efface());
    EXPECT_FALSE(remise.Occupee());
    EXPECT_FALSE(remise.Efface()) << "nothing waited any more";
    EXPECT_EQ(remise.Tient().Octets, nullptr);
}

TEST(RemiseVoie, FreeingKeepsOnlyTheHeldBufferAndItsPicture)
{
    TamponsRemise remise(TailleEssai);
    remise.Alloue();
    uint8_t* a = remise.Libre();
    EcritEssai(a, 7);
    remise.Remet(a, LongueurEssai(7));
    const TamponsRemise::ImageRemise tenue = remise.Tient();
    remise.Remet(remise.Libre(), 1);
    remise.Libere();
    EXPECT_FALSE(remise.ImageVisuPrete()) << "the waiting picture dropped";
    EXPECT_EQ(remise.Libre(), nullptr) << "the other buffer freed";
    EXPECT_EQ(remise.ImageVisuTenue(), a);
    EXPECT_EQ(LitEssai(tenue), 7u) << "the held picture kept whole";
    remise.Relache();
    EXPECT_EQ(remise.Libre(), a) << "kept for later";
    remise.Alloue();
    EXPECT_EQ(remise.Libre(), a);
    remise.Libere();
    EXPECT_EQ(remise.Libre(), nullptr) << "nothing held: both freed";
}

// A writer that waits until its last picture was taken, as the decode thread does for a while:
// every picture reaches the reader, whole, in order, and a free buffer is always there.
TEST(RemiseVoie, AWriterThatWaitsForTheReaderHasEveryPictureShownWhole)
{
    constexpr uint32_t Images = 5000;
    TamponsRemise remise(TailleEssai);
    remise.Alloue();
    std::atomic<uint32_t> sansTampon{0};
    std::thread ecrivain([&] {
        for (uint32_t n = 1; n <= Images; ++n) {
            while (remise.ImageVisuPrete())
                std::this_thread::yield();
            uint8_t* tampon = remise.Libre();
            if (tampon == nullptr) {
                ++sansTampon;
                return;
            }
            EcritEssai(tampon, n);
            remise.Remet(tampon, LongueurEssai(n));
        }
    });
    LecteurEssai lecteur(remise);
    while (lecteur.Dernier() < Images && sansTampon == 0)
        if (!lecteur.Prend())
            std::this_thread::yield();
    ecrivain.join();
    EXPECT_EQ(sansTampon.load(), 0u) << "no picture waiting, the reader holding one: one buffer is free";
    EXPECT_EQ(lecteur.Vues(), Images);
    EXPECT_EQ(lecteur.Defauts(), "");
}

// A writer that never waits and skips a picture when both buffers are taken: the reader sees
// whole pictures in order, and the last one handed over always reaches it.
TEST(RemiseVoie, AWriterThatNeverWaitsHasItsLastPictureShownAndNoneTorn)
{
    constexpr uint32_t Images = 20000;
    TamponsRemise remise(TailleEssai);
    remise.Alloue();
    std::atomic<bool> fini{false};
    std::thread ecrivain([&] {
        for (uint32_t n = 1; n <= Images; ++n) {
            uint8_t* tampon = remise.Libre();
            while (tampon == nullptr && n == Images) {
                std::this_thread::yield();
                tampon = remise.Libre();
            }
            if (tampon == nullptr)
                continue;
            EcritEssai(tampon, n);
            remise.Remet(tampon, LongueurEssai(n));
        }
        fini = true;
    });
    LecteurEssai lecteur(remise);
    for (;;) {
        const bool fin = fini.load(); // read before the look: a last picture handed then is taken by it
        if (lecteur.Prend())
            continue;
        if (fin)
            break;
        std::this_thread::yield();
    }
    ecrivain.join();
    EXPECT_EQ(lecteur.Dernier(), Images) << "the last picture lost";
    EXPECT_GT(lecteur.Vues(), 0u);
    EXPECT_EQ(lecteur.Defauts(), "");
}
