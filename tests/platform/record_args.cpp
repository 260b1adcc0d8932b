// A stand-in program for the tests: appends its arguments and working folder to the file named
// by ZR8_RECORD_FILE (one line: "<cwd>|<arg1>|<arg2>..."); when ZR8_RECORD_STDIN names a file,
// appends there what its standard input gives up to its end, then a line "--"; then stays until
// killed when ZR8_RECORD_STAY is set, else ends with the exit code ZR8_RECORD_EXIT gives (0 when
// unset).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void ajoute(const char* file, const std::string& texte)
{
    if (FILE* f = std::fopen(file, "a")) {
        std::fwrite(texte.data(), 1, texte.size(), f);
        std::fclose(f);
    }
}

std::string entreeStandard()
{
    std::string texte;
    char tampon[512];
    ssize_t n;
    while ((n = read(STDIN_FILENO, tampon, sizeof tampon)) > 0)
        texte.append(tampon, std::size_t(n));
    return texte;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* file = std::getenv("ZR8_RECORD_FILE")) {
        char cwd[4096] = "";
        if (!getcwd(cwd, sizeof cwd))
            cwd[0] = 0;
        std::string line = cwd;
        for (int i = 1; i < argc; ++i)
            line += std::string("|") + argv[i];
        ajoute(file, line + "\n");
    }
    if (const char* file = std::getenv("ZR8_RECORD_STDIN"))
        ajoute(file, entreeStandard() + "--\n");
    if (std::getenv("ZR8_RECORD_STAY"))
        for (;;)
            pause();
    const char* code = std::getenv("ZR8_RECORD_EXIT");
    return code ? std::atoi(code) : 0;
}
