// The compare image: two versions of the current picture split by a divider
// that the user drags across the picture (vertical, horizontal or along
// either diagonal), with the luminance band of the threshold bar hatched.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"

#include <QLine>
#include <QLineF>
#include <QPoint>
#include <utility>

class QMouseEvent;
class QPainter;
class CLuminanceLabel;

// Where the compare image takes its two pictures from; the main window
// provides them (the series' master and the results), tests a fixture.
class ICompareSources
{
public:
    // The virtual destructor lets an implementation be deleted through an ICompareSources pointer.
    virtual ~ICompareSources() = default;
    // 16-bit RGB pictures, null when there is none.
    virtual const unsigned short* GetLeftBuffer(int& width, int& height) const = 0;
    virtual const unsigned short* GetRightBuffer(int& width, int& height) const = 0;
    virtual bool GetLeftShowGamma() const = 0;
    virtual bool GetRightShowGamma() const = 0;
};

// Holds the divider's state apart from any widget: orientation, relative position, image frame and
// mouse flags. It is no QObject, so Qt delivers no events to it; the On... handlers run only when
// the label that owns the picture calls them.
class CCompareDivider
{
public:
    enum EOrientation : int {
        eORIENTATION_NONE = 0,
        eORIENTATION_VERTICAL = 1,
        eORIENTATION_HORIZONTAL = 2,
        eORIENTATION_DIAGONAL1 = 3,
        eORIENTATION_DIAGONAL2 = 4
    };

    // The member initialisers have already run when Reset() is entered; m_fPosRel and m_ImageFrame
    // have none here and start from their own default construction.
    CCompareDivider() { Reset(); }

    void Reset();
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    void SetImageFrame(const Helper::SRangedRect<int>& frame);
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    // Only the frame counts: with a non-empty frame this is true even while the orientation is
    // eORIENTATION_NONE.
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    float GetPosRel() const { return m_fPosRel; }
    // Does no range check of its own; the float goes straight into the SRangedValueRel, and
    // nothing is repainted or signalled from here.
    void SetPosRel(float pos) { m_fPosRel = pos; }
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsActive() const { return m_bActive; }

    QLineF GetDividerBase() const;
    float GetDividerRailLen() const;
    QLine GetDividerPoints() const;
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const;
    QPoint GetDividerCenterPos() const;
    QLine ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect) const;

    float GetDistance(const QPoint& p) const;
    bool IsHittingFrame(const QPoint& p) const;
    bool IsHittingDivider(const QPoint& p) const;
    bool Activate(const QPoint& p);

    void OnMouseMove(const QPoint& p, bool hover);
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);
    void DrawDivider(QPainter& painter);
    void OnPaint(QPainter& painter);

private:
    bool m_bMouseOver = false;
    bool m_bActive = false;
    EOrientation m_eOrientation = eORIENTATION_NONE;
    QPoint m_GrabOffset;
    Helper::SRangedValueRel m_fPosRel;
    Helper::SRangedRect<int> m_ImageFrame;
};

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    // Keeps the bare pointer and makes no copy, so the sources object must stay alive for as long
    // as the label may still read from it, or be replaced first by another call.
    void SetSources(const ICompareSources* sources) { m_pSources = sources; }
    void Reset();
    void SetOrientation(CCompareDivider::EOrientation orientation);
    void Update(unsigned int mode, bool flip, bool grey, const CLuminanceLabel* luminance);
    bool IsCompareAvailable() const;
    const unsigned short* GetLeftBuffer(int& width, int& height) const;
    const unsigned short* GetRightBuffer(int& width, int& height) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const;
    // The const pointer lets callers read the divider's state but not move it or change its
    // orientation.
    const CCompareDivider* Divider() const { return m_pDivider; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPixmap() const;

    Helper::CARGB32Buffer m_Buffer;
    // Null until a divider is assigned, so the initialiser gives code that runs earlier something
    // to test.
    CCompareDivider* m_pDivider = nullptr;
    // Null until SetSources() is called; const, because the label only reads pictures and gamma
    // flags through it.
    const ICompareSources* m_pSources = nullptr;
};
