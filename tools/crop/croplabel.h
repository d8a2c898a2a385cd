// The picture area of the crop window. The window renders the crop view (the
// picture with everything outside the crop shaded) and hands it over as the
// pixmap; the canvas draws it, lays the selection over the picture's area,
// passes the mouse on to it, previews the caption inside the selection and
// nudges the selection by keyboard. After every interaction it asks the
// window to render again through SigUpdate.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_CropData.h"
#include "Helper_Types.h"

class CCropSelection;
class CCropWindow;
class CShortcutHelper;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCropLabel(CCropWindow* window);
    ~CCropLabel() override;

    void Reset();
    // Lays the canvas out for a picture that covers the fraction rel of the
    // rendered view.
    void SetImageFrameRel(const Helper::SRangedRectRel& rel);
    void Update();
    bool HasSelection() const;
    bool HasDefaultSelection() const;

    SCropData& GetCropData() const;
    CAspectRatio& AspectRatio() const;
    int HandleSize() const;
    int BorderSize() const { return 2 * HandleSize(); }
    bool IsMouseInRange(const QMouseEvent*) const { return true; }

    CCropSelection* Selection() const { return m_pSelection; }
    const Helper::SRangedRect<int>& ImageFrame() const { return m_rImageFrame; }

    void CreateShortcuts(CShortcutHelper* helper);
    void DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data,
                  bool drawBand) const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasPixmap() const;

    CCropWindow* m_pWindow;
    CCropSelection* m_pSelection;
    Helper::SRangedRect<int> m_rImageFrame;
};
