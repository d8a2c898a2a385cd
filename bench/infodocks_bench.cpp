// Times two things every user meets: redrawing the histogram dock's picture
// of a 24-megapixel result (after every recalculation) and showing the EXIF
// dock for a freshly opened picture (metadata read from its file).
//   lumetra-bench-infodocks [photo.jpg] [repeats]
#include "exposure.h"
#include "hdrexifdockwidget.h"
#include "postprocessing/CPostProcessing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Taking the vector by value lets the sort leave the caller's timings in order. An even count
// gives the upper of the two middle values: four timings return the third smallest, index 4 / 2 =
// 2.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString photo = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    // atoi returns 0 for text that is not a number; the lower bound of 1 still gives each median a
    // sample.
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    const int w = 6000, h = 4000;
    std::vector<unsigned short> source(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &source[(static_cast<size_t>(y) * w + x) * 3];
            // Multiplying before dividing keeps the ramp fine: the last column gives 5999 * 65535
            // / 6000 = 65524, and the product, about 393 million, still fits an int.
            p[0] = static_cast<unsigned short>(x * 65535 / w);
            p[1] = static_cast<unsigned short>(y * 65535 / h);
            p[2] = static_cast<unsigned short>((x + y) * 65535 / (w + h));
        }
    // CreateHistogram is given no picture, so the result buffer has to be filled before the first
    // redraw.
    if (!CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), false)) {
        std::fprintf(stderr, "no memory for the result buffer\n");
        return 2;
    }
    std::vector<double> histogram;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        const QPixmap large = QPixmap::fromImage(CPostProcessing::CreateHistogram(270, 160, true, true, true, true, false));
        const QPixmap icon = QPixmap::fromImage(CPostProcessing::CreateHistogram(32, 28, true, true, true, true, false));
        histogram.push_back(t.nsecsElapsed() / 1e6);
        // Checked after the time is taken, so the test adds nothing to the figure.
        if (large.isNull() || icon.isNull())
            return 2;
    }
    std::printf("histogram dock redraw, %dx%d result: %.3f ms median of %d\n", w, h, median(histogram), repeats);

    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    dock.show();
    std::vector<double> exif;
    for (int i = 0; i < repeats; ++i) {
        // A new object each round keeps anything stored in the previous one from shortening this
        // reading.
        CExposure picture;
        picture.SetFilePath(photo);
        QElapsedTimer t;
        t.start();
        dock.UpdateExif(&picture);
        // Repaints that the update only queued are delivered here, inside the timed span.
        QApplication::processEvents();
        exif.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("EXIF dock for a fresh picture (%s): %.3f ms median of %d\n", photo.toLocal8Bit().constData(),
                median(exif), repeats);
    return 0;
}
