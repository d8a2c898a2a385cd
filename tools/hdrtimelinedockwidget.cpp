/*
 * Keeps a row of widgets in step with the numbered undo folders on disk. Seven parallel lists hold
 * the parts of the entries, and a clicked button finds its entry by its position in one of them,
 * so list position, strip position and folder number have to agree. Deleting changes the folders
 * first and the widgets second; when the folders cannot be changed completely, the strip is built
 * again from what is there. Load, note and delete do nothing until a host is set, because the
 * folder path and the undo level come from it.
 */
#include "hdrtimelinedockwidget.h"

#include "GUI_Helper.h"
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "progress/HDRProgressThread.h"
#include "project/undostore.h"

#include "MP_calc.h"
#include "MP_convert.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

// All three hooks start empty. The code that uses them tests for that and then asks the real disk
// or opens the real dialog.
std::function<double(const QString&)> HDRTimelineDockWidget::s_FreeSpaceQuery;
std::function<bool(const QString&, const QString&)> HDRTimelineDockWidget::s_Question;
std::function<bool(QString&)> HDRTimelineDockWidget::s_NoteInput;

namespace {

constexpr unsigned kCleanupCategory = 17;

// The text goes into the markup unescaped, so this is meant for the dock's own translated strings.
// User text takes the way through GetTooltipString, which escapes it.
QString RichTooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strBaseTitle(title)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);
    m_pStripWidget = new QWidget(this);
    m_pStripLayout = new QHBoxLayout(m_pStripWidget);
    m_pStripLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStripLayout->setContentsMargins(10, 20, 10, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pStripWidget);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Permanently shown, so the height left for the entries does not change when the strip
    // outgrows the dock.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);
    // Only saves early reallocations; the strip may grow past 100 entries.
    for (auto* list : {&m_vecTexts, &m_vecTooltips})
        list->reserve(100);
    // With no entries yet this sets the bare base title and needs no host, which cannot be set at
    // this point.
    SetTitle();
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // Listeners run before the base class has handled the close event.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

QString HDRTimelineDockWidget::ShortText(const QString& text)
{
    // 27 characters stay as they are; 28 become 24 plus three dots, which is 27 again.
    return text.size() > 27 ? text.left(24) + QStringLiteral("...") : text;
}

double HDRTimelineDockWidget::FreeSpaceInGB(const QString& path)
{
    if (s_FreeSpaceQuery)
        return s_FreeSpaceQuery(path);
    // Stays negative if the query writes nothing, which SetTitle and AutoDeleteCheck both take as
    // unknown.
    double free = -1.0;
    MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(path).constData(), nullptr, &free);
    return free;
}

// The entry is appended at the end whatever index says; index only picks the folder for the
// tooltip and becomes the newest index. The caller therefore has to pass the next free position,
// or the button lookups will address a different folder than the tooltip shows.
void HDRTimelineDockWidget::AddItem(const unsigned short* thumbnail, int width, int height, int index,
                                    const QString& text, bool updateTitle)
{
    auto* frame = new QGroupBox(ShortText(text), this);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(4);
    m_pStripLayout->addWidget(frame);
    m_vecFrames.append(frame);

    auto* label = new HDRExposureLabel(frame);
    label->setFixedSize(160, 120);
    label->m_bIgnoreClicks = true;
    label->m_bKeepChecked = true;
    label->m_iBorderWidth = 2;
    row->addWidget(label);
    QString tooltip;
    if (thumbnail && width > 0 && height > 0) {
        // At 4 bytes a pixel the rows of this format have no padding, so the converter can fill
        // bits() as one continuous array.
        QImage image(width, height, QImage::Format_ARGB32);
        if (!image.isNull()) {
            MP_UI_ConvertRGB48toARGB8888(width, height, thumbnail, reinterpret_cast<unsigned int*>(image.bits()));
            label->setPixmap(QPixmap::fromImage(image));
            label->setScaledContents(true);
            tooltip = GetTooltipString(index, text);
            label->setToolTip(tooltip);
        }
    }
    // The new label is not in the lists yet, so this refreshes the older entries only. The new
    // entry got its tooltip above, or keeps an empty one if it has no picture.
    SetAllTooltips();
    m_vecThumbnails.append(label);
    m_vecTexts.append(text);
    m_vecTooltips.append(tooltip);

    auto* column = new QVBoxLayout();
    row->addLayout(column);
    // One row per button. Slot and list belong together: the slot searches exactly this list for
    // its sender.
    struct SButton
    {
        const char* icon;
        Qt::Alignment alignment;
        const char* tooltip;
        void (HDRTimelineDockWidget::*slot)();
        QVector<QPushButton*>* list;
    };
    // QT_TR_NOOP only marks the texts for translation; the lookup happens through tr() in the loop
    // below.
    const SButton buttons[] = {
        {"TimelineLoad", Qt::AlignHCenter | Qt::AlignTop, QT_TR_NOOP("tooltip Timeline-Punkt einladen"),
         &HDRTimelineDockWidget::loadButtonClicked, &m_vecLoadButtons},
        {"TimelineEdit", Qt::AlignHCenter | Qt::AlignVCenter, QT_TR_NOOP("tooltip Timeline-Notiz editieren"),
         &HDRTimelineDockWidget::noteButtonClicked, &m_vecNoteButtons},
        {"TimelineDelete", Qt::AlignHCenter | Qt::AlignBottom, QT_TR_NOOP("tooltip Timeline-Punkt löschen"),
         &HDRTimelineDockWidget::deleteButtonClicked, &m_vecDeleteButtons},
    };
    for (const SButton& b : buttons) {
        auto* button = new QPushButton(frame);
        button->setCheckable(false);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon), QIcon()));
        button->setToolTip(RichTooltip(tr(b.tooltip)));
        column->addWidget(button, 0, b.alignment);
        connect(button, &QPushButton::clicked, this, b.slot);
        // One button per entry goes into each list, so the button's position is the entry's index.
        b.list->append(button);
    }

    // Selects the new entry and clears all others, so one entry at most stays checked.
    for (HDRExposureLabel* other : m_vecThumbnails)
        other->SetChecked(other == label);

    // The lists are consistent before anything else may run; the scroll
    // waits until the layout has taken the new entry in.
    m_iNewestIndex = index;
    // rebuildFromDisk passes false and sets the title once at the end, which saves a disk space
    // query for each entry.
    if (updateTitle)
        SetTitle();
    m_pStripWidget->adjustSize();
    scrollToNewest();
}

void HDRTimelineDockWidget::scrollToNewest()
{
    // The maximum is read when the queued call runs, not now, so it already includes the new
    // entry. With the scroll area as context, the call is dropped if the area is destroyed first.
    QMetaObject::invokeMethod(
        m_pScrollArea,
        [area = m_pScrollArea] { area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum()); },
        Qt::QueuedConnection);
}

// Takes one entry out of the strip and the lists without touching the disk. The index is not
// checked here.
void HDRTimelineDockWidget::removeEntry(int index)
{
    // A delete click can lead here while the clicked button is still emitting its signal, so the
    // widgets are destroyed later by the event loop and not at once.
    m_vecThumbnails[index]->deleteLater();
    m_vecLoadButtons[index]->deleteLater();
    m_vecNoteButtons[index]->deleteLater();
    m_vecDeleteButtons[index]->deleteLater();
    m_pStripLayout->removeWidget(m_vecFrames[index]);
    // The frame lives on until the event loop deletes it; hiding it makes it vanish immediately.
    m_vecFrames[index]->hide();
    m_vecFrames[index]->deleteLater();
    // All seven lists have to lose the same position. If one were left out, later clicks would
    // find the wrong entry.
    m_vecThumbnails.removeAt(index);
    m_vecTexts.removeAt(index);
    m_vecLoadButtons.removeAt(index);
    m_vecNoteButtons.removeAt(index);
    m_vecDeleteButtons.removeAt(index);
    m_vecFrames.removeAt(index);
    m_vecTooltips.removeAt(index);
}

// The folders go first and the widgets follow only on success, so an entry does not disappear
// while its point is still on disk.
bool HDRTimelineDockWidget::DeleteItem(int index)
{
    if (!m_pHost || index < 0 || index >= GetEntryAmount())
        return false;
    CUndoStore folders(CUndoStore::SAttach{}, m_pHost->UndoFolder());
    QStringList failures;
    const bool ok = folders.RemovePoint(index, m_iNewestIndex, failures);
    if (!ok) {
        // The strip shows what is on disk, whatever failed.
        rebuildFromDisk();
        m_pHost->ReportError(tr("Löschen eines Undo-Punktes"),
                             tr("Undo-Punkt konnte nicht vollständig gelöscht werden:") + QStringLiteral("\n")
                                 + failures.join(QLatin1Char('\n')));
        return false;
    }
    removeEntry(index);
    // The entries behind the removed one move down by one. With points 0 to 4, deleting 1 turns 2,
    // 3, 4 into 1, 2, 3, and the newest index goes from 4 to 3.
    m_pHost->SetUndoLevel(m_pHost->UndoLevel() - 1);
    --m_iNewestIndex;
    SetTitle();
    m_pHost->SetTimelineVisibleByEntryAmount();
    // The picture path in a tooltip contains the folder number, so the entries that moved down
    // need new ones.
    SetAllTooltips();
    return true;
}

// Uses the host without a check; DeleteItem, its caller, has made sure there is one.
void HDRTimelineDockWidget::rebuildFromDisk()
{
    while (!m_vecFrames.isEmpty())
        removeEntry(int(m_vecFrames.size()) - 1);
    m_iNewestIndex = -1;
    const QString folder = m_pHost->UndoFolder();
    int count = 0;
    // Counting stops at the first gap: with temp0, temp1 and temp3 the count is 2 and temp3 gets
    // no entry.
    while (QFileInfo(folder + QStringLiteral("temp%1").arg(count)).isDir())
        ++count;
    for (int i = 0; i < count; ++i) {
        const QString point = folder + QStringLiteral("temp%1/").arg(i);
        const QByteArray thumbnail = CUndoStore::ReadThumbnail(point + QStringLiteral("undo.dat"));
        const QString text =
            CUndoStore::ReadIniValue(point + QStringLiteral("datetime.ini"), QStringLiteral("datetime")).toString();
        AddItem(reinterpret_cast<const unsigned short*>(thumbnail.constData()), CUndoStore::kThumbnailWidth,
                CUndoStore::kThumbnailHeight, i, text, false);
    }
    // The level points at the last folder found, or is -1 if there is none. AddItem has already
    // set the newest index in the same way.
    m_pHost->SetUndoLevel(count - 1);
    SetTitle();
    m_pHost->SetTimelineVisibleByEntryAmount();
}

void HDRTimelineDockWidget::Reset()
{
    // While loadButtonClicked restores a point the entries stay, since the strip being clicked
    // must survive the load. The flag is cleared below, so it covers a single call.
    if (!m_bRestoring) {
        while (!m_vecFrames.isEmpty())
            removeEntry(int(m_vecFrames.size()) - 1);
    }
    m_iNewestIndex = -1;
    m_bRestoring = false;
    SetTitle();
}

void HDRTimelineDockWidget::SetTitle()
{
    QString title = m_strBaseTitle;
    const int n = GetEntryAmount();
    if (n >= 1) {
        title += QStringLiteral(" - %1 ").arg(n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        // Negative when unknown; the title then leaves this part out, as it does for the free
        // space.
        const double used = GetUsedHDDMemoryInGB();
        if (used > 0.0)
            title += QStringLiteral(" - ") + GUI::GigabyteText(double(float(used)), 2) + QLatin1Char(' ');
        const double free = m_pHost ? FreeSpaceInGB(m_pHost->UndoFolder()) : -1.0;
        if (free >= 0.0)
            title += QLatin1Char('(') + GUI::GigabyteText(double(float(free)), 2) + QLatin1Char(' ') + tr("verfügbar") +
                     QLatin1Char(')');
    }
    setWindowTitle(title);
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (HDRExposureLabel* label : m_vecThumbnails)
        label->SetChecked(false);
}

// Does not clear the other entries; call SetAllUnselected first for a single selection.
void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (index >= 0 && index < m_vecThumbnails.size())
        m_vecThumbnails[index]->SetChecked(true);
}

bool HDRTimelineDockWidget::IsSelected(int index) const
{
    return index >= 0 && index < m_vecThumbnails.size() && m_vecThumbnails[index]->IsChecked();
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    // Minus one byte in GB, about -9.3e-10. Callers only look at the sign.
    if (m_iNewestIndex < 0 || !m_pHost)
        return -1.0 / 1024.0 / 1024.0 / 1024.0;
    return CUndoStore(CUndoStore::SAttach{}, m_pHost->UndoFolder()).UsedBytes(m_iNewestIndex) / 1024.0 / 1024.0 / 1024.0;
}

int HDRTimelineDockWidget::GetAutoDeleteAmount(int maxCount, double minFreeGB) const
{
    if (!m_pHost)
        return -1;
    return CUndoStore::AutoDeleteAmount(m_iNewestIndex, GetUsedHDDMemoryInGB(), FreeSpaceInGB(m_pHost->UndoFolder()),
                                        maxCount, minFreeGB);
}

// Deletes from the oldest point on until there is enough free space and few enough points. The
// parameter expected does not limit the loop; it only scales the progress, and below 1 nothing
// happens.
void HDRTimelineDockWidget::AutoDeleteCheck(int maxCount, double minFreeGB, int expected)
{
    if (expected < 1 || !m_pHost)
        return;
    int k = 0;
    for (;;) {
        // Measured again in each pass, because every deletion changes both values.
        const double used = GetUsedHDDMemoryInGB();
        const double free = FreeSpaceInGB(m_pHost->UndoFolder());
        const int n = m_iNewestIndex;
        // n is an index, so n < maxCount leaves up to maxCount points. With maxCount 10, newest
        // index 12 and enough space, three points go and 0 to 9 remain. At n = 0 the loop ends, so
        // the newest point is never deleted, however full the disk is.
        if (used <= 0.0 || free <= 0.0 || (free >= minFreeGB && n < maxCount) || n <= 0)
            break;
        if (!DeleteItem(0))
            break; // reported; deleting on would remove the wrong points
        ++k;
        HDRProgressThread::AddMessage(kCleanupCategory, float(k) / float(expected));
    }
    // Sent after an early stop too, so the progress does not hang below its end.
    HDRProgressThread::AddMessage(kCleanupCategory, 1.0f);
}

QString HDRTimelineDockWidget::GetTooltipString(int index, const QString& text) const
{
    const QString folder = (m_pHost ? m_pHost->UndoFolder() : QString()) + QStringLiteral("temp%1/").arg(index);
    QString picture = folder + QStringLiteral("undo.png");
    // The PNG is preferred; the JPG path is used without checking that the file exists.
    if (!QFileInfo::exists(picture))
        picture = folder + QStringLiteral("undo.jpg");
    // The note is the user's text, shown as typed; the path goes in as a URL
    // so that no character of it can end the attribute.
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/></H3><img src=\"")
         + QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded) + QStringLiteral("\">");
}

void HDRTimelineDockWidget::SetAllTooltips()
{
    for (int i = 0; i < m_vecThumbnails.size() && i < m_vecTexts.size(); ++i) {
        const QString tooltip = GetTooltipString(i, m_vecTexts[i]);
        m_vecThumbnails[i]->setToolTip(tooltip);
        if (i < m_vecTooltips.size())
            m_vecTooltips[i] = tooltip;
    }
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    if (!m_pHost)
        return;
    // A sender that is not one of these buttons gives -1.
    const int n = int(m_vecLoadButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    // Any change since the last point would be lost by loading another one:
    // it is kept as a new point first.
    if (m_pHost->ChangeCounter() > 2)
        m_pHost->SaveUndo();
    if (n < 0)
        return;
    // Tells Reset to keep the entries if the restore calls it.
    m_bRestoring = true;
    m_pHost->RestoreTimeline(n);
    m_bRestoring = false;
    SetAllUnselected();
    SetSelectedByIndex(n);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int n = int(m_vecNoteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (n < 0 || n >= m_vecFrames.size() || !m_pHost)
        return;
    // The dialog works on a copy, so cancelling leaves the entry's text untouched.
    QString text = m_vecTexts[n];
    bool accepted = false;
    if (s_NoteInput) {
        accepted = s_NoteInput(text);
    } else {
        HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), text, tr("OK"),
                              tr("Abbrechen"));
        dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
        accepted = dialog.exec() == QDialog::Accepted;
        text = dialog.textValue();
    }
    if (!accepted)
        return;
    const QString file = m_pHost->UndoFolder() + QStringLiteral("temp%1/datetime.ini").arg(n);
    // The file is written before the strip changes; after a failed write the entry still shows the
    // note that was there before.
    if (!CUndoStore::WriteIniValueAtomically(file, QStringLiteral("datetime"), text)) {
        m_pHost->ReportError(tr("Notiz eintragen"), tr("Notiz konnte nicht gespeichert werden:") + QLatin1Char(' ')
                                                        + file);
        return;
    }
    // Only the frame title is shortened. The list and the tooltip keep the full note.
    m_vecFrames[n]->setTitle(ShortText(text));
    m_vecTexts[n] = text;
    SetAllTooltips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int n = int(m_vecDeleteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (n < 0 || !m_pHost)
        return;
    if (m_pHost->SafetyQuestionsOn()) {
        const QString title = tr("Löschen eines Undo-Punktes");
        const QString text = tr("Soll dieser Undo-Punkt wirklich gelöscht werden?");
        const bool yes =
            s_Question ? s_Question(title, text) : HDRMessageBox::Ask(this, title, text, tr("Ja"), tr("Nein"), false);
        if (!yes)
            return;
    }
    // The result can be ignored, as DeleteItem reports a failure itself.
    DeleteItem(n);
}
