// The series model: list, master, getters, memory reserve and the
// remembered state.
#include "exposureseries.h"

#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps a list of at most three pictures ordered by brightness, chooses the master among them and
// tells whether the input of the HDR step has changed. A new master makes SetMaster recompute the
// synthetic pictures, which are made from its pixels. TakeOut does the removing and clears the
// master pointer when needed, after which UpdateMaster chooses again. RememberState takes a
// snapshot of the pictures' values and the operator, and HasStateChanged compares the series with
// it later. This pointer names the series constructed last until that one is destroyed.
CExposureSeries* g_pExposureSeries = nullptr;

CExposureSeries::CExposureSeries()
{
    m_State.Clear();
    m_vecExposures.reserve(1);
    g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // The series owns the pictures in its list; the master is one of them and needs no delete of
    // its own.
    for (CExposure* picture : std::as_const(m_vecExposures))
        delete picture;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    std::free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    // A new picture's series is built before the old one goes: the global
    // keeps pointing at the series that is still alive.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
    // The display buffer follows the series on screen: a smaller picture
    // opened after a large one does not keep the large one's buffer.
    ReleaseDisplayImage();
}

void CExposureSeries::SendSeriesMessage(int category, int level, const char* text, const QString& fileName)
{
    // The text is translated on its own, before the name is joined to it. Name and text then go
    // into one arg call, so a file name containing %2 is not filled in itself, as it would be with
    // chained calls.
    const QString translated = ModelProgress::Tr("CExposureSeries", text);
    // Joined as the language writes a colon: French puts a space before it.
    ModelProgress::AddMessage(category, level,
                              fileName.isEmpty()
                                  ? translated
                                  : ModelProgress::Tr("CExposureSeries", "%1: %2").arg(fileName, translated));
}

// Compares addresses without following them, so the picture itself is not touched.
bool CExposureSeries::Exists(const CExposure* picture) const
{
    return std::find(m_vecExposures.begin(), m_vecExposures.end(), picture) != m_vecExposures.end();
}

int CExposureSeries::GetNumActive() const
{
    return static_cast<int>(std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                          [](const CExposure* p) { return p->m_bActive; }));
}

// Positions outside the list change nothing. The exchanged order lasts only until the next Sort,
// which AddExposure runs too.
void CExposureSeries::ExchangeExposures(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_vecExposures.size() || b >= m_vecExposures.size())
        return;
    std::swap(m_vecExposures[a], m_vecExposures[b]);
}

namespace
{
// Exchange sort, darkest first; equal luminances (and NaN) never swap.
void sortByLuminance(QVector<CExposure*>& list)
{
    const int count = static_cast<int>(list.size());
    // Each pass carries the brightest remaining picture to the end: 0.6, 0.2, 0.4 is in order
    // after the first. The passes are not cut short, which costs little in so short a list.
    for (int pass = 0; pass < count; ++pass)
        for (int j = 0; j + 1 < count; ++j)
            if (list[j]->m_fAvgLuminance > list[j + 1]->m_fAvgLuminance)
                std::swap(list[j], list[j + 1]);
}
} // namespace

void CExposureSeries::Sort() { sortByLuminance(m_vecExposures); }

void CExposureSeries::AddExposure(CExposure* picture)
{
    // A refused picture is neither stored nor deleted, and the caller is not told; it still
    // belongs to the caller.
    if (!picture || m_vecExposures.size() > 2)
        return;
    // The first picture sets the size of the series. Later ones are not checked against it.
    if (m_vecExposures.isEmpty()) {
        m_iWidth = picture->m_iWidth;
        m_iHeight = picture->m_iHeight;
        m_iWidthPrev = picture->m_iWidthPrev;
        m_iHeightPrev = picture->m_iHeightPrev;
    }
    m_vecExposures.append(picture);
    Sort();
}

bool CExposureSeries::TakeOut(CExposure* picture, bool deletePicture, bool mayRemoveMaster)
{
    if (!mayRemoveMaster && picture == m_pMaster)
        return false;
    if (!Exists(picture))
        return false;
    m_vecExposures.removeOne(picture);
    // A removed master must not stay behind as a dangling pointer; the next
    // UpdateMaster chooses a new one when a candidate remains.
    if (picture == m_pMaster)
        m_pMaster = nullptr;
    // Otherwise the picture lives on and the caller has to delete it.
    if (deletePicture)
        delete picture;
    return true;
}

// When the master may not be removed it is still in place, so no new choice is needed. When it
// may, the choice is made again even if another picture went, since the brightness range may have
// changed.
void CExposureSeries::RemoveNoCalcHDR(CExposure* picture, bool deletePicture, bool mayRemoveMaster)
{
    if (TakeOut(picture, deletePicture, mayRemoveMaster) && !m_vecExposures.isEmpty() && mayRemoveMaster)
        UpdateMaster();
}

void CExposureSeries::SetMaster(CExposure* picture)
{
    if (!picture)
        return;
    // Setting the same master again skips the costly part below.
    const bool changed = picture != m_pMaster;
    // Follows the old pointer, which is why TakeOut sets it to null for a removed master.
    if (m_pMaster)
        m_pMaster->m_bMaster = false;
    m_pMaster = picture;
    picture->m_bMaster = true;
    if (changed) {
        // Reads m_pMaster, so the new master has to be stored first.
        UpdateSynthetics();
        picture->GetExif();
    }
}

// Chooses the real picture whose luminance lies nearest to a target in the darker part of the
// series' range. Synthetic pictures are no candidates, being made from the master themselves. If
// there are only synthetic ones, the present master stays.
void CExposureSeries::UpdateMaster()
{
    QVector<CExposure*> candidates;
    for (CExposure* p : std::as_const(m_vecExposures))
        if (!p->m_bSynthetic) {
            p->m_bMaster = false;
            candidates.append(p);
        }
    if (candidates.isEmpty())
        return;
    // Sorts only the local list; the order of the series is kept.
    sortByLuminance(candidates);
    // The middle picture is the fallback when no distance below is under 1, as with NaN
    // luminances.
    int index = static_cast<int>(candidates.size()) / 2;
    // The limits start the wrong way round, so maximum below minimum later means that no picture
    // lay within 0.07 to 0.9.
    float minimum = 1.0f, maximum = 0.0f;
    for (const CExposure* p : std::as_const(candidates))
        if (p->m_fAvgLuminance >= 0.07f && p->m_fAvgLuminance <= 0.9f) {
            minimum = std::min(minimum, p->m_fAvgLuminance);
            maximum = std::max(maximum, p->m_fAvgLuminance);
        }
    // Luminances of 0.2, 0.4 and 0.8 give 0.14 + 0.24 = 0.38, and the picture at 0.4 becomes
    // master. A single usable picture is its own target.
    const float target = maximum >= minimum ? minimum * 0.7f + maximum * 0.3f : 0.25f;
    float best = 1.0f;
    // Pictures outside the usable range compete here too. At equal distance the darker one wins,
    // as it comes first and only a smaller distance replaces it.
    for (int i = 0; i < candidates.size(); ++i) {
        const float distance = std::fabs(candidates[i]->m_fAvgLuminance - target);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("UpdateMaster()\n");
        for (int i = 0; i < candidates.size(); ++i) {
            const float l = candidates[i]->m_fAvgLuminance;
            std::printf("%s%d - Lum: %f\n", (l >= 0.07f && l <= 0.9f) ? "->Exposure: " : "  Exposure: ", i, l);
        }
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", minimum, maximum, target);
        std::printf("Masterindex: %d - Lum: %f\n", index, candidates[index]->m_fAvgLuminance);
    }
    SetMaster(candidates[index]);
}

// Needs a master: with a null source, Synthetic would reload the picture's file instead. Each
// picture keeps its own exposure value.
void CExposureSeries::UpdateSynthetics()
{
    for (CExposure* p : std::as_const(m_vecExposures))
        if (p->m_bSynthetic)
            p->Synthetic(m_pMaster, p->m_fExposureValue);
}

namespace
{
// Three pictures turn -1 into 0 and 7 into 2. The count must be at least 1, because std::clamp is
// undefined when the upper limit is below the lower; the getters therefore handle an empty list
// first.
int clampIndex(int index, qsizetype count) { return std::clamp(index, 0, static_cast<int>(count) - 1); }
} // namespace

QString CExposureSeries::GetFileName(int index) const
{
    if (m_vecExposures.isEmpty())
        return QString();
    return m_vecExposures[clampIndex(index, m_vecExposures.size())]->m_strFileName;
}

// The buffer stays the picture's own, and preview mode decides which size it has, so the caller
// must take width and height from the same mode.
unsigned short* CExposureSeries::GetExposureBuffer(int index) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* p = m_vecExposures[clampIndex(index, m_vecExposures.size())];
    return ModelSettings().m_bPreviewMode ? p->m_pBufferPrev : p->m_pBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int index) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* p = m_vecExposures[clampIndex(index, m_vecExposures.size())];
    return ModelSettings().m_bPreviewMode ? p->m_pAWeightBufferPrev : p->m_pAWeightBuffer;
}

unsigned short* CExposureSeries::GetMWeightBuffer(int index) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* p = m_vecExposures[clampIndex(index, m_vecExposures.size())];
    return ModelSettings().m_bPreviewMode ? p->m_pMWeightBufferPrev : p->m_pMWeightBuffer;
}

// Clears by the size of the series, not of each picture, so every map must be at least that large.
// A sample takes two bytes.
void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (p->m_pMWeightBuffer && m_iWidth > 0 && m_iHeight > 0)
            std::memset(p->m_pMWeightBuffer, 0, static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight) * 2);
        if (p->m_pMWeightBufferPrev && m_iWidthPrev > 0 && m_iHeightPrev > 0)
            std::memset(p->m_pMWeightBufferPrev, 0,
                        static_cast<size_t>(m_iWidthPrev) * static_cast<size_t>(m_iHeightPrev) * 2);
    }
}

// Frees the series' own result, not the pictures, and only in preview mode, where the full-size
// result is not the one in use.
void CExposureSeries::RemoveFullSizeBuffer()
{
    if (!ModelSettings().m_bPreviewMode)
        return;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

bool CExposureSeries::CreateDummyBuffer()
{
    if (!m_pDummyBuffer)
        m_pDummyBuffer = std::malloc(kDummyBufferBytes);
    // Counts even when the allocation failed, so each call is paired with one ClearDummyBuffer
    // whatever was returned. A later call tries the allocation again.
    ++m_iDummyBufferCount;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    if (m_iDummyBufferCount == 0)
        return;
    if (--m_iDummyBufferCount == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

void CExposureSeries::RememberState() { m_State.Remember(this); }

void CExposureSeries::SetHDROperator(const QString& kernel, const float* parameterBlock)
{
    m_strKernel = kernel;
    std::memcpy(m_afParams, parameterBlock, sizeof(m_afParams));
}

bool CExposureSeries::HasStateChanged(bool clear)
{
    // Compared before the clearing. After a clear the remembered pictures are null, so the next
    // check of a series with pictures reports a change.
    const bool changed = !m_State.Compare(this);
    if (clear)
        m_State.Clear();
    return changed;
}

// Names that differ only in case are equal, false both ways, as a sort needs. Digits compare as
// characters, so img10 comes before img2.
bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return a.toLower() > b.toLower();
}

void CExposureSeries::SState::Clear()
{
    std::fill(m_pExposure.begin(), m_pExposure.end(), nullptr);
    std::fill(m_fAvgLuminance.begin(), m_fAvgLuminance.end(), 0.0f);
    std::fill(m_fGlobalWeight.begin(), m_fGlobalWeight.end(), 0.0f);
    std::fill(m_bActive.begin(), m_bActive.end(), false);
    std::fill(m_bMaster.begin(), m_bMaster.end(), false);
    std::fill(m_bSynthetic.begin(), m_bSynthetic.end(), false);
    std::fill(m_fExposureValue.begin(), m_fExposureValue.end(), 0.0f);
    m_strKernel.clear();
    std::memset(m_afParams, 0, sizeof(m_afParams));
}

void CExposureSeries::SState::Remember(const CExposureSeries* series)
{
    const qsizetype count = series->m_vecExposures.size();
    // The lists only grow; entries past the present count keep what they held.
    if (m_pExposure.size() < count) {
        m_pExposure.resize(count, nullptr);
        m_fAvgLuminance.resize(count, 0.0f);
        m_fGlobalWeight.resize(count, 0.0f);
        m_bActive.resize(count, false);
        m_bMaster.resize(count, false);
        m_bSynthetic.resize(count, false);
        m_fExposureValue.resize(count, 0.0f);
    }
    for (qsizetype i = 0; i < count; ++i) {
        const CExposure* p = series->m_vecExposures[i];
        // Kept only to compare addresses and not followed, so the picture may be deleted later.
        m_pExposure[i] = const_cast<CExposure*>(p);
        m_fAvgLuminance[i] = p->m_fAvgLuminance;
        m_fGlobalWeight[i] = p->m_fGlobalWeight;
        m_bActive[i] = p->m_bActive;
        m_bMaster[i] = p->m_bMaster;
        m_bSynthetic[i] = p->m_bSynthetic;
        m_fExposureValue[i] = p->m_fExposureValue;
    }
    m_strKernel = series->m_strKernel;
    std::memcpy(m_afParams, series->m_afParams, sizeof(m_afParams));
}

// Returns true when nothing differs. Pixels are not compared, so a change to them shows only
// through the values listed here.
bool CExposureSeries::SState::Compare(const CExposureSeries* series) const
{
    for (qsizetype i = 0; i < series->m_vecExposures.size(); ++i) {
        // A position never remembered holds a null picture: changed.
        if (i >= m_pExposure.size())
            return false;
        const CExposure* p = series->m_vecExposures[i];
        // Floats are tested as not equal instead of different in order: the outcome for NaN is the
        // same, a change, so a NaN luminance makes the HDR step due each time.
        if (p != m_pExposure[i] || !(p->m_fAvgLuminance == m_fAvgLuminance[i])
            || !(p->m_fGlobalWeight == m_fGlobalWeight[i]) || p->m_bActive != m_bActive[i]
            || p->m_bMaster != m_bMaster[i] || p->m_bSynthetic != m_bSynthetic[i]
            || !(p->m_fExposureValue == m_fExposureValue[i]))
            return false;
    }
    if (series->m_strKernel != m_strKernel)
        return false;
    for (int k = 0; k < MP_MAX_PARAMETER; ++k)
        for (int j = 0; j < MP_MAX_PARAMETERSETS; ++j)
            if (!(series->m_afParams[k][j] == m_afParams[k][j]))
                return false;
    return true;
}
