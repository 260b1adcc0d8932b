#pragma once
// Records of Tables() put and read back as byte strings built by the byte builder.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/octets_enregistrement.h"

namespace zr8::test {

template <class R> void Pose(R& r, const std::string& octets) { std::memcpy(r.octets(), octets.data(), R::Taille); }
template <class R> std::string Octets(const R& r)
{
    return std::string(reinterpret_cast<const char*>(r.octets()), R::Taille);
}
// The record holds these bytes; otherwise the first offset that differs.
template <class R> ::testing::AssertionResult MemesOctets(const R& r, const std::string& attendu)
{
    const std::string o = Octets(r);
    for (std::size_t i = 0; i < o.size(); ++i)
        if (o[i] != attendu.at(i))
            return ::testing::AssertionFailure() << "offset " << i << ": " << int(uint8_t(o[i])) << " instead of "
                                                 << int(uint8_t(attendu[i]));
    return ::testing::AssertionSuccess();
}
// The int32 values of a list, from `offset`, every `pas` bytes, and its count.
inline void PoseListe(std::string& r, std::size_t offset, std::size_t pas, std::initializer_list<int32_t> ids,
                      std::size_t offsetCompte)
{
    std::size_t i = 0;
    for (int32_t id : ids)
        PoseEntier(r, offset + pas * i++, id);
    if (offsetCompte)
        PoseEntier(r, offsetCompte, int32_t(ids.size()));
}

} // namespace zr8::test
