// The pictures on the buttons of the picker windows, drawn at build time into
// the program's icon theme: each button of the real main window's windows
// finds its own picture at the size the window shows it.
#include "hdrgradientwindow.h"
#include "hdrtmstylewindow.h"

#include "window_test_support.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPushButton>
#include <QSet>

namespace {

class PickerIconsTest : public AppTest::WindowTest
{
protected:
    // The picture a button shows, at its icon size, and a digest of it; an
    // empty digest when the icon has no picture of that size.
    static QByteArray shown(const QPushButton* button, QImage* image = nullptr)
    {
        const QPixmap pixmap = button->icon().pixmap(button->iconSize());
        if (pixmap.isNull() || pixmap.size() != button->iconSize())
            return {};
        const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        if (image)
            *image = picture;
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()),
            QCryptographicHash::Sha1);
    }
};

// Five different 360 x 240 pictures of one scene: the natural look is the
// calmest, the surreal one the most saturated.
TEST_F(PickerIconsTest, StyleWindowShowsFiveLooksOfOneScene)
{
    HDRTMStyleWindow* styles = window->m_pTMStyleWindow;
    ASSERT_NE(styles, nullptr);
    QSet<QByteArray> digests;
    double saturation[HDRTMStyleWindow::kStyleCount] = {};
    for (int i = 0; i < HDRTMStyleWindow::kStyleCount; ++i) {
        QImage picture;
        const QByteArray digest = shown(styles->m_apStyleButtons[i], &picture);
        ASSERT_FALSE(digest.isEmpty()) << "TMStyle" << i + 1;
        EXPECT_EQ(picture.size(), QSize(360, 240));
        digests.insert(digest);
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3) {
                const QColor c = picture.pixelColor(x, y);
                saturation[i] += c.hsvSaturationF();
            }
    }
    EXPECT_EQ(digests.size(), HDRTMStyleWindow::kStyleCount);
    EXPECT_LT(saturation[0], saturation[2]);
    EXPECT_GT(saturation[4], saturation[3]);
}

// 56 different 64 x 64 pictures, each lit where its preset lets an operator
// act: at the edge it names, or everywhere but the middle for the negative
// ones.
TEST_F(PickerIconsTest, GradientWindowShowsWhereEachPresetActs)
{
    HDRGradientWindow* gradients = window->m_pGradientWindow;
    ASSERT_NE(gradients, nullptr);
    QSet<QByteArray> digests;
    QImage pictures[HDRGradientWindow::kGradientCount];
    for (int i = 0; i < HDRGradientWindow::kGradientCount; ++i) {
        const QByteArray digest = shown(gradients->m_apGradientButtons[i], &pictures[i]);
        ASSERT_FALSE(digest.isEmpty()) << "Gradient" << i + 1;
        EXPECT_EQ(pictures[i].size(), QSize(64, 64));
        digests.insert(digest);
    }
    EXPECT_EQ(digests.size(), HDRGradientWindow::kGradientCount);
    auto light = [&](int preset, int x, int y) { return qGray(pictures[preset].pixel(x, y)); };
    struct Case
    {
        int preset;
        QPoint lit;
        QPoint dark;
    };
    for (const Case& c : {Case{3, {32, 2}, {32, 61}},    // top edge
                          Case{4, {32, 61}, {32, 2}},    // bottom edge
                          Case{11, {2, 32}, {61, 32}},   // left edge
                          Case{12, {61, 32}, {2, 32}},   // right edge
                          Case{19, {2, 2}, {61, 61}},    // top left
                          Case{28, {61, 61}, {2, 2}},    // bottom right
                          Case{48, {32, 32}, {1, 1}},    // centre
                          Case{52, {1, 1}, {32, 32}}})   // all but the centre
        EXPECT_GT(light(c.preset, c.lit.x(), c.lit.y()), light(c.preset, c.dark.x(), c.dark.y()) + 40)
            << "Gradient" << c.preset + 1;
}

} // namespace
