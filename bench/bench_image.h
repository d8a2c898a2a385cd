// Image files for the benchmark tools: any picture the program opens, loaded
// through its picture model, as RGB48 rows from the top; 16-bit TIFF out.
#pragma once

#include "imagefileaccess.h"

#include <string>
#include <vector>

namespace Bench {

struct SImage
{
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned short> pixels; // R, G, B per pixel, rows from the top
};

bool LoadRGB48(const std::string& path, SImage& out, std::string& error);
// Why a file gave no picture, for the tools' messages.
std::string LoadProblemText(CImageFileAccess::ELoadProblem problem);
bool SaveRGB48Tiff(const std::string& path, unsigned width, unsigned height, const std::vector<unsigned short>& rgb,
                   std::string& error);
// One channel of 16-bit values (a weight map) as a grey 16-bit TIFF.
bool SaveGrey16Tiff(const std::string& path, unsigned width, unsigned height, const std::vector<unsigned short>& grey,
                    std::string& error);
// A deterministic photo-like test picture: smooth gradients with texture.
SImage MakeTestPicture(unsigned width, unsigned height);

} // namespace Bench
