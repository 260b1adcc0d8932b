/*
 * Gives tests a folder and environment variables that are put back when their objects go out of
 * scope, and reads and writes whole files in binary mode.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zr8::test {

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place, so the template must be a writable string.
    std::string modele = (std::filesystem::temp_directory_path() / "zr8-test-XXXXXX").string();
    if (!mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = modele;
}

TempFolder::~TempFolder()
{
    // A test may have taken rights off the folder, so the owner's are added before removal; the
    // error code keeps the destructor from throwing.
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    const char* old = std::getenv(name);
    // An unset variable differs from an empty one: the first is unset again at the end, the second
    // set back to "".
    had_ = old != nullptr;
    if (had_)
        old_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (had_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

} // namespace zr8::test
