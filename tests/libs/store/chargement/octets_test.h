#pragma once
// Records built byte by byte for the tests of the load: little-endian int32, bytes and
// NUL-terminated texts at the offsets of the file records.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zr8::test {

class Octets {
public:
    explicit Octets(std::size_t taille) : b_(taille, '\0') {}
    Octets& entier(std::size_t offset, int32_t v)
    {
        for (int k = 0; k < 4; ++k)
            b_.at(offset + std::size_t(k)) = char(uint32_t(v) >> (8 * k));
        return *this;
    }
    Octets& octet(std::size_t offset, uint8_t v)
    {
        b_.at(offset) = char(v);
        return *this;
    }
    Octets& texte(std::size_t offset, std::string_view s)
    {
        b_.replace(offset, s.size(), s);
        b_.at(offset + s.size()) = '\0';
        return *this;
    }
    // Fills a range with a byte (bytes that no field names, kept as loaded).
    Octets& remplit(std::size_t offset, std::size_t n, char v)
    {
        b_.replace(offset, n, n, v);
        return *this;
    }
    const std::string& octets() const { return b_; }

    // Copies the bytes into a record slot of the same size.
    template <class R> void place(R& r) const
    {
        static_assert(sizeof(R) > 0);
        if (b_.size() != R::Taille)
            throw std::logic_error("taille");
        std::memcpy(r.octets(), b_.data(), b_.size());
    }

private:
    std::string b_;
};

// The bytes of a record, to compare with an Octets.
template <class R> std::string octetsDe(const R& r)
{
    return std::string(reinterpret_cast<const char*>(r.octets()), R::Taille);
}

} // namespace zr8::test
