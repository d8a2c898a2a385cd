// The depth map of the fusion as a closed relief for VRML viewers: a
// height-field surface over a grid, a second layer below it and four side
// walls, textured with the result picture.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "imagefilewriter.h"
#include "progress/HDRProgressThread.h"
#include "urlopener.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_zoom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace {

constexpr unsigned int kVrmlCategory = 15;

[[maybe_unused]] const char* const kVrmlTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "VRML Export");

// Fixed-point numbers independent of the user's locale.
void appendNumber(QByteArray& out, double v, int decimals) { out += QByteArray::number(v, 'f', decimals); }

// The relief's grid and the scene's measures.
struct SReliefGrid
{
    int n = 0, m = 0;
    float size = 0, heightScale = 0, thickness = 0;
    int baseMode = 0;
    bool falloff = false;
    const unsigned short* depth = nullptr; // RGB48 n x m, depth in green

    // Height of the upper layer at row i, column k.
    double Height(int i, int k) const
    {
        double f = 1.0;
        if (falloff) {
            const double cx = (n - 1) / 2.0, cy = (m - 1) / 2.0;
            const double d = std::max(std::fabs(cx - k) / cx, std::fabs(cy - i) / cy);
            f = 1.0 - std::pow(d, 12.0);
        }
        const double g = depth[(std::int64_t(i) * n + k) * 3 + 1];
        return g / 65535.0 * heightScale * f;
    }
    // Within the flat rim of base mode 1: the two outer rows and columns and
    // every point no farther than the thickness from a border.
    bool OnRim(int i, int k) const
    {
        const double M = std::max(n, m);
        return k < 2 || k >= n - 2 || i < 2 || i >= m - 2 || size * k / M <= thickness
               || size * (n - k) / M <= thickness || size * i / M <= thickness || size * (m - i) / M <= thickness;
    }
    // Calls quad(u0, u1, l0, l1) for every quad of the mesh in file order:
    // the upper layer's, the lower layer's (each row ended by rowEnd), then
    // the four walls.
    template<typename Quad, typename RowEnd>
    void ForEachQuad(Quad quad, RowEnd rowEnd) const
    {
        const int lower = n * m;
        for (int layer = 0; layer < 2; ++layer)
            for (int i = 0; i + 1 < m; ++i) {
                for (int k = 0; k + 1 < n; ++k) {
                    const int a = layer * lower + i * n + k;
                    quad(a, a + 1, a + n, a + n + 1);
                }
                rowEnd();
            }
        // Walls: (upper, next upper, lower, next lower).
        for (int i = 0; i + 1 < m; ++i)
            quad(i * n, (i + 1) * n, lower + i * n, lower + (i + 1) * n);
        for (int i = 0; i + 1 < m; ++i)
            quad(i * n + n - 1, (i + 1) * n + n - 1, lower + i * n + n - 1, lower + (i + 1) * n + n - 1);
        for (int k = 0; k + 1 < n; ++k)
            quad((m - 1) * n + k, (m - 1) * n + k + 1, lower + (m - 1) * n + k, lower + (m - 1) * n + k + 1);
        for (int k = 0; k + 1 < n; ++k)
            quad(k, k + 1, lower + k, lower + k + 1);
    }
};

// The whole world; progress after the points, the indices and the texture
// points.
QByteArray VrmlWorld(const SReliefGrid& g, const QString& titleText, int* triangles)
{
    const int n = g.n, m = g.m;
    const double M = std::max(n, m);
    QByteArray out;
    out += "#VRML V2.0 utf8\n";
    out += "#created with " + titleText.toUtf8() + "\n\n";
    out += "DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description \"Top view\" }\n";
    out += "DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description \"Front view\" }\n\n";
    out += "NavigationInfo {\n    type [ \"EXAMINE\", \"ANY\" ]\n    headlight FALSE\n}\n\n";
    out += "Background { skyColor 0.18 0.18 0.18 }\n";
    out += "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }\n";
    out += "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }\n";
    out += "Shape {\n    appearance Appearance {\n";
    out += "    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }\n";
    out += "    texture ImageTexture { url \"texture.jpg\" }\n    }\n";
    out += "    geometry IndexedFaceSet {\n    coord Coordinate {\n        point [\n";
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < m; ++i) {
            for (int k = 0; k < n; ++k) {
                const double x = (double(k) / n - 0.5) * g.size * n / M;
                const double y = (0.5 - double(i) / m) * g.size * m / M;
                double z = g.Height(i, k);
                if (layer == 1) {
                    if (g.baseMode == 2 || (g.baseMode == 1 && g.OnRim(i, k)))
                        z = -g.thickness;
                    else
                        z -= g.thickness;
                }
                appendNumber(out, x, 4);
                out += ' ';
                appendNumber(out, y, 4);
                out += ' ';
                appendNumber(out, z, 4);
                out += ',';
            }
            out += '\n';
        }
    out += "    ]\n}\n";
    HDRProgressThread::AddMessage(kVrmlCategory, 0.3f);

    *triangles = 0;
    auto triangle = [&](QByteArray& text, int a, int b, int c, const char* end) {
        text += QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' + QByteArray::number(c) + end;
    };
    out += "coordIndex [\n";
    g.ForEachQuad(
        [&](int u0, int u1, int l0, int l1) {
            triangle(out, u0, u1, l0, " -1 ");
            triangle(out, u1, l1, l0, " -1 ");
            *triangles += 2;
        },
        [&] { out += '\n'; });
    out += "\n]\n";
    HDRProgressThread::AddMessage(kVrmlCategory, 0.6f);

    out += "texCoord TextureCoordinate {\npoint [\n";
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < m; ++i) {
            for (int k = 0; k < n; ++k) {
                appendNumber(out, double(k) / (n - 1) * (1.0 - 1.0 / n), 6);
                out += ' ';
                appendNumber(out, (1.0 - double(i) / (m - 1)) * (1.0 - 1.0 / m), 6);
                out += ',';
            }
            out += '\n';
        }
    out += " ]\n}\n";
    HDRProgressThread::AddMessage(kVrmlCategory, 0.85f);

    out += "texCoordIndex [ ";
    g.ForEachQuad(
        [&](int u0, int u1, int l0, int l1) {
            triangle(out, u0, u1, l0, " -1, ");
            triangle(out, u1, l1, l0, " -1, ");
        },
        [] {});
    out += " ]\n solid FALSE\n }\n}\n";
    return out;
}

} // namespace

QSize HDRMainWindow::VrmlGridSize(int width, int height, float resolution)
{
    double r = resolution;
    if (width > 0 && height > 0)
        r = resolution / std::sqrt(double(width) * double(height) / 1000000.0);
    const double n = std::floor(double(width) * r), m = std::floor(double(height) * r);
    // Point numbers of both layers are written as int; beyond that (or for
    // a resolution that is no number) there is no grid.
    if (!std::isfinite(n) || !std::isfinite(m) || n > INT_MAX || m > INT_MAX
        || 2.0 * std::max(n, 5.0) * std::max(m, 5.0) > double(INT_MAX))
        return {};
    return {std::max(int(n), 5), std::max(int(m), 5)};
}

void HDRMainWindow::ExportVrml(float resolution, float size, float heightScale, int baseMode, bool falloff,
                               float thickness)
{
    const QString start = animationStartFolder();
    int W = 0, H = 0;
    const unsigned short* result = GetActualResultBuffer(&W, &H);
    const CExposureSeries* series = m_pExposureSeries;
    const unsigned short* depth = series ? series->m_pDepthMap : nullptr;
    const int dw = series ? series->m_iDepthMapWidth : 0, dh = series ? series->m_iDepthMapHeight : 0;
    if (baseMode < 0 || baseMode > 2 || !std::isfinite(size) || !std::isfinite(heightScale)
        || !std::isfinite(thickness)) {
        reportLoadError(tr("Ungültige Werte für den VRML-Export."));
        return;
    }
    const QSize grid = VrmlGridSize(W, H, resolution);
    if (grid.isEmpty()) {
        reportLoadError(tr("Das Gitter ist zu fein für den VRML-Export."));
        return;
    }
    std::vector<unsigned short> gridBuffer;
    try {
        gridBuffer.resize(size_t(grid.width()) * size_t(grid.height()) * 3);
    } catch (const std::bad_alloc&) {
        gridBuffer.clear();
    }
    if (!depth || dw < 1 || dh < 1 || !result || gridBuffer.empty()) {
        showWarning(tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return;
    }
    {
        // The depth map has a size of its own, which need not be the
        // result's: it is scaled from its own.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(depth, gridBuffer.data(), float(grid.width()), float(grid.height()),
                                 float(grid.width()), float(dw), float(dh), 0.0f, 0.0f, float(dw), float(dh));
    }
    const QString chosen = seriesAsker().Folder(tr("Speicherpfad auswählen"), start);
    if (chosen.isEmpty())
        return;
    HandleValue(QStringLiteral("m_iVrmlCreated"), 1);

    const QString folder = chosen + QLatin1Char('/') + QCoreApplication::translate("Program", "VERSION_NAME ZAROD")
                           + QStringLiteral("_vrml_")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString scene = folder + QStringLiteral("/vrml.wrl");
    int triangles = 0;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kVrmlCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "VRML Export"));
        if (!QDir().mkpath(folder)) {
            reportNotCreated(folder);
            return;
        }
        HDRProgressThread::AddMessage(kVrmlCategory, 0.0f);
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            // The result may have been made anew while the folder dialog was
            // open: take it again under the lock rather than the pointer
            // from before.
            result = GetActualResultBuffer(&W, &H);
            if (!result) {
                showWarning(tr("Zu wenig Speicher für den VRML-Export verfügbar."));
                return;
            }
            MP_ClearBuffer();
            const QString texture = folder + QStringLiteral("/texture.jpg");
            if (CImageFileWriter::SaveImageFile(texture, result, 95, false, nullptr, W, H, QString(),
                                                ImageWriterOptionsSnapshot())
                != EImageWriteStatus::Saved) {
                reportLoadError(tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), texture));
                return;
            }
        }
        HDRProgressThread::AddMessage(kVrmlCategory, 0.05f);
        SReliefGrid relief;
        relief.n = grid.width();
        relief.m = grid.height();
        relief.size = size;
        relief.heightScale = heightScale;
        relief.thickness = thickness;
        relief.baseMode = baseMode;
        relief.falloff = falloff;
        relief.depth = gridBuffer.data();
        const QString titleText =
            QStringLiteral("%1 %2 - %3")
                .arg(QCoreApplication::translate("Program", "VERSION_NAME ZAROD"),
                     QCoreApplication::translate("Program", "ZAROD VERSION_PRO"), QStringLiteral("V6.63.03376"));
        QSaveFile file(scene);
        bool written = file.open(QIODevice::WriteOnly);
        if (written) {
            // A fine grid over a large picture makes a scene text of many
            // gigabytes; without the memory for it nothing is written.
            try {
                const QByteArray world = VrmlWorld(relief, titleText, &triangles);
                written = file.write(world) == world.size() && file.commit();
            } catch (const std::bad_alloc&) {
                file.cancelWriting();
                HDRProgressThread::AddMessage(kVrmlCategory, 1.0f);
                showWarning(tr("Zu wenig Speicher für den VRML-Export verfügbar."));
                return;
            }
        }
        HDRProgressThread::AddMessage(kVrmlCategory, 1.0f);
        if (!written) {
            reportNotCreated(scene);
            return;
        }
    }
    std::printf("VRML Export - %d triganles / vertices %d\n", triangles, 2 * grid.width() * grid.height());
    Platform::UrlOpener().Open(QUrl::fromLocalFile(scene));
}
