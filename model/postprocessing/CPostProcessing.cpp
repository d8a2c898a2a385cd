/*
 * Holds the plain state of an operator chain, supplies its names and layer icon codes, manages the
 * two shared result buffers and routes kernel calls. A run starts with InitBuffer, which scales
 * the source into the full-size or thumbnail buffer. Kernel calls from the processing unit enter
 * through PP_RunKernel and reach whatever runner is installed, by default OpenCLManager. Buffers,
 * host and runner are static and shared by all chains, so a change made through one is seen by the
 * others. ExchangeBuffer and InitBuffer rely on each buffer pointer and its size staying in step.
 */
#include "postprocessing/CPostProcessing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <cstring>

#include "MP_zoom.h"
#include "exposure.h"
#include "progress/HDRProgressThread.h"
#include "openclmanager.h"

// Null until InitBuffer allocates it; the size (-1, -1) matches no real picture.
unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_PreviewSize(-1, -1);

namespace {

IPostProcessingHost* s_pHost = nullptr;

// A function-local static is built on first use, so a runner can be set during static
// initialisation of another unit.
CPostProcessing::KernelRunner& kernelRunner()
{
    static CPostProcessing::KernelRunner runner = &CPostProcessing::DefaultKernelRunner;
    return runner;
}

} // namespace

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetHost(IPostProcessingHost* host)
{
    s_pHost = host;
}

IPostProcessingHost* CPostProcessing::Host()
{
    return s_pHost;
}

// An empty function brings back the default, so PP_RunKernel has a callable target even after a
// null is passed.
void CPostProcessing::SetKernelRunner(KernelRunner runner)
{
    kernelRunner() = runner ? std::move(runner) : KernelRunner(&CPostProcessing::DefaultKernelRunner);
}

int CPostProcessing::DefaultKernelRunner(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                         unsigned srcBpp, unsigned dstBpp, MP_Params* params, int category,
                                         float start, float range, bool writeInput, bool readOutput)
{
    return OpenCLManager::executeKernel(name, width, height, src, dst, srcBpp, dstBpp, params, category, start, range,
                                        writeInput, readOutput);
}

// Reached from the processing unit.
int PP_RunKernel(const char* name, unsigned width, unsigned height, float* src, float* dst, MP_Params* params,
                 int category, float start, float range, bool writeInput, bool readOutput)
{
    // Both pixel sizes are 6 bytes: three 16-bit values per pixel, as InitBuffer lays them out.
    return kernelRunner()(name, width, height, src, dst, 6, 6, params, category, start, range, writeInput,
                          readOutput);
}

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int c0,
                                       int c1, int c2, int c3)
{
    m_iStructureType = type;
    m_afStructureValues[0] = v0;
    m_afStructureValues[1] = v1;
    m_afStructureValues[2] = v2;
    m_afStructureValues[3] = v3;
    m_afStructureValues[4] = v4;
    m_bShowStructure = show;
    m_aiStructureColors[0] = c0;
    m_aiStructureColors[1] = c1;
    m_aiStructureColors[2] = c2;
    m_aiStructureColors[3] = c3;
}

QString CPostProcessing::GetDisplayName() const
{
    // User presets keep the name as typed; it is not looked up for translation.
    if (m_strCategory == QLatin1String("user"))
        return m_strDisplayName;
    // Without a host the locale counts as German, the language of the stored names, which then
    // need no lookup.
    const QString locale = s_pHost ? s_pHost->Locale() : QStringLiteral("de_DE");
    if (locale == QLatin1String("de_DE"))
        return m_strDisplayName;
    return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_strCategory.isEmpty())
        return GetDisplayName();
    return QCoreApplication::translate("PPPresetCategory", m_strCategory.toUtf8().constData()) + QLatin1Char(' ') +
           GetDisplayName();
}

// Indices run as one hexadecimal digit: 9 gives "Parameter_9", 12 gives "Parameter_c", 15 gives
// "Parameter_f". Outside 0 to 15 the result is empty.
QString CPostProcessing::GetGroupNameByIndex(int k)
{
    if (k < 0 || k > 15)
        return QString();
    if (k < 10)
        return QStringLiteral("Parameter_%1").arg(k);
    return QStringLiteral("Parameter_") + QLatin1Char(static_cast<char>('a' + (k - 10)));
}

// Returns 0xFFFF for a row out of range or an operator without a combo group. With several combos
// the last one decides. A combo assigns the whole code while geometry adds bit 128, so the combo
// has to come first: value 37 followed by a used geometry set gives 2 | 128 = 130.
int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_veOperators.size()))
        return 0xFFFF;
    const SOperator& op = m_veOperators[static_cast<size_t>(row)];
    int code = 0xFFFF;
    for (const SParameter& group : op.vParameters) {
        if (group.eType == eCOMBO) {
            switch (static_cast<int>(group.pfValues[0])) {
            case 0: code = 0; break;
            case 37: code = 2; break;
            case 38: code = 3; break;
            case 39: code = 4; break;
            default: code = 1; break;
            }
        } else if (group.eType == eGEO) {
            // Each geometry set takes 8 values and counts as used when its first is not zero; set
            // 2 is tested at index 16. One used set is enough.
            for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s)
                if (group.pfValues[static_cast<size_t>(s) * 8] != 0.0f) {
                    code |= 128;
                    break;
                }
        }
    }
    return code;
}

QSize CPostProcessing::GetScaledSize(QSize sourceSize, QSize wantedSize)
{
    int width = wantedSize.width();
    int height = wantedSize.height();
    // Negative source sides are raised to 0 first, since -1 cast to unsigned would become a huge
    // side.
    IExposure::GetScaledSize(width, height, static_cast<unsigned>(std::max(0, sourceSize.width())),
                             static_cast<unsigned>(std::max(0, sourceSize.height())));
    return QSize(width, height);
}

bool CPostProcessing::InitBuffer(const unsigned short* source, QSize sourceSize, QSize wantedSize, bool thumbnail)
{
    if (source == nullptr || sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return false;
    const QSize size = GetScaledSize(sourceSize, wantedSize);
    // References to the statics, so the assignments below change the shared buffer itself.
    unsigned short*& buffer = thumbnail ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize& bufferSize = thumbnail ? _s_PreviewSize : _s_Size;

    // A block of the same size is reused and its contents overwritten.
    if (buffer == nullptr || bufferSize != size) {
        // Widened before multiplying so that large pictures don't overflow int; 600 x 400 needs
        // 720000 values, or 1440000 bytes.
        const size_t values = static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 3;
        auto* fresh = static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short)));
        // Out of memory: keep the old buffer, log the error in the open
        // progress scope and let the caller skip the calculation, rather than
        // ending the program.
        if (fresh == nullptr) {
            HDRProgressThread::AddMessage(
                5, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
            return false;
        }
        // The old block is freed after the new one exists, which is what lets the failure path
        // above keep it.
        std::free(buffer);
        buffer = fresh;
        bufferSize = QSize(-1, -1);
    }
    const int rc = MP_MT_zoomPreviewPicture(source, buffer, static_cast<float>(size.width()),
                                            static_cast<float>(size.height()), static_cast<float>(size.width()),
                                            static_cast<float>(sourceSize.width()),
                                            static_cast<float>(sourceSize.height()), 0.0f, 0.0f,
                                            static_cast<float>(sourceSize.width()),
                                            static_cast<float>(sourceSize.height()));
    // Set whatever the scaling returned, because it describes the allocation that the next call
    // compares against.
    bufferSize = size;
    return rc == MP_SUCCESS;
}

void CPostProcessing::ExchangeBuffer(unsigned short*& buffer, QSize& size)
{
    // Pointer and size move together; a size left behind would make InitBuffer reuse a block of
    // the wrong length.
    std::swap(_s_pusBuffer, buffer);
    std::swap(_s_Size, size);
}

// Can be repeated, as freeing null does nothing. The null pointers make the next InitBuffer
// allocate afresh; pointers fetched earlier through the getters are invalid from here on.
void CPostProcessing::DeleteBuffer()
{
    std::free(_s_pusBuffer);
    std::free(_s_pusPreviewBuffer);
    _s_pusBuffer = nullptr;
    _s_pusPreviewBuffer = nullptr;
}
