// The picture area of the geometry painter. The engine renders the current
// result with the mask of the shapes mixed in; the canvas owns the 32 shapes,
// hands them the mouse, draws their outlines over the picture, keeps the
// pulse of the idle centre dots and carries out the dialog's commands on the
// set of shapes. A 6-pixel margin on every side leaves room for the handles
// of shapes at the picture's edge.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"
#include "geometry.h"

#include <QSize>

#include <array>
#include <memory>

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr unsigned iNUM_GEOMETRIES = 32;
    static constexpr unsigned iNUM_FLOATS = 8 * iNUM_GEOMETRIES;
    static constexpr float fFLASH_TIME = 2000.0f;
    static constexpr int iMARGIN = 6;
    // "No slot" in the unsigned slot queries.
    static constexpr unsigned uiNONE = ~0u;

    explicit CGeometryLabel(CGeometryPainter* painter);
    ~CGeometryLabel() override;

    void Reset();
    void SetWorkingSize(const QSize& size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_rImageFrame; }
    const Helper::SRangedRect<int>& GetFrame() const { return m_rFrame; }
    bool IsHittingFrame(const QPoint& p) const;
    // Takes the picture's rectangle in canvas pixels; the hit frame grows it
    // by the margin, limited to the contents of width x height.
    void SetImageFrame(const Helper::SRangedRect<int>& frame, int width, int height);
    void Update();
    void OnTimer(float ms);
    float Phase() const { return m_fPhase; }

    CGeometry* Geometry(unsigned i) const { return i < iNUM_GEOMETRIES ? m_apGeometries[i] : nullptr; }
    unsigned GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() != uiNONE; }
    unsigned GetHighestUsedGeometry() const;
    unsigned GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() != uiNONE; }

    void DeselectGeometries();
    void SelectGeometry(unsigned i);
    void SelectOther(bool next);
    void AddGeometry(bool positive);
    void DeleteSelectedGeometry();
    void DuplicateSelectedGeometry();
    void InvertGeometry(unsigned i);
    void InvertAll();
    void InvertSelectedGeometry();
    void MoveSelectedGeometry(const QPoint& delta);
    const SGeometryData& GetSelectedData() const;
    void SetSelectedData(const SGeometryData& data);
    void SetGeometries(const HDRPositionPicker* picker);
    void GetGeometries(HDRPositionPicker* picker) const;

    // The sets handed to the engine by the last render (null when none) and
    // their float count.
    const float* LastRenderedSets() const { return m_iLastSetCount > 0 ? m_afSets.data() : nullptr; }
    int LastRenderedSetCount() const { return m_iLastSetCount; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hasPixmap() const;

    CGeometryPainter* m_pPainter;
    float m_fPhase = 0.0f;
    QSize m_WorkingSize;
    Helper::CARGB32Buffer m_bufView;
    Helper::SRangedRect<int> m_rFrame;
    Helper::SRangedRect<int> m_rImageFrame;
    std::array<CGeometry*, iNUM_GEOMETRIES> m_apGeometries{};
    std::array<float, iNUM_FLOATS> m_afSets{};
    int m_iLastSetCount = 0;
};
