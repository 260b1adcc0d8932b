#pragma once
// Passwords given to new records: the users created by the settings program (stored scrambled)
// and new cameras (stored in clear, as the camera expects it). They come from the program INI,
// section [Passwords] (beside the scrambling table), keys DefaultUser and DefaultCamera, read at
// each call; without the key the built-in value "vomu" holds. At most 20 characters are kept.
// Never traced nor journalled.
// The maker's cameras found on the network come with factory passwords of their own: keys
// DiscoveredCamera (built-in "qetro") and DiscoveredCameraDigits (built-in "9058"), read the
// same way.
#include <string>

std::string MotDePasseDefautUtilisateur();
std::string MotDePasseDefautCamera();
std::string MotDePasseCameraDecouverte();
std::string MotDePasseCameraDecouverteChiffres();
