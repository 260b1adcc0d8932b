#pragma once
// The scripted recorders' accept loop: connections served one after the other.
#include <atomic>
#include <functional>

namespace zr8::test {

// Accepts the connections of `ecoute` one at a time, hands each to `sert` and closes it, until
// `arret` is set.
void AccepteEnBoucle(int ecoute, const std::atomic<bool>& arret, const std::function<void(int)>& sert);

} // namespace zr8::test
