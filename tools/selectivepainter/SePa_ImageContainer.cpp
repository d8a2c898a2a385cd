/*
 * Owns the 16-bit RGB pictures that go with the composite masks, and creates, scales, frees, saves
 * and loads them as one set. tCreateImages() has to run before tInit(), which only checks that it
 * did. Occupied separates a loaded picture from a checkerboard, and just the occupied images get a
 * file of their own. Saving and loading both fill the queue of m_IO and then run it as a batch.
 */
#include "SePa_ImageContainer.h"

#include "SePa_MaskDescription.h"
#include "selectivepainter.h"

#include <QSettings>

namespace {
// Image i is in use exactly when Composite mask i is enabled, so the two sets cannot drift apart.
bool enabled(unsigned i)
{
    return CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eTYPE_COMPOSITE, i);
}
} // namespace

CSePa_ImageContainer::CSePa_ImageContainer(CSelectivePainter* painter)
    : QObject(painter), CSePa_BufferContainer<CSePa_ImageBuffer>(painter)
{
    // All four slots get a buffer object here, enabled or not, so other methods dereference them
    // without a null check. Pixels come later, from tCreateImages().
    for (unsigned i = 0; i < 4; ++i)
        m_apCompositeImageBuffer[i] =
            std::make_unique<CSePa_ImageBuffer>(true, new SSePa_BufferParam(SSePa_ParamBase::eIMAGE_COMPOSITE, i, true));
    m_pSpareBuffer = std::make_unique<CSePa_ImageBuffer>(
        true, new SSePa_BufferParam(SSePa_ParamBase::eNONE, SSePa_ParamBase::kNoIndex, true));
}

CSePa_ImageContainer::~CSePa_ImageContainer()
{
    DestroyImages();
}

void CSePa_ImageContainer::tCreateImages(const Helper::CSize& size)
{
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Asking again for the current size changes nothing, so loaded pictures survive repeated
    // calls. One enabled image that does not fit is enough to resample the set.
    if (m_bCreated) {
        bool same = true;
        for (unsigned i = 0; i < 4; ++i)
            if (enabled(i) && !IsBufferValid(*m_apCompositeImageBuffer[i], size)) {
                same = false;
                break;
            }
        if (same)
            return;
        tResample(size);
        for (auto& b : m_apCompositeImageBuffer)
            if (b->GetData() && !b->m_pParam->bOccupied)
                b->SetCheckerboard();
        return;
    }
    m_Size = Helper::CSize(0, 0);
    m_uiNumBuffers = 0;
    m_uiMemorySize = 0;
    for (unsigned i = 0; i < 4; ++i) {
        if (!enabled(i))
            continue;
        CSePa_ImageBuffer& b = *m_apCompositeImageBuffer[i];
        b.tCreate(size);
        b.m_pParam->Reset();
        ++m_uiNumBuffers;
        m_uiMemorySize += 2ull * b.GetCount();
    }
    // Reached only when each tCreate() went through. If one throws, m_bCreated is still false and
    // the next call starts from the beginning.
    SetCreated(size);
    for (auto& b : m_apCompositeImageBuffer)
        if (b->GetData())
            b->SetCheckerboard();
}

void CSePa_ImageContainer::DestroyImages()
{
    m_bCreated = false;
    m_Size = Helper::CSize(0, 0);
    // From here the two counters add up what is being freed, ready for CommitDestroy(). The loop
    // ignores enabled(), so an image whose mask was disabled after creation is freed too.
    m_uiNumBuffers = 0;
    m_uiMemorySize = 0;
    for (auto& b : m_apCompositeImageBuffer) {
        if (b->GetData()) {
            ++m_uiNumBuffers;
            m_uiMemorySize += 2ull * b->GetCount();
            b->Destroy();
        }
        b->m_pParam->Reset();
    }
    CommitDestroy();
}

void CSePa_ImageContainer::tInit()
{
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Size.width() < 1 || m_Size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
}

CSePa_ImageBuffer& CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned index)
{
    if (m_bCreated && index < 4)
        return *m_apCompositeImageBuffer[index];
    // The spare is emptied on each fallback, so nothing written through an earlier reference
    // carries over. Callers still have to test GetData().
    m_pSpareBuffer->Destroy();
    m_pSpareBuffer->m_pParam->Reset();
    return *m_pSpareBuffer;
}

std::vector<CSePa_ImageContainer::STarget> CSePa_ImageContainer::GeometryTargets(const SSePa_BufferDesc& desc)
{
    std::vector<STarget> out;
    // An index above 3 selects all enabled images. Index 2 gives image 2 alone, or an empty list
    // if that one is disabled.
    for (unsigned i = 0; i < 4; ++i)
        if ((desc.uiIndex > 3 || desc.uiIndex == i) && enabled(i))
            out.push_back({m_apCompositeImageBuffer[i].get(), true});
    return out;
}

QString CSePa_ImageContainer::FilePath(const QString& folder, const QString& word, unsigned index) const
{
    // The index is padded to two digits: folder "p", word "CompositeImage" and index 3 give
    // "p/CompositeImage03.dat".
    return QStringLiteral("%1/%2%3.dat").arg(folder, word).arg(index, 2, 10, QLatin1Char('0'));
}

void CSePa_ImageContainer::tSave(QSettings& settings, const QString& folder)
{
    Helper::TraceLine(QStringLiteral("CSePa_ImageContainer::tSave()"));
    if (!m_bCreated) {
        Helper::TraceLine(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IO.Queue().clear();
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(m_Size));
    for (unsigned i = 0; i < 4; ++i) {
        if (!enabled(i))
            continue;
        CSePa_ImageBuffer& b = *m_apCompositeImageBuffer[i];
        // The parameters are stored for unoccupied images as well, since tLoad() reads them for
        // each enabled image to learn whether a file belongs to it.
        b.m_pParam->Save(settings);
        if (b.m_pParam->bOccupied)
            m_IO.Queue().append({FilePath(folder, ID_COMPOSITE_IMAGE, i), &b});
    }
    if (!m_IO.Queue().isEmpty()) {
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }
}

QStringList CSePa_ImageContainer::tLoad(QSettings& settings, const QString& folder, const SSePa_Version& version)
{
    Helper::TraceLine(QStringLiteral("CSePa_ImageContainer::tLoad()"));
    // Dropping the old images first makes tCreateImages() allocate afresh instead of resampling
    // pictures that are about to be replaced.
    DestroyImages();
    const QSize size = settings.value(ID_COMPOSITE_RESOLUTION, QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1) {
        Helper::TraceLine(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
        return {};
    }
    tCreateImages(size);
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    m_IO.Queue().clear();
    for (unsigned i = 0; i < 4; ++i) {
        if (!enabled(i))
            continue;
        CSePa_ImageBuffer& b = *m_apCompositeImageBuffer[i];
        b.m_pParam->Load(settings, version);
        if (b.m_pParam->bOccupied)
            m_IO.Queue().append({FilePath(folder, ID_COMPOSITE_IMAGE, i), &b});
    }
    // The callback turns an image back into an unoccupied checkerboard, so its flag and its pixels
    // agree again.
    return SePa_LoadBatch(m_IO, [](CSePa_ImageBuffer* b) {
        b->m_pParam->bOccupied = false;
        b->SetCheckerboard();
    });
}
