#pragma once
// Small JPEG pictures for the plate tests: a grey picture encoded with libjpeg-turbo, with the
// given text in a comment segment right after its start marker (no segment when nullopt).
#include <optional>
#include <string>

namespace zr8::test {
std::string jpegAvecCommentaire(const std::optional<std::string>& commentaire);
}
