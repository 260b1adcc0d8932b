#pragma once
// Capped copy of a NUL-terminated text into a fixed-width field: at most `cap` characters (and
// never past the source field), always terminated, the rest of the field zeroed.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

template <std::size_t N, std::size_t M>
void CopieTexte(char (&destination)[N], const char (&source)[M], std::size_t cap)
{
    static_assert(N > 0);
    std::size_t n = cap < N - 1 ? cap : N - 1;
    n = ::strnlen(source, n < M ? n : M);
    std::memcpy(destination, source, n);
    std::memset(destination + n, 0, N - n);
}

// The same from a text of any length.
template <std::size_t N>
void CopieTexte(char (&destination)[N], std::string_view source, std::size_t cap)
{
    static_assert(N > 0);
    std::size_t n = std::min({cap, N - 1, source.size()});
    n = ::strnlen(source.data(), n);
    std::memcpy(destination, source.data(), n);
    std::memset(destination + n, 0, N - n);
}
