/*
 * Checks the two program locks, held in the state returned by Etat(): what entering gives when
 * they do not exist, how they nest, and who may release them. Other threads are joined before
 * their effect is read.
 */
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

TEST(Verrous, MissingLocksGiveMinusOneAtOnce)
{
    Etat().SemaphoreSectionCritique.reset();
    Etat().SemaphoreSectionCritiqueDonnees.reset();
    EXPECT_EQ(reglages::EntreSectionCritique(), -1);
    EXPECT_EQ(EntreSectionCritiqueDonnees(), -1);
    reglages::QuitteSectionCritique(); // nothing to release, nothing happens
}

TEST(Verrous, TheTwoLocksAreIndependentAndRecursive)
{
    CreeSemaphores();
    ASSERT_EQ(reglages::EntreSectionCritique(), 0);
    ASSERT_EQ(reglages::EntreSectionCritique(), 0);
    // Starts at a value that neither 0 nor -1 could be mistaken for.
    std::atomic<int> donnees{-2};
    // Taken from another thread while this one holds the first lock; if the two were one lock, the
    // join would not return.
    std::thread([&] {
        donnees = EntreSectionCritiqueDonnees();
        QuitteSectionCritiqueDonnees();
    }).join();
    EXPECT_EQ(donnees.load(), 0);
    reglages::QuitteSectionCritique();
    // Two entries need two releases before the lock is free.
    reglages::QuitteSectionCritique();
    EXPECT_FALSE(Etat().SemaphoreSectionCritique->heldByCurrentThread());
}

TEST(Verrous, AReleaseByANonHolderDoesNotFreeTheLock)
{
    CreeSemaphores();
    ASSERT_EQ(reglages::EntreSectionCritique(), 0);
    std::thread([] { reglages::QuitteSectionCritique(); }).join();
    EXPECT_TRUE(Etat().SemaphoreSectionCritique->heldByCurrentThread());
    reglages::QuitteSectionCritique();
}
