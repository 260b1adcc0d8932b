#pragma once
// The stand-in engine's "reading" of a plate: the picture must be a JPEG, and the plate is
// the text of its comment (a convention of our tests and demo), up to its first "#" or line
// end, without blanks around it, at most 96 characters so that the answer fits 100 bytes.
#include <optional>
#include <string>
#include <string_view>

// The text of the first comment segment before the picture data; nullopt when there is none.
std::optional<std::string> CommentaireJpeg(std::string_view jpeg);
// The plate of a JPEG picture; nullopt when it is not a JPEG or gives no plate. A given plate
// (imposee) is the answer for every JPEG, whatever its comment.
std::optional<std::string> PlaqueJpeg(std::string_view jpeg,
                                      const std::optional<std::string>& imposee = std::nullopt);
