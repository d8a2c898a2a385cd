// The history browser: the entries of the history store as a carousel of
// thumbnails in two lists (pictures and projects), filtered by age and by a
// search text over the picture paths. Buttons, keys, a drag or a click on
// the position bar move through the shown list; a double click on a
// thumbnail chooses its entry, which the main window then opens.
//
// The browser reads the store only through the callbacks the main window
// hands it and the store's entry readers.
#pragma once

#include "hdrdialogs.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// The view area: reports presses, drags and double clicks in its pixels and
// swallows the wheel.
class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

    QPoint m_ptMouse;
    QPoint m_ptPrevious;
    bool m_bDragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// Paints its picture stretched over the whole label.
class historyviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* parent) : QLabel(parent) {}
    float m_fFrameTimeMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRHistoryView(QWidget* parent);

    // lists: fills the project and picture lists (valid entries, oldest
    // first); clearAll: deletes the whole history.
    void SetSource(std::function<void(QStringList*, QStringList*)> lists, std::function<void()> clearAll);
    void CloseControlled() { reject(); }
    // The carousel's size on a screen of sw x sh pixels.
    static void ViewSize(int sw, int sh, int* width, int* height);
    void ResetPosition(bool project);
    void CreateShortcuts(CShortcutHelper* shortcuts);

    int AddImageToCache(const QString& path);
    int GetImageCacheIndex(const QString& path) const;
    void ClearImageCache();
    // Fills the lists from the store and filters them (every opening).
    void resetData();

    // Tests answer the clear question.
    static std::function<bool(const QString& title, const QString& text)> s_Question;

    // The chosen entry; empty when the dialog closed without a choice.
    QString m_strSelectedEntry;

    // State of the lists and the carousel, read by tests.
    historyviewQScrollArea* m_pViewArea = nullptr;
    historyviewQLabel* m_pViewLabel = nullptr;
    GUI::CLineEdit* m_pSearchEdit = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBackCombo = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QStringList m_lstImageEntries;
    QStringList m_lstProjectEntries;
    QStringList m_lstAllImageEntries;
    QStringList m_lstAllProjectEntries;
    std::array<QImage, 500> m_aCacheImages;
    std::array<QString, 500> m_aCacheKeys;
    int m_iCacheCursor = 0;
    QString m_strHoveredEntry;
    // The texts over and under the hovered entry, in drawing order, each at
    // its height as a fraction of the view's: its title first, then its
    // number among count, its size, its camera and when it was added.
    struct SEntryLine
    {
        float f;
        QString text;
    };
    QVector<SEntryLine> EntryLines(const QString& entry, int index, int count) const;
    QString m_strLastTitle;
    float m_fTitleFade = 0.0f;
    float m_fAutoPhase = 0.01f;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fImagePos = -1.0f;
    float m_fProjectPos = -1.0f;
    float m_fImageMax = -1.0f;
    float m_fProjectMax = -1.0f;
    float m_fImageTarget = 0.0f;
    float m_fProjectTarget = 0.0f;
    struct SRect
    {
        int x0, y0, x1, y1;
    } m_rectBar{2147483647, 2147483647, 0, 0};
    float m_fFrameInterval = 1.0f;

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool imagesShown() const;
    float& shownTarget();
    void clampTargets();

    std::function<void(QStringList*, QStringList*)> m_Lists;
    std::function<void()> m_ClearAll;
    QShortcut* m_apShortcuts[6] = {};
};
