// Compiled into every test program: when the test's environment names no runtime folder, the
// program gets a fresh one of its own, removed at its end. The message bus, the single-instance
// locks and the work files of the code under test, and of the programs a test starts, then never
// meet a user's running viewer (whose bus and locks are in the default runtime folder) nor
// another test's. A test that sets ZR8_RUNTIME_DIR itself keeps its own.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class RuntimeDeTest {
public:
    RuntimeDeTest()
    {
        if (std::getenv("ZR8_RUNTIME_DIR"))
            return;
        std::error_code erreur;
        std::string modele = (std::filesystem::temp_directory_path(erreur) / "zr8-test-run-XXXXXX").string();
        if (!erreur && ::mkdtemp(modele.data())) {
            dossier_ = modele;
            ::setenv("ZR8_RUNTIME_DIR", dossier_.c_str(), 1);
        }
    }
    ~RuntimeDeTest()
    {
        std::error_code ignore;
        if (!dossier_.empty())
            std::filesystem::remove_all(dossier_, ignore);
    }
    RuntimeDeTest(const RuntimeDeTest&) = delete;
    RuntimeDeTest& operator=(const RuntimeDeTest&) = delete;

private:
    std::string dossier_;
};

const RuntimeDeTest runtimeDeTest;

} // namespace
