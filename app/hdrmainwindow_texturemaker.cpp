// Making a user texture from any picture: stretched to 1024 x 1024,
// optionally levelled in brightness, and its borders matched so that the
// texture tiles without a visible seam (mirror blend, radial blend with a
// shifted copy, or clone stencils along the seams).
#include "hdrmainwindow.h"

#include "exposure.h"
#include "imagefileaccess.h"
#include "modelsettings.h"
#include "openclmanager.h"
#include "progress/HDRProgressThread.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "MP_calc.h"
#include "MP_calc_stencil.h"
#include "MP_params.h"
#include "MP_settings.h"

// Makes a square, tiling texture out of a picture and stores it as raw 16-bit samples under an id
// in the user folder. The questions come first; then the picture is loaded, scaled and optionally
// levelled in buffer a, one of three methods may match its borders with b as scratch space, and a
// is written out before the textures are loaded again. Each method ends with its result in a.
// Blend weights are whole numbers out of 16384, and stencil positions are fractions of the side.
std::function<int(const QString& text, const QString& informative, const QStringList& buttons)>
    HDRMainWindow::s_TextureQuestion;

namespace {

constexpr int kSide = 1024;
constexpr int kHalf = 512;
constexpr qint64 kSamples = qint64(kSide) * kSide * 3;

using Picture = unsigned short;

Picture* pixel(Picture* p, int x, int y)
{
    return p + (qint64(y) * kSide + x) * 3;
}

// B = A moved by half the side along the chosen axes, with wrap-around (its
// own inverse).
void shiftHalf(const Picture* a, Picture* b, bool horizontal, bool vertical)
{
    // Moving by half brings opposite borders together in the middle: column 1023 lands on 511 and
    // column 0 on 512, so the seam can be worked on inside the picture. The two buffers must be
    // separate, or pixels would be overwritten before they are read.
    for (int y = 0; y < kSide; ++y) {
        const int ty = vertical ? (y + kHalf) % kSide : y;
        for (int x = 0; x < kSide; ++x) {
            const int tx = horizontal ? (x + kHalf) % kSide : x;
            std::memcpy(pixel(b, tx, ty), a + (qint64(y) * kSide + x) * 3, 6);
        }
    }
}

int mirrorWeight(int p)
{
    // A pixel's own share rises from one half at the borders to the whole in the middle: p = 0
    // gives 8192, p = 512 gives 16384 and p = 1023 gives 8554. It never exceeds 16384, so the
    // mirror's share cannot turn negative.
    const float f = p < kHalf ? 0.5f * std::sqrt(float(p) / 512.0f) + 0.5f
                              : 0.5f * std::sqrt(1.0f - float(p - kHalf) / 512.0f) + 0.5f;
    return int(f * 16384.0f);
}

void mirrorBlend(Picture* a, Picture* b, HDRProgressThread&)
{
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Near the borders a pixel is mixed about evenly with its mirror image, which brings
            // the two edges close together. With 1000 in column 0 and 3000 in column 1023, they
            // become 2000 and 2044. The shares add up to 16384, so the sum fits 32 bits and the
            // result 16 bits.
            const int u = mirrorWeight(x);
            for (int c = 0; c < 3; ++c)
                pixel(b, x, y)[c] = Picture((unsigned(pixel(a, kSide - 1 - x, y)[c]) * unsigned(16384 - u) +
                                             unsigned(pixel(a, x, y)[c]) * unsigned(u)) >> 14);
        }
    HDRProgressThread::AddMessage(1, 0.6f);
    // The same along y, from b back to a. Each pass also reads the mirrored pixel, so neither
    // could run in place.
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) {
            const int u = mirrorWeight(y);
            for (int c = 0; c < 3; ++c)
                pixel(a, x, y)[c] = Picture((unsigned(pixel(b, x, kSide - 1 - y)[c]) * unsigned(16384 - u) +
                                             unsigned(pixel(b, x, y)[c]) * unsigned(u)) >> 14);
        }
}

void radialBlend(Picture* a, Picture* b)
{
    // The outer edges of b were neighbours in the middle of a, so they tile. The seams now lie on
    // the centre lines of b, where a has to cover them.
    shiftHalf(a, b, true, true);
    const float quarter = float(M_PI / 4.0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(kHalf - x), dy = float(kHalf - y);
            const float t = std::sqrt(dx * dx + dy * dy) / 512.0f;
            float theta = float(std::atan2(double(std::fabs(dy)) / 512.0, double(dx) / 512.0));
            if (theta > float(M_PI / 2.0))
                theta = float(M_PI) - theta;
            // The exponent is 0.15 along the axes and 1.5 on the diagonals. At t = 0.75 the weight
            // of a is about 0.90 on an axis but about 0.35 on a diagonal. It falls late along the
            // axes because the seams of b run there.
            const float e = 1.5f - 1.35f * std::fabs(quarter - theta) / quarter;
            const float W = t < 0.5f ? 1.0f : (t <= 1.0f ? std::pow(2.0f * (1.0f - t), e) : 0.0f);
            const int w = int(W * 16384.0f);
            for (int c = 0; c < 3; ++c)
                pixel(a, x, y)[c] = Picture((unsigned(pixel(b, x, y)[c]) * unsigned(16384 - w) +
                                             unsigned(pixel(a, x, y)[c]) * unsigned(w)) >> 14);
        }
}

// Finds the copy point of every stencil in B and copies them all in place.
void cloneStencils(int count, const float* tx, const float* ty, const float* radius, Picture* b, float progressFrom,
                   float progressRange)
{
    // The arrays limit count to MP_STENCIL_MAX. All source points are looked up before the copy
    // starts, so no search sees another stencil's result. A progressRange of 0 sends no messages.
    float sx[MP_STENCIL_MAX], sy[MP_STENCIL_MAX];
    for (int l = 0; l < count; ++l) {
        if (MP_MT_StencilFindBestMatch(count, l, tx, ty, radius, kSide, 1.0f, kSide, b, &sx[l], &sy[l]) != 0)
            sx[l] = sy[l] = -1.0f; // nothing found: skipped by the copy
        if (progressRange > 0.0f)
            HDRProgressThread::AddMessage(1, progressFrom + progressRange * float(l + 1) / float(count));
    }
    MP_UI_StencilCopyAll(count, tx, ty, radius, sx, sy, kSide, kSide, b, b);
}

void stencilMatch(Picture* a, Picture* b, float s)
{
    HDRProgressThread::AddMessage(1, 0.5f);
    shiftHalf(a, b, true, true);
    float tx[MP_STENCIL_MAX], ty[MP_STENCIL_MAX], radius[MP_STENCIL_MAX];
    const int count = HDRMainWindow::TextureStencilTargets(s, tx, ty, radius);
    cloneStencils(count, tx, ty, radius, b, 0.5f, 0.28f);
    shiftHalf(b, a, true, true);

    const float centre[1] = {0.5f}, r[1] = {s};
    // The ends of the seam cross lay on the edge of the fully shifted picture: point (512, 0) of a
    // was at (0, 512) there. Shifting y alone brings it to the centre, where one stencil covers
    // it. The next round does the same for (0, 512) by shifting x alone.
    shiftHalf(a, b, false, true);
    cloneStencils(1, centre, centre, r, b, 0.0f, 0.0f);
    HDRProgressThread::AddMessage(1, 0.79f);
    shiftHalf(b, a, false, true);

    shiftHalf(a, b, true, false);
    HDRProgressThread::AddMessage(1, 0.8f);
    cloneStencils(1, centre, centre, r, b, 0.0f, 0.0f);
    shiftHalf(b, a, true, false);
}

// Five soft-contrast passes with the picture wrapping at its borders, as the
// tiled texture does. false when a pass failed.
bool levelBrightness(Picture* a)
{
    // The panorama mode outlives this call, so it is kept here and put back below, also when a
    // pass failed.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    bool ok = true;
    // p[0][0] falls from 1.0 to 0.2 in steps of 0.2. Input and output are the same buffer, so each
    // pass builds on the one before; after a failure the picture may be partly levelled, and the
    // caller drops it.
    for (int k = 0; k < 5 && ok; ++k) {
        params.p[0][0] = 1.0f - float(k) / 5.0f;
        params.p[1][0] = 0.46f;
        const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        std::copy(curve, curve + 12, params.p[2]);
        params.p[3][0] = 0.0f;
        params.p[3][1] = 100.0f;
        std::fill(params.p[4], params.p[4] + 256, 0.0f);
        ok = OpenCLManager::executeKernel("MP_calcPixelSoftContrast", kSide, kSide, reinterpret_cast<float*>(a),
                                          reinterpret_cast<float*>(a), 6, 6, &params, -1, 0.0f, 0.0f, true,
                                          true) == 0;
    }
    MP_UI_SetPanoramaMode(panorama);
    return ok;
}

} // namespace

int HDRMainWindow::TextureStencilTargets(float s, float* tx, float* ty, float* radius)
{
    // Gives the number of stencils on each arm of the seam cross: s = 0.1 yields n = 7, so 14 in
    // all. The three arrays need room for 2 * n values, at most 200, and s must be above 0.
    const int n = std::min(100, int(1.5f / s * 0.5f));
    for (int j = 0; j < n; ++j) {
        const float F = j % 2 == 0 ? -1.0f : 1.0f;
        // C moves the stencils alternately to either side of the seam, not at all at j = 0 and
        // most near the middle. For s = 0.1 and j = 3, C is about 0.0129 and Y is 0.5, which gives
        // (0.5129, 0.5) and, on the other arm, (0.5, 0.4871).
        const float C = (1.0f - std::fabs(0.5f * float(n) - float(j)) / (0.5f * float(n))) * 0.15f * s;
        const float Y = n > 1 ? (1.0f - 1.6f * s) * float(j) / float(n - 1) + 0.8f * s : 0.5f;
        tx[2 * j] = 0.5f + C * F;
        ty[2 * j] = Y;
        tx[2 * j + 1] = Y;
        ty[2 * j + 1] = 0.5f - C * F;
        radius[2 * j] = radius[2 * j + 1] = s;
    }
    return 2 * n;
}

// Returns the index of the chosen button, -1 for cancel and -2 when neither can be determined. The
// texts double as translation keys, so altering one at a call loses its translation. When
// s_TextureQuestion is set, it replaces the box, gets the translated texts and its answer is
// returned as it is.
int HDRMainWindow::askTextureQuestion(const QString& text, const QStringList& informative,
                                      const QStringList& buttons)
{
    QString info;
    for (const QString& part : informative)
        info += QCoreApplication::translate("CExposureSeries", part.toUtf8().constData());
    const QString caption = QCoreApplication::translate("CExposureSeries", text.toUtf8().constData());
    QStringList labels;
    for (const QString& b : buttons)
        labels << QCoreApplication::translate("CExposureSeries", b.toUtf8().constData());
    if (s_TextureQuestion)
        return s_TextureQuestion(caption, info, labels);
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(caption);
    box.setInformativeText(info);
    QList<QPushButton*> pushed;
    for (const QString& label : labels)
        pushed << box.addButton(label, QMessageBox::ActionRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    SetButtonStyleCancel(cancel);
    box.setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:190px; min-height: 30px;  background-color: "
                       "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
                       "#STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                       "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
                       "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, "
                       "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
                       "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }"),
        0));
    box.exec();
    if (box.clickedButton() == cancel)
        return -1;
    const int index = pushed.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    return index >= 0 ? index : -2;
}

// Returns 0 when the texture was written, -10 for an id outside 800 to 863, -8 without a path, -11
// when a question is cancelled, -2 when memory runs out, and -1 when loading, converting,
// levelling or writing fails. All questions precede the work, so cancelling leaves the old texture
// alone.
int HDRMainWindow::SelectivePainterLoadAndCreateUserTexture(QString path, int id)
{
    if (id < 800 || id > 863)
        return -10;
    if (path.isEmpty())
        path = s_TextureFileDialog
                   ? s_TextureFileDialog(tr("color lumetra Einzelbild laden"), QString(), QString(), QString(), false)
                   : ImageFileDialog();
    if (path.isEmpty())
        return -8;

    const int modeAnswer = askTextureQuestion(
        "Automatischer Kantenangleich",
        {"Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?", "Kantenngleich StencilCopy",
         "Kantenngleich Radial", "Kantenngleich Symmetrie", "Kantenngleich Kein"},
        {"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"});
    if (modeAnswer == -1)
        return -11;
    // The buttons run against the mode numbers: StencilCopy, answer 0, becomes mode 3, Radial 2,
    // Symmetrie 1 and the last button 0. The answer -2 also ends in mode 0, which leaves the
    // borders unmatched.
    const int mode = modeAnswer >= 0 ? 3 - modeAnswer : 0;
    float structure = 0.05f;
    if (mode == 3) {
        const int answer = askTextureQuestion("Strukturgröße",
                                              {"Welche Art von Strukturen wollen Sie angleichen?",
                                               "Infotext sehr feine Strukturen", "Infotext feine Strukturen",
                                               "Infotext grobe Strukturen"},
                                              {"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"});
        if (answer == -1)
            return -11;
        const float sizes[] = {0.03f, 0.06f, 0.1f};
        if (answer >= 0)
            structure = sizes[answer];
    }
    const int levelAnswer = askTextureQuestion(
        "Helligkeitsangleich",
        {"Soll ein automatischer Helligkeitsangleich durchgeführt werden?", "Infotext automatischer Helligkeitsangleich"},
        {"Helligkeit angleichen", "nicht angleichen"});
    if (levelAnswer == -1)
        return -11;
    const bool level = levelAnswer == 0;

    std::unique_ptr<Picture[]> a(new (std::nothrow) Picture[kSamples]);
    std::unique_ptr<Picture[]> b(new (std::nothrow) Picture[kSamples]);
    if (!a || !b)
        return -2;

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    HDRProgressThread::AddMessage(1, 0.0f);
    FIBITMAP* loaded = CImageFileAccess::LoadImageToFiBitmap(path, nullptr, ModelSettings().m_Raw);
    HDRProgressThread::AddMessage(1, 0.25f);
    if (!loaded) {
        HDRProgressThread::AddMessage(1, 1.0f);
        return -1;
    }
    FIBITMAP* scaled = FreeImage_Rescale(loaded, kSide, kSide, FILTER_CATMULLROM);
    HDRProgressThread::AddMessage(1, 0.35f);
    // A picture that did not scale or convert is never made into a texture.
    const bool converted = scaled && CExposure::own_FreeImage_ConvertToRGB16(scaled, a.get(), false, false);
    if (scaled)
        FreeImage_Unload(scaled);
    FreeImage_Unload(loaded);
    HDRProgressThread::AddMessage(1, 0.4f);
    if (!converted || (level && !levelBrightness(a.get()))) {
        HDRProgressThread::AddMessage(1, 1.0f);
        return -1;
    }
    HDRProgressThread::AddMessage(1, 0.45f);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "TextureCreate Mode:" << mode << std::endl;
    if (mode == 1)
        mirrorBlend(a.get(), b.get(), progress);
    else if (mode == 2)
        radialBlend(a.get(), b.get());
    else if (mode == 3)
        stencilMatch(a.get(), b.get(), structure);

    // The old texture is replaced only by a completely written new one.
    QDir().mkpath(m_sUserFolder + QStringLiteral("textures"));
    // QSaveFile writes to a temporary file that replaces the old one in commit(). If a step fails,
    // the old file stays and the reload below still runs, but -1 is returned.
    QSaveFile file(UserTextureFile(id));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(a.get()), kSamples * 2) == kSamples * 2 &&
                         file.commit();
    HDRProgressThread::AddMessage(1, 0.8f);
    SelectivePainterFreeTextures();
    HDRProgressThread::AddMessage(1, 0.85f);
    SelectivePainterLoadTextures();
    HDRProgressThread::AddMessage(1, 1.0f);
    return written ? 0 : -1;
}
