// The textures of the effects and of the selective painter: loading the
// texture files into the engine's texture table, lazily and only the slots
// that something marked as needed.
#include "hdrmainwindow.h"

#include "imagefileaccess.h"
#include "progress/HDRProgressThread.h"
#include "texturecatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_settings.h"

namespace {

// The progress count scans slots 0 to 1023; a slot numbered higher could be loaded but would not
// be counted.
constexpr int kTextureSlots = 1024;
constexpr unsigned int kTextureCategory = 1;

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

// Counts afresh from the engine's table at each call, so no counter has to be kept in step with
// loads and frees. A slot counts as loaded once it has a pointer: 10 pointers for 40 needed slots
// report 0.25.
void reportTextureProgress()
{
    int needed = 0, loaded = 0;
    for (int slot = 0; slot < kTextureSlots; ++slot) {
        if (MP_UI_GetTextureNeeded(slot))
            ++needed;
        if (MP_UI_GetTexturePointer(slot))
            ++loaded;
    }
    // With nothing marked as needed the divisor is 1, so the report is never a division by zero.
    HDRProgressThread::AddMessage(kTextureCategory, float(double(loaded) / double(needed > 1 ? needed : 1)));
}

} // namespace

// Fills one slot in four steps: allocate, find a file, read it over the block, convert to 8 bits
// if asked. A slot nobody marked as needed returns before anything is allocated, so marking has to
// come before loading.
void HDRMainWindow::LoadTexture(QString strFileName, int iTexture, int iSizeX, int iSizeY, int iItemSize, int iType,
                                int bHalfSize, int bConvertToRGB888)
{
    if (!MP_UI_GetTextureNeeded(iTexture))
        return;
    MP_UI_AllocTextureData(iTexture, iSizeX, iSizeY, iItemSize, iType);
    unsigned char* block = static_cast<unsigned char*>(MP_UI_GetTexturePointer(iTexture));
    // The first factor is widened so that the product is computed in 64 bits; 1024 x 1024 at 6
    // bytes gives 6291456.
    const qint64 bytes = qint64(iSizeX) * iSizeY * iItemSize;

    QString base = strFileName;
    // "sp_005.dat" becomes "sp_005" for the .tif and .jpg candidates, while the raw candidate
    // keeps the full name.
    base.remove(QStringLiteral(".dat"));
    // The first group holding any of the three candidates is used, even when
    // its file then fails to load: an add-on or user file stands in for the
    // program's own.
    const QString folders[] = {m_sUserFolder + QStringLiteral("Addons/textures/"),
                               m_sUserFolder + QStringLiteral("textures/"), m_sProgramTextureFolder};
    QString source;
    for (const QString& folder : folders) {
        const QString tif = folder + base + QStringLiteral(".tif");
        const QString jpg = folder + base + QStringLiteral(".jpg");
        const QString raw = folder + strFileName;
        // Within one folder a .tif goes before a .jpg and both before the raw file.
        if (fileExists(tif))
            source = tif;
        else if (fileExists(jpg))
            source = jpg;
        else if (fileExists(raw))
            source = raw;
        if (!source.isEmpty())
            break;
    }

    if (block) {
        // Whatever no file supplies stays black rather than uncleared memory.
        qint64 filled = 0;
        if (source.endsWith(QStringLiteral(".tif")) || source.endsWith(QStringLiteral(".jpg"))) {
            // The loader writes three 16-bit samples, 6 bytes, per pixel. When it fails, filled
            // stays 0 and the whole block is cleared below.
            if (CImageFileAccess::LoadImageToRGB48Buffer(source, iSizeX, iSizeY,
                                                         reinterpret_cast<unsigned short*>(block), nullptr, nullptr,
                                                         false) == 0)
                filled = qint64(iSizeX) * iSizeY * 6;
        } else if (!source.isEmpty()) {
            QFile raw(source);
            if (raw.open(QIODevice::ReadOnly)) {
                // A raw file may be shorter than the block: the bytes read are kept and the rest
                // is cleared. A read error gives -1, which counts as nothing read.
                const qint64 got = raw.read(reinterpret_cast<char*>(block), bytes);
                filled = got > 0 ? got : 0;
            }
        }
        if (filled < bytes)
            std::memset(block + filled, 0, size_t(bytes - filled));
    }

    // Halving is a measure of the 32-bit build only; here every slot keeps
    // its full size.
    (void)bHalfSize;

    // Halves the memory of a 16-bit picture, from 6 to 3 bytes per pixel. The old block is
    // released only after the conversion has read it, and the table then takes the new one. If the
    // allocation fails, the slot keeps its 16-bit picture and item size.
    if (bConvertToRGB888 && block) {
        const int w = MP_UI_GetTextureSizeX(iTexture), h = MP_UI_GetTextureSizeY(iTexture);
        if (auto* rgb = static_cast<unsigned char*>(std::malloc(size_t(w) * 3 * size_t(h)))) {
            MP_UI_ConvertRGB48toRGB888(w, h, reinterpret_cast<const unsigned short*>(block), rgb);
            std::free(block);
            MP_UI_SetTextureData(iTexture, w, h, rgb, 3);
        }
    }
    reportTextureProgress();
    QCoreApplication::processEvents();
}

// The flag is set at the end of LoadAllTextures and cleared by FreeAllTextures, so the first call
// after a free loads everything again.
void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    if (!m_bTexturesLoaded)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    using TextureCatalogue::ESection;
    QCoreApplication::processEvents();
    HDRProgressThread progress(1, getProgressThreadDelay());
    HDRProgressThread::OpenCategory(kTextureCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::AddMessage(kTextureCategory, 0.0f);
    const double start = MP_UI_GetActualTime();

    // One valid add-on with the flag is enough to load a section; add-ons that are not valid do
    // not count.
    bool cd0 = false, cd2 = false, an = false;
    for (const sAddon& addon : m_Addons) {
        if (!addon.bValid)
            continue;
        cd0 = cd0 || addon.bTexturesCd0;
        cd2 = cd2 || addon.bTexturesCd2;
        an = an || addon.bTexturesAn;
    }

    // Both ends are included: mark(2, 3) marks two slots.
    auto mark = [](int first, int last) {
        for (int slot = first; slot <= last; ++slot)
            MP_UI_SetTextureNeeded(slot, 1);
    };
    // Marks nothing itself: rows whose slot is not marked by now are skipped inside LoadTexture.
    auto loadSection = [this](ESection section) {
        for (const TextureCatalogue::SRow& row : TextureCatalogue::Rows())
            if (row.section == section)
                LoadTexture(QString::fromStdString(row.name), row.slot, row.width, row.height,
                            TextureCatalogue::kItemSize, row.type, row.halfSize ? 1 : 0, row.rgb888 ? 1 : 0);
    };

    // Marks must stand before the section that loads their slots; one set later has no effect on a
    // section already passed.
    mark(2, 3);
    mark(40, 45);
    loadSection(ESection::TwoD);
    if (cd0)
        loadSection(ESection::Cd0);
    if (cd2)
        loadSection(ESection::Cd2);
    if (an)
        loadSection(ESection::An);
    mark(32, 32);
    mark(1, 1);
    loadSection(ESection::Nature);
    loadSection(ESection::Light);
    mark(900, 917);
    loadSection(ESection::Grain);
    SelectivePainterLoadTextures();

    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << int(MP_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    m_bTexturesLoaded = true;
    HDRProgressThread::AddMessage(kTextureCategory, 1.0f);
}

void HDRMainWindow::FreeAllTextures()
{
    MP_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}

// Leaves m_bTexturesLoaded as it is, so LoadAllTexturesIfNeeded does not bring these slots back. A
// caller that still needs them calls SelectivePainterLoadTextures itself.
void HDRMainWindow::SelectivePainterFreeTextures()
{
    for (int id = 800; id <= 863; ++id)
        MP_UI_FreeTextureData(id);
}
