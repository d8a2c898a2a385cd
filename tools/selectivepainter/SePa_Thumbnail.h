// The previews of the painter's controls: a push button whose icon shows an
// engine texture, a 16-bit RGB picture, the grey checkerboard or nothing;
// the texture browser's variant with five small drawn buttons over the icon
// (open, close, load, save, delete); and those drawn buttons themselves.
// Icons render on demand only, into two buffers all thumbnails share.
#pragma once

#include "GUI_OpacityPushButton.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QVarLengthArray>

class CSePa_TextureThumbnail;
class QTimer;

// Call the setters freely: a render happens only when the shown type differs from the wanted one
// or was reset to eICON_NONE.
class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    // Describes what to show. SetTexture uses the index and the selection mark, SetImage the
    // picture metric; a negative index means no texture.
    struct SIconParam
    {
        bool bSelected = false;
        bool bUserTexture = false;
        int iIndex = -1;
        Helper::SImageMetric ImageMetric;
        void Reset() { *this = SIconParam(); }
    };
    // eICON_NONE means that nothing has been shown yet or that the icon must be rendered again.
    enum EIconType
    {
        eICON_NONE = 0,
        eICON_EMPTY = 1,
        eICON_CHECKERBOARD = 2,
        eICON_IMAGE = 3,
        eICON_TEXTURE = 4,
    };

    static Helper::CRGB48Buffer sRGB48BUFFER;
    static Helper::CARGB32Buffer sARGB32BUFFER;

    CSePa_Thumbnail(bool bCheckerboard, QWidget* parent);
    ~CSePa_Thumbnail() override;

    // Takes the size of the whole button, not of the icon, and ignores sizes below 1.
    void SetFixedSize(const Helper::CSize& size);
    void SetImage(const SIconParam& param);
    void SetTexture(const SIconParam& param);
    void Clear();
    QRect GetIconRect() const;

    const SIconParam& IconParam() const { return m_IconParam; }
    EIconType IconTypeShown() const { return m_eIconTypeShown; }
    // Renders made so far (tests count them).
    int RenderCount() const { return m_iRenders; }
    // The picture the icon was made from last.
    const QImage& LastIconImage() const { return m_LastIconImage; }

protected:
    SIconParam m_IconParam;

private:
    // The private overloads without parameters draw from m_IconParam; the public ones store it and
    // come here.
    void SetIcon();
    void SetCheckerboard();
    void SetImage();
    void SetTexture();
    void UseIconImage(const QImage& image);

    bool m_bCheckerboard;
    // Compared with m_eIconType to decide whether a render is due.
    EIconType m_eIconTypeShown = eICON_NONE;
    EIconType m_eIconType = eICON_NONE;
    int m_iRenders = 0;
    QImage m_LastIconImage;
};

// Has no window of its own. It keeps its place in the thumbnail's coordinates and acts only on
// events the thumbnail passes on.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    // Normal turns to hover and hover to pressed; a release or the mouse leaving goes back to
    // normal.
    enum EState
    {
        eSTATE_NORMAL = 0,
        eSTATE_HOVER = 1,
        eSTATE_PRESSED = 2,
    };

    CSePa_ThumbnailButton(CSePa_TextureThumbnail* thumbnail, bool bDelayedShow);

    // Does not repaint; the thumbnail sets it while painting, just before the buttons are drawn.
    void SetEnable(bool enabled) { m_bEnabled = enabled; }
    void SetToolTip(const QString& text) { m_strToolTip = text; }
    void SetIcon(const QIcon& icon) { m_Icon = icon; }
    void SetSize(int n);
    void SetPosition(const QPoint& p);
    // For a delayed button, true only starts the timer, so IsVisible can stay false for a while.
    void SetVisible(bool visible);
    void Repaint();
    bool IsHitting(const QPoint& p) const;
    void ShowToolTip(bool show);
    void HandleMousePosition(const QPoint& p);

    void paintEvent(QPaintEvent* e);
    void mousePressEvent(QMouseEvent* e);
    void mouseMoveEvent(QMouseEvent* e);
    void mouseReleaseEvent(QMouseEvent* e);
    void leaveEvent(QEvent* e);

    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsTimerActive() const;
    EState State() const { return m_eState; }
    const QRect& Rect() const { return m_Rect; }
    const QRect& IconRect() const { return m_IconRect; }
    int IconMargin() const { return m_iIconMargin; }

signals:
    // Sent on release, not on press, despite the name.
    void SigPressed();

private slots:
    void OnShowTimer();

private:
    CSePa_TextureThumbnail* m_pThumbnail;
    bool m_bDelayedShow;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    // Remembers the tooltip state, so repeated calls do not show or hide it again.
    bool m_bToolTipShown = false;
    int m_iIconMargin = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_Rect;
    QRect m_IconRect;
    EState m_eState = eSTATE_NORMAL;
    QTimer* m_pShowTimer;
};

// Owns its five buttons as QObject children; their array index decides their role.
class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    CSePa_TextureThumbnail(bool bCheckerboard, QWidget* parent);

    // Applies to all five buttons; false also cancels delayed shows.
    void SetButtonsVisible(bool visible);
    void UpdateControls();
    void SetControls();
    CSePa_ThumbnailButton* Button(int i) const { return m_Buttons[i]; }

signals:
    // The signals carry no index, so the receiver has to know from the connection which thumbnail
    // sent them.
    void SigLoad();
    void SigSave();
    void SigDelete();

private slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool AreExtraButtonsClosed() const;

    // Filled once in the constructor; the methods rely on all five entries being there.
    QVarLengthArray<CSePa_ThumbnailButton*, 256> m_Buttons;
};
