#pragma once
// A text field of fixed width: every assignment is cut to the width, so no write can run
// past the field. Texts are Windows-1252 bytes.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class TexteFixe {
public:
    static constexpr std::size_t Largeur = N;

    TexteFixe() = default;
    TexteFixe(std::string_view s) { *this = s; }
    TexteFixe& operator=(std::string_view s)
    {
        longueur_ = s.size() < N ? s.size() : N;
        if (longueur_ > 0) // an empty view may hold a null pointer, which memcpy must not get
            std::memcpy(octets_.data(), s.data(), longueur_);
        octets_[longueur_] = '\0';
        return *this;
    }

    const char* c_str() const { return octets_.data(); }
    std::string_view vue() const { return {octets_.data(), longueur_}; }
    std::string str() const { return std::string(vue()); }
    std::size_t size() const { return longueur_; }
    bool empty() const { return longueur_ == 0; }
    void clear() { *this = std::string_view(); }
    bool operator==(std::string_view s) const { return vue() == s; }

private:
    std::array<char, N + 1> octets_{};
    std::size_t longueur_ = 0;
};
