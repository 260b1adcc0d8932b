/*
 * Derives the settings path from the environment alone, without looking at the disk.
 */
#include "platform/user_settings.h"

#include <cstdlib>

namespace zr8 {

namespace {

std::optional<std::filesystem::path> absoluteFromEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path path(value);
    // A relative path would depend on the working directory, so it counts as unset: with
    // XDG_CONFIG_HOME=conf, HOME is tried next.
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<std::filesystem::path> userSettingsFile()
{
    if (auto config = absoluteFromEnv("XDG_CONFIG_HOME"))
        return *config / "zr8" / "zr8.ini";
    if (auto home = absoluteFromEnv("HOME"))
        return *home / ".config" / "zr8" / "zr8.ini";
    return std::nullopt;
}

} // namespace zr8
