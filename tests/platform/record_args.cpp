// A stand-in program for the tests: appends its arguments and working folder to the file named
// by ZR8_RECORD_FILE (one line: "<cwd>|<arg1>|<arg2>..."), then stays until killed when
// ZR8_RECORD_STAY is set.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* file = std::getenv("ZR8_RECORD_FILE");
    if (file) {
        char cwd[4096] = "";
        if (!getcwd(cwd, sizeof cwd))
            cwd[0] = 0;
        std::string line = cwd;
        for (int i = 1; i < argc; ++i)
            line += std::string("|") + argv[i];
        line += "\n";
        if (FILE* f = std::fopen(file, "a")) {
            std::fputs(line.c_str(), f);
            std::fclose(f);
        }
    }
    if (std::getenv("ZR8_RECORD_STAY"))
        for (;;)
            pause();
    return 0;
}
