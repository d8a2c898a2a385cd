#include "cropcaption.h"

#include "Helper_CropData.h"
#include "modelprogress.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_display.h"
#include "MP_math.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>

namespace {

using Buffer = std::unique_ptr<unsigned short, SCroppedPicture::SFree>;

constexpr unsigned short kTextSample = 65535;

size_t samples(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 3; }

long long elapsed(double start) { return static_cast<long long>(MP_UI_CalcTimeDifference(start)); }

// Draws the caption white on black at no more than the render limit and marks
// every crop pixel whose render pixel is not black as text in `mask`.
void paintCaptionMask(const SCropData& crop, unsigned short* mask, int W, int H, double start)
{
    int rw = W, rh = H, factor = 1;
    while (rw > kCaptionRenderLimit || rh > kCaptionRenderLimit) {
        rw /= 2;
        rh /= 2;
        factor *= 2;
    }
    rw = std::max(rw, 1);
    rh = std::max(rh, 1);
    std::cout << "QImage scaling Faktor: " << factor << " - " << rw << "," << rh << std::endl;
    QImage render(rw, rh, QImage::Format_RGB32);
    if (!render.isNull()) {
        render.fill(0xFF000000u);
        QPainter painter(&render);
        CropData::DrawText(painter, crop);
        painter.end();
        const float sx = static_cast<float>(rw) / static_cast<float>(W);
        const float sy = static_cast<float>(rh) / static_cast<float>(H);
        for (int y = 0; y < H; ++y) {
            // Clamped: a ratio rounded up in single precision must not reach
            // past the last render row or column.
            const int ry = factor == 1 ? y : std::min(static_cast<int>(static_cast<float>(y) * sy), rh - 1);
            const QRgb* line = reinterpret_cast<const QRgb*>(render.constScanLine(ry));
            unsigned short* out = mask + static_cast<int64_t>(y) * W * 3;
            for (int x = 0; x < W; ++x) {
                const int rx = factor == 1 ? x : std::min(static_cast<int>(static_cast<float>(x) * sx), rw - 1);
                if ((line[rx] & 0x00FFFFFFu) != 0) {
                    out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = kTextSample;
                }
            }
        }
        std::cout << "CropData.strText=" << crop.strText.toLatin1().constData() << std::endl;
    }
    std::cout << elapsed(start) << " ms - Paint subtitle to QImage" << std::endl;
}

// Darkens the box around the text rectangle four times, widening it by one
// pixel after each pass: a core at about 0.77 of its brightness with a soft
// three-pixel edge, never beyond the crop.
void darkenBackgroundBox(unsigned short* image, int width, int minX, int maxX, int minY, int maxY, int L, int R,
                         int T, int B)
{
    int pad = static_cast<int>(MP_pow(static_cast<float>(maxY - minY) / 6.0f, 0.8f)) + 1;
    pad = std::max(pad, 2);
    int x0 = minX - pad, x1 = maxX + pad, y0 = minY - pad, y1 = maxY + pad;
    for (int pass = 0; pass < 4; ++pass) {
        x0 = std::max(x0, L);
        y0 = std::max(y0, T);
        x1 = std::min(x1, R - 1);
        y1 = std::min(y1, B - 1);
        for (int y = y0; y < y1; ++y) {
            unsigned short* row = image + static_cast<int64_t>(y) * width * 3;
            for (int64_t i = static_cast<int64_t>(x0) * 3; i < static_cast<int64_t>(x1) * 3; ++i)
                row[i] = static_cast<unsigned short>((row[i] * 240u) >> 8);
        }
        --x0;
        --y0;
        ++x1;
        ++y1;
    }
}

} // namespace

SCroppedPicture CropAndCaptionPicture(const unsigned short* rgb48, int w, int h, const SCropData& crop)
{
    SCroppedPicture result;
    if (!rgb48 || w < 1 || h < 1)
        return result;
    int L = 0, R = 0, T = 0, B = 0, W = 0, H = 0;
    CropData::CreateCropLRTBvaluesFromData(&crop, w, h, &L, &R, &T, &B, &W, &H);
    if (W < 1 || H < 1)
        return result;

    // The crop buffer first holds the caption mask and at the end the output;
    // the working copy takes the halo and the box.
    Buffer out(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(samples(W, H), 1, sizeof(unsigned short)))));
    Buffer copy(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(samples(w, h), 1, sizeof(unsigned short)))));
    if (!out || !copy) {
        ModelProgress::AddMessage(4, 2,
                                  ModelProgress::Tr("HDRMainWindow",
                                                    "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."));
        result.failed = true;
        return result;
    }
    std::memset(out.get(), 0, samples(W, H) * sizeof(unsigned short));
    std::memcpy(copy.get(), rgb48, samples(w, h) * sizeof(unsigned short));

    const bool caption = !crop.strText.isEmpty();
    const double start = MP_UI_GetActualTime();
    if (caption)
        paintCaptionMask(crop, out.get(), W, H, start);
    std::cout << "Crop Dimension: " << w << "," << h << " to " << W << "," << H << std::endl;

    auto isText = [&](int x, int y) { return out.get()[(static_cast<int64_t>(y - T) * W + (x - L)) * 3] != 0; };
    if (caption) {
        int minX = R, maxX = L, minY = B, maxY = T;
        for (int y = T; y < B; ++y)
            for (int x = L; x < R; ++x)
                if (isText(x, y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        std::cout << elapsed(start) << " ms - Find minimum rectangle of Text (" << minX << "," << minY << ")-(" << maxX
                  << "," << maxY << ")" << std::endl;
        // A caption of blanks draws no pixel: there is no text rectangle to
        // shade (its pad would be the power of a negative height).
        if (minX <= maxX && minY <= maxY) {
            MP_UI_calcCropViewShadowedText(copy.get(), out.get(), w, W, H, minX, maxX, minY, maxY, L, R, T, B);
            std::cout << elapsed(start) << " ms - Paint Text Shadows" << std::endl;
            if (crop.bHasBackground) {
                darkenBackgroundBox(copy.get(), w, minX, maxX, minY, maxY, L, R, T, B);
                std::cout << elapsed(start) << " ms - Paint Text Background" << std::endl;
            }
        }
    }

    for (int y = T; y < B; ++y) {
        const unsigned short* src = copy.get() + (static_cast<int64_t>(y) * w + L) * 3;
        unsigned short* dst = out.get() + static_cast<int64_t>(y - T) * W * 3;
        for (int64_t i = 0; i < static_cast<int64_t>(W) * 3; i += 3) {
            if (dst[i] != 0) {
                for (int c = 0; c < 3; ++c)
                    dst[i + c] = static_cast<unsigned short>((dst[i + c] * 180u + src[i + c] * 76u) >> 8);
            } else {
                for (int c = 0; c < 3; ++c)
                    dst[i + c] = src[i + c];
            }
        }
    }
    std::cout << elapsed(start) << " ms - Copy Text to Image" << std::endl;
    result.buffer = std::move(out);
    result.width = W;
    result.height = H;
    return result;
}
