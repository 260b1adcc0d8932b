#pragma once
// The credential of the cameras of the binary log-in kind, sent at the head of their 56-byte
// log-in frame. It comes from the program INI, section [Passwords], key BinaryCameraLogin,
// read at each call; without the key the built-in value holds. It is a secret: never traced
// nor journalled.
#include <string>

constexpr const char* CleIdentifiantBinaire = "BinaryCameraLogin";

std::string IdentifiantTrameBinaire();
