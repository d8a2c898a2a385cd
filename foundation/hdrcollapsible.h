// A panel section with a clickable header (arrow and bold title) that opens
// and closes it. Closing hides the widgets of the hide list and takes the
// margins away from the remembered layouts, so that a closed section shrinks
// to its header. The arrow shows the open state and whether something inside
// differs from its defaults. With collapsing switched off the section stays
// open and shows no arrow.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QMargins>

class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT

public:
    explicit HDRCollapsibleHeader(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    // Any button, on the press.
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRCollapsible(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    bool IsOpened() const;
    void Collapse(bool open);
    void EnableCollapse(bool enable);
    void SetModified(bool modified);
    void SetIcon();
    void SetHeader(const QString& title);
    void TransferTooltipToTitle();
    void AddWidget(QWidget* widget, bool toLayout, bool toHideList);
    void AddWidgetToHideList(QWidget* widget);
    void AddVSpacer(int height, bool toLayout, bool toHideList);
    void InsertLayout(QLayout* layout, bool remember);
    void updateContentsMargins();

    QLabel* ArrowLabel() const { return m_pArrowLabel; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    HDRCollapsibleHeader* Header() const { return m_pHeader; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    // The theme icon name the arrow currently shows.
    QString ArrowIconName() const { return m_ArrowIconName; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void SetTitleStyle(const QString& hoverCode);

    QVBoxLayout* m_pContentLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    bool m_bOpen = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bRememberedOpen = true;
    QList<QWidget*> m_HideList;
    QList<QLayout*> m_Layouts;
    QList<QMargins> m_Margins;
    QString m_ArrowIconName;
};
