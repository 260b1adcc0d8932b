#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

TEST(Verrous, MissingLocksGiveMinusOneAtOnce)
{
    Etat().SemaphoreSectionCritique.reset();
    Etat().SemaphoreSectionCritiqueDonnees.reset();
    EXPECT_EQ(EntreSectionCritique(), -1);
    EXPECT_EQ(EntreSectionCritiqueDonnees(), -1);
    QuitteSectionCritique(); // nothing to release, nothing happens
}

TEST(Verrous, TheTwoLocksAreIndependentAndRecursive)
{
    CreeSemaphores();
    ASSERT_EQ(EntreSectionCritique(), 0);
    ASSERT_EQ(EntreSectionCritique(), 0);
    std::atomic<int> donnees{-2};
    std::thread([&] {
        donnees = EntreSectionCritiqueDonnees();
        QuitteSectionCritiqueDonnees();
    }).join();
    EXPECT_EQ(donnees.load(), 0);
    QuitteSectionCritique();
    QuitteSectionCritique();
    EXPECT_FALSE(Etat().SemaphoreSectionCritique->heldByCurrentThread());
}

TEST(Verrous, AReleaseByANonHolderDoesNotFreeTheLock)
{
    CreeSemaphores();
    ASSERT_EQ(EntreSectionCritique(), 0);
    std::thread([] { QuitteSectionCritique(); }).join();
    EXPECT_TRUE(Etat().SemaphoreSectionCritique->heldByCurrentThread());
    QuitteSectionCritique();
}
