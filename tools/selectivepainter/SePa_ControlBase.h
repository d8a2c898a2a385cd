// What binds the selective painter's control pages to the window: the base
// that enables a page by one common rule, a bordered scroll area that keeps
// its scroll position while its contents are disabled, the bottom page with
// the close button, and the stack that shows the page of the selected mask's
// type below the mask controls.
#pragma once

#include "GUI_GlobalSectionFrame.h"
#include "GUI_ScrollArea.h"

#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <type_traits>

class CSelectivePainter;
class QGroupBox;
class QPushButton;

// The window's common rule: a page is usable while the brush engine does not
// read mask values from the canvas and the canvas is shown without a pending
// perspective pick.
bool SePa_IsPageEnabled(const CSelectivePainter* painter);
// The window as the pages' Qt parent.
QWidget* SePa_Window(CSelectivePainter* painter);

// Rich-text tooltip of the painter's controls.
QString SePa_ToolTip(const QString& translated);

class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget* parent);

    // Hides QWidget::setEnabled: disabling remembers the vertical scroll
    // position, enabling puts it back while the range is unchanged.
    void setEnabled(bool enabled);
    void StoreVisibleRegion();
    void RestoreVisibleRegion();
    void ClearVisibleRegion() { m_iVisibleRegion = -1; }
    bool IsVisibleRegionAvailable() const { return m_iVisibleRegion >= 0; }
    int StoredVisibleRegion() const { return m_iVisibleRegion; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iVisibleRegion = -1;
};

template<typename T>
class CSePa_ControlBase : public T
{
public:
    explicit CSePa_ControlBase(CSelectivePainter* painter)
        : T(SePa_Window(painter)), m_pSelectivePainter(painter)
    {
    }

    void Update()
    {
        const bool enabled = SePa_IsPageEnabled(m_pSelectivePainter);
        if constexpr (std::is_same_v<T, CSePa_ScrollArea>)
            CSePa_ScrollArea::setEnabled(enabled);
        else
            QWidget::setEnabled(enabled);
    }

protected:
    CSelectivePainter* m_pSelectivePainter;
};

class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(CSelectivePainter* painter);

    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    QPushButton* m_pCloseButton = nullptr;
};

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    // A page of the stack: it paints the slice of its group box's gradient
    // that it covers, so the page reads as part of the box.
    class CNestedTypeControl : public QWidget
    {
    public:
        explicit CNestedTypeControl(QGroupBox* groupBox);
        void SetBackground();

    protected:
        void resizeEvent(QResizeEvent* e) override;
        void showEvent(QShowEvent* e) override;

    private:
        QGroupBox* m_pGroupBox;
    };

    explicit CSePa_TypeControlStack(QWidget* parent);

    void SetCurrentIndex(int index) { m_iCurrentIndex = index; }
    void ShowCurrentIndex(bool show);
    int m_iCurrentIndex = -1;

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
