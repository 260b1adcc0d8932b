#pragma once
// Byte buffers built piece by piece for the scanner tables: start codes, headers and filler.
#include <cstdint>
#include <initializer_list>
#include <vector>

struct Tampon {
    std::vector<uint8_t> o;

    Tampon& operator()(std::initializer_list<uint8_t> octets)
    {
        o.insert(o.end(), octets);
        return *this;
    }
    // n bytes that hold no start code and no JPEG marker.
    Tampon& Remplit(std::size_t n)
    {
        o.insert(o.end(), n, 0x55);
        return *this;
    }
    int32_t taille() const { return static_cast<int32_t>(o.size()); }
};
