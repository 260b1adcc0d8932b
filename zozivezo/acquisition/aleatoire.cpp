/*
 * Draws pseudo-random numbers from one generator shared by the whole process; a mutex covers
 * seeding and drawing, since both change its state.
 */
#include "zozivezo/acquisition/aleatoire.h"

#include <ctime>
#include <mutex>
#include <random>

namespace {

std::mutex verrouGenerateur;
std::minstd_rand generateur;

} // namespace

void InitialiseAleatoire()
{
    std::lock_guard<std::mutex> verrou(verrouGenerateur);
    generateur.seed(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
}

int32_t NombreAleatoire(int32_t n)
{
    if (n <= 0)
        return 0;
    std::lock_guard<std::mutex> verrou(verrouGenerateur);
    // Both bounds are inclusive, hence n - 1.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(generateur);
}
