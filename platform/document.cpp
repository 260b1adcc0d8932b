/*
 * Looks the opener up, then starts it. A null answer does not tell a missing opener from one that
 * failed to start; on success the caller owns the returned object.
 */
#include "platform/document.h"

namespace zr8 {

std::unique_ptr<ChildProgram> openDocument(const std::filesystem::path& document,
                                           const std::optional<std::filesystem::path>& beside,
                                           const std::filesystem::path& workFolder)
{
    const auto opener = findProgram("xdg-open", beside);
    if (!opener)
        return nullptr;
    auto program = std::make_unique<ChildProgram>(*opener, std::vector<std::string>{document.string()}, workFolder);
    if (!program->started())
        return nullptr;
    return program;
}

} // namespace zr8
