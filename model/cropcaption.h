// The crop and caption step of the image writer: cuts an RGB48 picture to the
// crop rectangle of an SCropData and burns its caption in (white letters at
// 180/256 over the picture, a soft dark halo around them and, on request, a
// darkened box behind them). Runs on the writer's thread: the caption is drawn
// into an off-screen image with its own painter.
#pragma once

#include <cstdlib>
#include <memory>

struct SCropData;

struct SCroppedPicture
{
    struct SFree
    {
        void operator()(unsigned short* p) const { std::free(p); }
    };
    // Null when the whole picture is to be written unchanged (an empty crop
    // rectangle), or when the step failed.
    std::unique_ptr<unsigned short, SFree> buffer;
    int width = 0;
    int height = 0;
    // The step could not get its memory (reported as an error): the picture
    // the user framed cannot be made, so nothing is to be written.
    bool failed = false;
};

// The rendered caption stays within this many pixels per side (the paint
// toolkit's image limits); larger crops sample it by nearest neighbour.
inline constexpr int kCaptionRenderLimit = 16383;

SCroppedPicture CropAndCaptionPicture(const unsigned short* rgb48, int width, int height, const SCropData& crop);
