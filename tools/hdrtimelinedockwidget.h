// The undo timeline: one entry per undo point of this run, oldest at the
// left. Each entry shows the point's thumbnail and text (its time or the
// user's note) and offers load, note and delete. Entry i belongs to the
// point folder temp<i> of the run's undo folder.
//
// The dock never reads the main window: what it needs (the undo folder,
// the level, making and restoring points, the options) comes through
// ITimelineHost, which the main window implements.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QVector>

#include <functional>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class ITimelineHost
{
public:
    virtual ~ITimelineHost() = default;
    // The run's undo folder, with a trailing "/".
    virtual QString UndoFolder() const = 0;
    virtual int UndoLevel() const = 0;
    virtual void SetUndoLevel(int level) = 0;
    // Result changes since the last undo point (2 right after one).
    virtual int ChangeCounter() const = 0;
    virtual bool SaveUndo() = 0;
    virtual bool RestoreTimeline(int index) = 0;
    virtual void SetTimelineVisibleByEntryAmount() = 0;
    // "Sicherheitsabfragen immer anzeigen".
    virtual bool SafetyQuestionsOn() const = 0;
    // A failure the user must see.
    virtual void ReportError(const QString& title, const QString& text) = 0;
};

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHost(ITimelineHost* host) { m_pHost = host; }

    // thumbnail: width x height RGB48 pixels; the dock copies what it needs.
    void AddItem(const unsigned short* thumbnail, int width, int height, int index, const QString& text,
                 bool updateTitle);
    // Removes point index from disk and strip; false (reported) when a
    // folder could not be removed or renamed, the strip then shows the
    // points that are on disk.
    bool DeleteItem(int index);
    void Reset();
    void SetTitle();
    void SetAllUnselected();
    void SetSelectedByIndex(int index);
    int GetEntryAmount() const { return int(m_vecFrames.size()); }
    void SetDefaultSizing(bool adjust);
    double GetUsedHDDMemoryInGB() const;
    int GetAutoDeleteAmount(int maxCount, double minFreeGB) const;
    void AutoDeleteCheck(int maxCount, double minFreeGB, int expected);
    QString GetTooltipString(int index, const QString& text) const;
    void SetAllTooltips();

    // The entries' texts and tooltips, for the main window and tests.
    const QVector<QString>& Texts() const { return m_vecTexts; }
    const QVector<QString>& Tooltips() const { return m_vecTooltips; }
    bool IsSelected(int index) const;
    QPushButton* LoadButton(int index) const { return m_vecLoadButtons.value(index); }
    QPushButton* NoteButton(int index) const { return m_vecNoteButtons.value(index); }
    QPushButton* DeleteButton(int index) const { return m_vecDeleteButtons.value(index); }
    QGroupBox* Frame(int index) const { return m_vecFrames.value(index); }

    // The free space of the volume of path in GB, -1 when unknown; tests
    // stand in for the disk.
    static std::function<double(const QString& path)> s_FreeSpaceQuery;
    // Tests answer the delete question (true "Ja") and the note dialog
    // (false: cancelled).
    static std::function<bool(const QString& title, const QString& text)> s_Question;
    static std::function<bool(QString& text)> s_NoteInput;
    static double FreeSpaceInGB(const QString& path);
    // The frame title: texts longer than 27 characters end in "...".
    static QString ShortText(const QString& text);

    int m_iNewestIndex = -1;
    bool m_bRestoring = false;

signals:
    void SigClosed();

public slots:
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void removeEntry(int index);
    void rebuildFromDisk();
    void scrollToNewest();

    ITimelineHost* m_pHost = nullptr;
    QString m_strBaseTitle;
    QHBoxLayout* m_pStripLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pStripWidget = nullptr;
    QVector<HDRExposureLabel*> m_vecThumbnails;
    QVector<QString> m_vecTexts;
    QVector<QPushButton*> m_vecLoadButtons;
    QVector<QPushButton*> m_vecNoteButtons;
    QVector<QPushButton*> m_vecDeleteButtons;
    QVector<QGroupBox*> m_vecFrames;
    QVector<QString> m_vecTooltips;
};
