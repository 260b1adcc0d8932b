/*
 * Formats 64 bits from a replaceable source as a nonce, with one mutex guarding both the source's
 * use and its replacement.
 */
#include "libs/camera/protocoles/nonce_client.h"

#include <cstdio>
#include <mutex>
#include <random>

namespace {

std::mutex verrouSource;
std::function<uint64_t()> sourceNonce;

uint64_t bitsSysteme()
{
    std::random_device aleas;
    return uint64_t(aleas()) << 32 | aleas();
}

} // namespace

std::string NonceClient()
{
    uint64_t bits;
    {
        std::lock_guard<std::mutex> verrou(verrouSource);
        // The source runs with the mutex held, so it must not call NonceClient or
        // ChoisitSourceNonce itself.
        bits = sourceNonce ? sourceNonce() : bitsSysteme();
    }
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(bits));
    return texte;
}

void ChoisitSourceNonce(std::function<uint64_t()> source)
{
    std::lock_guard<std::mutex> verrou(verrouSource);
    sourceNonce = std::move(source);
}
