// The super-resolution compare window: an original and the processed picture
// made from it, at one screen pixel per pixel of the processed picture,
// split at a divider in the middle or side by side, panned by dragging, with
// a navigator over the whole picture and a magnifier that follows the mouse.
#pragma once

#include "GUI_Dialog.h"
#include "GUI_GlobalSectionFrame.h"
#include "Helper_ImageBuffer.h"

#include "MP_calc_views.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class CShortcutHelper;
class CSRCompareWindow;

// Keeps the user's view choices as plain members, so the other parts can ask for the mode, the
// radar or the magnifier without looking at the buttons.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // Modes 0 and 1 share one splitting style and 2 and 3 the other; in each pair the even value
    // has the result on the left and the odd one the original. The values also fit the four
    // entries of m_pDisplayModeButtons, so renumbering them would break the link between mode and
    // button.
    enum EDisplayMode : int {
        eDM_SPLIT_RESULT_LEFT = 0,
        eDM_SPLIT_ORIGINAL_LEFT = 1,
        eDM_SIDE_RESULT_LEFT = 2,
        eDM_SIDE_ORIGINAL_LEFT = 3
    };

    explicit CSuRe_TopControls(CSRCompareWindow* window);

    void Reset();
    void Init() { Reset(); }
    // Static and fed by its argument, so it can be asked about a mode that isn't current; the
    // overload below passes in the current one.
    static int GetDisplayModeType(EDisplayMode mode);
    int GetDisplayModeType() const { return GetDisplayModeType(m_eDisplayMode); }
    EDisplayMode GetDisplayMode() const { return m_eDisplayMode; }
    int GetBilinear() const { return m_iBilinear; }
    int GetZoomMode() const { return m_iZoomMode; }
    bool IsRadarOn() const { return m_bRadar; }
    bool IsZoomOn() const { return m_bZoom; }
    void CreateShortcuts(CShortcutHelper* helper);
    void Update(quint32 flags);

    // The index is not checked: id has to be 0 to 3, like the values of EDisplayMode.
    QPushButton* DisplayModeButton(int id) const { return m_pDisplayModeButtons[id]; }
    QPushButton* RadarButton() const { return m_pRadarButton; }
    QPushButton* ZoomButton() const { return m_pZoomButton; }
    // The index is not checked here either: only 0 and 1 are inside the array.
    QPushButton* ZoomModeButton(int id) const { return m_pZoomModeButtons[id]; }

signals:
    // Carries the same flags type that CSRCompareWindow::OnUpdate and the Update methods take, so
    // a receiver can hand the value on unchanged.
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    void CreateDisplayModeControls(QLayout* layout);

    // Has no initialiser, unlike the members below, so the constructor must set it before anything
    // reads it.
    CSRCompareWindow* m_pWindow;
    // Before any choice the picture is split, with the original on the left.
    EDisplayMode m_eDisplayMode = eDM_SPLIT_ORIGINAL_LEFT;
    int m_iBilinear = 0;
    int m_iZoomMode = 0;
    // The radar starts switched on and the magnifier switched off.
    bool m_bRadar = true;
    bool m_bZoom = false;
    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;
    QPushButton* m_pDisplayModeButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    QPushButton* m_pZoomModeButtons[2] = {nullptr, nullptr};
};

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* window);
    QLabel* LeftText() const { return m_pLeftText; }
    QLabel* RightText() const { return m_pRightText; }

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    CSRCompareWindow* m_pWindow;
    QLabel* m_pLeftText = nullptr;
    QLabel* m_pRightText = nullptr;
};

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* window);
    // The texts and tooltips are static, so they can be fetched without a page controls object.
    static QString GetDiscardText();
    static QString GetAcceptText();
    static QString GetDiscardTooltip();
    static QString GetAcceptTooltip();
    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* AcceptButton() const { return m_pAcceptButton; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
};

// The picture area. Positions are widget pixels; the view is centred in the
// frame at the offset D (ImageDrawTranslation).
class CSuRe_Image : public QWidget
{
    Q_OBJECT
public:
    // Starting value for both coordinates of m_ptfCenter. As 0.5 is a fraction and not a pixel
    // count, it means the middle for a picture of whatever size.
    static constexpr double fINITIAL_PIC_CENTER_POS = 0.5;
    static constexpr float fZOOM_IMAGE_SCALE = 0.2f;
    static constexpr int iZOOM_SCALE = 3;

    explicit CSuRe_Image(CSRCompareWindow* window);

    void Init() { Reset(); }
    void Reset();
    void ResetPicTranslation();
    void Exit();
    void Update(quint32 flags);
    bool ShowRadar() const;
    // Hands out a stored flag that is separate from the user's switch in
    // CSuRe_TopControls::IsRadarOn: one can be true while the other is false.
    bool IsRadarUseful() const { return m_bRadarUseful; }

    void ResetZoom();
    bool HideZoomFrame();
    bool ShowZoom() const;
    bool UpdateZoom(const QPoint& p);
    bool UpdateZoomImage();

    bool IsHittingMainFrame(const QPoint& p) const;
    bool IsHittingRadar(const QPoint& p) const;
    bool IsHittingRadarImage(const QPoint& p) const;
    bool IsHittingImage(const QPoint& p) const;
    QPoint ImageDrawTranslation() const;

    // Layout and panning, also for the tests.
    void InitPicTranslation(const QPointF& center);
    void SetPicCenterPos(const QPointF& center);
    void SetDragPicTranslation(const QPoint& p);
    void SetRadarPicTranslation(const QPoint& p);
    // Bounds for the picture's translation, each axis on its own. A freshly made limit has all
    // four values at 0, a range that holds only the translation (0, 0), which means no panning.
    struct STranslationLimit
    {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
    };
    STranslationLimit PicTranslationLimit() const;
    // Takes the rect as an argument and changes nothing in the widget, so the range can be worked
    // out for a position the picture has not been moved to.
    QRectF ViewRange(const QRect& moved, bool bExclusive) const;

    // The rect getters return references to the live members. A caller that wants to compare a
    // rect before and after a layout or a drag must copy it first, or it compares the new value
    // with itself.
    const QRect& FrameRect() const { return m_rcFrame; }
    const QRect& PictureRect() const { return m_rcPicture; }
    const QRect& ViewRect() const { return m_rcView; }
    const QRect& DrawRect() const { return m_rcDraw; }
    const QRect& RadarFrame() const { return m_rcRadarFrame; }
    const QRect& RadarImageRect() const { return m_rcRadarImage; }
    const QRect& RadarViewRect() const { return m_rcRadarView; }
    const QRect& ZoomFrame() const { return m_rcZoomFrame; }
    const QRect& ZoomSize() const { return m_rcZoomSize; }
    const QRect& ZoomDraw() const { return m_rcZoomDraw; }
    const QRectF& ZoomSource() const { return m_rfZoom; }
    const QRectF& VisibleRange() const { return m_rfView; }
    // Translation and centre are returned by value, so unlike the rects above they stay as they
    // were when read.
    QPoint Translation() const { return m_ptTranslation; }
    QPointF Center() const { return m_ptfCenter; }
    unsigned int DragMode() const { return m_uiDragMode; }
    bool IsZoomVisible() const { return m_bZoomVisible; }
    int ZoomSeparator() const { return m_iZoomSeparator; }
    int ZoomSideX() const { return m_iZoomSideX; }
    int ZoomSideY() const { return m_iZoomSideY; }
    // The images are references too and show whatever the last update left in them.
    const QImage& ViewImage() const { return m_ImageView; }
    const QImage& ZoomImage() const { return m_ImageZoom; }
    const QImage& RadarImage() const { return m_ImageRadar; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // Counterpart to the mouse moves: without it the widget would not learn that the mouse has
    // gone, as moves stop at its edge while no button is held.
    void leaveEvent(QEvent* e) override;

private:
    int DisplayType() const;
    int DisplayMode() const;
    // Gives 2 for display type 1 and 1 for every other type. It is worked out on each call and not
    // stored, so no copy can go stale when the type changes.
    int Factor() const { return DisplayType() == 1 ? 2 : 1; }
    // Const methods get the read-only record through this overload; the one below gives the others
    // write access.
    const MP_SRCOMPARE_DATA& Data() const;
    MP_SRCOMPARE_DATA& Data();
    bool UpdateImage();
    bool UpdateRadarImage();
    void DrawSeparator(QPainter& painter, const QRect& rect) const;
    // Static, so it depends on nothing but its arguments. The results go to the buffer and image
    // passed in, and the caller has to hand over two that belong together.
    static void CreateCheckerboard(const QRect& rect, int level, Helper::CARGB32Buffer& buffer, QImage& image);

    // Set by the constructor, as it has no initialiser; the display mode and the picture record
    // belong to other objects than this widget.
    CSRCompareWindow* m_pWindow;
    QRect m_rcLabel;
    QRect m_rcFrame;
    QRect m_rcPicture;
    QRect m_rcPictureMoved;
    QRect m_rcView;
    QRect m_rcDraw;
    QRect m_rcRadarFrame;
    QRect m_rcRadarImage;
    QRect m_rcRadarView;
    QRect m_rcZoomFrame;
    QRect m_rcZoomSize;
    QRect m_rcZoomDraw;
    QRectF m_rfView;
    QRectF m_rfZoom;
    QPoint m_ptDragLast;
    QPoint m_ptTranslation;
    int m_iZoomSideY = 1;
    int m_iZoomSideX = 1;
    // Starts at (-1, -1), which lies outside the widget because its own pixels begin at (0, 0).
    // Before the first mouse event it therefore can't be taken for a position on the picture.
    QPoint m_ptMouse{-1, -1};
    QPointF m_ptfCenter{fINITIAL_PIC_CENTER_POS, fINITIAL_PIC_CENTER_POS};
    unsigned int m_uiDragMode = 0;
    bool m_bRadarUseful = false;
    bool m_bZoomVisible = false;
    int m_iZoomSeparator = 0;
    // Keep the buffers declared before the images: members are destroyed in reverse order, so an
    // image that refers to a buffer's memory is gone before that memory is.
    Helper::CARGB32Buffer m_BufferFrame, m_BufferView, m_BufferRadar, m_BufferZoom, m_BufferZoomFrame;
    QImage m_ImageFrame, m_ImageView, m_ImageRadar, m_ImageZoom, m_ImageZoomFrame;
};

// Brings the controls, the captions, the page buttons and the picture area together around one
// record. The parts get a pointer to this window or sit next to each other in it, and reach one
// another through its getters.
class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;

    // screen: the screen whose size the window takes; empty for the primary one.
    explicit CSRCompareWindow(QWidget* pParent, const QRect& screen = QRect());

    // Static, so the size for a screen can be worked out before a window exists.
    static QSize WindowSizeForScreen(const QRect& screen);

    // Runs the window on the record's pictures, which must stay valid
    // while it is open; 0 accepted, 1 rejected, 2 closed by the program.
    int Show(const MP_SRCOMPARE_DATA& data);
    void Init(const MP_SRCOMPARE_DATA& data);
    void Reset();
    void CreateShortcuts(CShortcutHelper* helper);
    void Update(quint32 flags);

    // The non-const form hands out the window's own record, not a copy: a change made through it
    // is seen by everyone who reads Data() afterwards.
    MP_SRCOMPARE_DATA& Data() { return m_Data; }
    const MP_SRCOMPARE_DATA& Data() const { return m_Data; }
    QString OriginalCaption() const;
    QString ResultCaption() const;
    // The four getters return the bare members, which are null until the parts have been created.
    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoAera; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }
    CSuRe_Image* Image() const { return m_pImage; }

public slots:
    void OnDiscard();
    void OnAccept();
    // Takes the flags of CSuRe_TopControls::SigUpdate as they come.
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The braces zero the record, so it holds no stray pointers or sizes before it is first
    // filled.
    MP_SRCOMPARE_DATA m_Data{};
    QSize m_Size;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoAera = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pImage = nullptr;
};
