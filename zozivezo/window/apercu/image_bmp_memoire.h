#pragma once
// Reader of the suite's in-memory pictures (54-byte header, 24 bits, rows bottom-up and
// unpadded) into a QImage. Qt's own BMP reader expects rows padded to 4 bytes, so it would
// shear every picture whose width is not a multiple of 4.
#include <QImage>
#include <cstdint>
#include <vector>

// The picture, or a null QImage when the header is not one of ours or the pixels are shorter
// than the header says.
QImage LitImageBmpMemoire(const std::vector<uint8_t>& octets);
