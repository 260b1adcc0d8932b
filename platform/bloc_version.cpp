#include "platform/bloc_version.h"

// Bounds of the block's section, given by the linker when a program holds the section; a weak
// reference is null when it holds none.
extern "C" {
extern const char __start_zr8_version[] __attribute__((weak, visibility("hidden")));
extern const char __stop_zr8_version[] __attribute__((weak, visibility("hidden")));
}

namespace zr8 {

std::string_view blocVersionProgramme()
{
    const char* debut = __start_zr8_version;
    const char* fin = __stop_zr8_version;
    if (!debut || !fin || fin <= debut)
        return {};
    return std::string_view(debut, std::size_t(fin - debut));
}

namespace {

// The text from `pos` to its NUL; nothing when the block ends first.
std::optional<std::string_view> texte(std::string_view bloc, std::size_t& pos)
{
    const std::size_t fin = bloc.find('\0', pos);
    if (fin == std::string_view::npos)
        return std::nullopt;
    const std::string_view t = bloc.substr(pos, fin - pos);
    pos = fin + 1;
    return t;
}

} // namespace

std::optional<std::string> valeurBlocVersion(std::string_view bloc, std::string_view chemin)
{
    std::size_t pos = 0;
    while (pos < bloc.size()) {
        const auto cle = texte(bloc, pos);
        const auto valeur = cle ? texte(bloc, pos) : std::nullopt;
        if (!valeur)
            return std::nullopt;
        if (!cle->empty() && *cle == chemin)
            return std::string(*valeur);
    }
    return std::nullopt;
}

} // namespace zr8
