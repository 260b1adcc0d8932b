/*
 * Works out the folders from environment variables, where an empty value counts as unset, with
 * fallbacks when they give nothing. The runtime folder and the work folder inside it both pass
 * through ensurePrivateFolder, which creates a folder and then checks what is really there, so no
 * path is returned before its check succeeds.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zr8 {

namespace {

fs::path executablePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which makes programFolder fall back to the current
    // folder.
    return ec ? fs::path() : p;
}

std::string envText(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

} // namespace

std::string programName()
{
    return executablePath().filename().string();
}

fs::path programFolder()
{
    std::string root = envText("ZR8_ROOT");
    if (!root.empty())
        return fs::path(root);
    fs::path exe = executablePath();
    return exe.empty() ? fs::current_path() : exe.parent_path();
}

bool ensurePrivateFolder(const fs::path& folder, std::string* error)
{
    std::error_code ec;
    // The error code is not tested, because the lstat below decides: it fails with its own reason
    // when the folder does not exist.
    fs::create_directories(folder, ec);
    struct stat st {};
    // lstat does not follow links, so a symbolic link in the folder's place fails the directory
    // test even when it points to a folder.
    if (lstat(folder.c_str(), &st) != 0) {
        setError(error, folder.string() + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        setError(error, folder.string() + ": not a folder");
        return false;
    }
    if (st.st_uid != geteuid()) {
        setError(error, folder.string() + ": owned by another user");
        return false;
    }
    // Creation depends on the umask: with 022 a new folder gets 0755 and is tightened here. This
    // comes after the owner test, so only the user's own folder is changed.
    if ((st.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
        setError(error, folder.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<fs::path> runtimeFolder(std::string* error)
{
    fs::path folder;
    if (std::string own = envText("ZR8_RUNTIME_DIR"); !own.empty())
        folder = own;
    else if (std::string xdg = envText("XDG_RUNTIME_DIR"); !xdg.empty())
        folder = fs::path(xdg) / "zr8";
    else
        folder = fs::path("/tmp") / ("zr8-" + std::to_string(geteuid()));
    if (!ensurePrivateFolder(folder, error))
        return std::nullopt;
    return folder;
}

std::optional<fs::path> workFolder(std::string* error)
{
    auto runtime = runtimeFolder(error);
    if (!runtime)
        return std::nullopt;
    fs::path work = *runtime / "work";
    if (!ensurePrivateFolder(work, error))
        return std::nullopt;
    return work;
}

} // namespace zr8
