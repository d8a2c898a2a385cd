/*
 * Shows the stored history as a carousel of thumbnails, with one list for images and one for
 * projects. Opening the dialog loads both lists, filters them by age and search text, times a few
 * frames and starts a timer that calls calcView. Input handlers and shortcuts only move the target
 * of the shown list; each frame then glides the position towards it, paints the picture and
 * records which entry lies under the pointer. A double click takes that recorded entry as the
 * selection and closes the dialog. Position and target are kept separately for each list, so
 * switching lists does not lose the place.
 */
#include "hdrhistoryview.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "GUI_Helper.h"
#include "GUI_LineEdit.h"
#include "hdrcursor.h"
#include "project/historystore.h"
#include "shortcuthelper.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QDate>
#include <QLocale>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

// When set, it replaces the message box in clearClicked; returning true confirms the deletion.
std::function<bool(const QString&, const QString&)> HDRHistoryView::s_Question;

namespace {

// Indexed by the row of the days combo, so both tables must keep the same order. The last limit
// lets every realistic date through: even a stored day number of 0 passes, as today's Julian day
// is only about 2.46 million.
constexpr int kDaysBack[] = {0, 7, 30, 90, 365, 134217727};

// Unlike std::clamp this accepts a negative hi, which is -1 for an empty list. A negative x then
// gives 0 and any other x gives -1, so callers must not use the result as an index without
// checking the count.
float Clamp(float x, float hi)
{
    return x < 0.0f ? 0.0f : std::min(x, hi);
}

QString RichTooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// --- View area and label ----------------------------------------------------------

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_ptPrevious = event->position().toPoint();
    m_bDragging = true;
    // Reported on the press itself, so a plain click on the position bar jumps without any
    // movement.
    emit mousePressed(m_ptPrevious.x(), m_ptPrevious.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Stored even when no button is down, because calcView reads it on each frame to find the
    // hovered picture.
    m_ptMouse = event->position().toPoint();
    if (m_bDragging) {
        // Previous minus current: dragging to the left gives a positive dx and moves on to later
        // entries.
        emit cursorDrag(m_ptPrevious.x() - m_ptMouse.x(), m_ptPrevious.y() - m_ptMouse.y());
        // Sent after cursorDrag on purpose of order: inside the bar the absolute position set by
        // mousePressed overrides the relative step just made, so the marker follows the pointer.
        emit mousePressed(m_ptMouse.x(), m_ptMouse.y());
    }
    m_ptPrevious = m_ptMouse;
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The base class is not called, so the wheel cannot scroll the label inside the area.
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
}

void historyviewQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode copies the pixels over the old content instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap picture = pixmap();
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture, picture.rect());
}

// --- Dialog -------------------------------------------------------------------------

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    ViewSize(geometry.width(), geometry.height(), &m_iViewWidth, &m_iViewHeight);
    setWindowTitle(tr("History Viewer"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto* top = new QHBoxLayout();
    column->addLayout(top);
    m_pSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pSearchEdit->setMaxLength(100);
    m_pSearchEdit->setFixedSize(242, 24);
    m_pSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchEdit->setToolTip(RichTooltip(tr("Tooltip Historyview Suchfilter")));
    top->addWidget(m_pSearchEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    // The image and project buttons are not in a button group; their click handlers keep exactly
    // one of them checked.
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pImageButton->setFixedSize(146, 34);
    m_pImageButton->setCheckable(true);
    m_pImageButton->setChecked(true);
    m_pImageButton->setToolTip(RichTooltip(tr("tooltip Histoyview ImageButton")));
    top->addWidget(m_pImageButton, 0, Qt::AlignRight);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    m_pProjectButton->setFixedSize(146, 34);
    m_pProjectButton->setCheckable(true);
    m_pProjectButton->setToolTip(RichTooltip(tr("tooltip Histoyview ProjectButton")));
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    m_pDaysBackCombo = new GUI::CComboBox(this);
    m_pDaysBackCombo->setFixedSize(130, 34);
    m_pDaysBackCombo->setMaxVisibleItems(20);
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop below looks them
    // up.
    static const char* const days[][2] = {
        {QT_TR_NOOP("heute"), "HistoryDays_1"},    {QT_TR_NOOP("1 Woche"), "HistoryDays_7"},
        {QT_TR_NOOP("1 Monat"), "HistoryDays_30"}, {QT_TR_NOOP("3 Monate"), "HistoryDays_90"},
        {QT_TR_NOOP("1 Jahr"), "HistoryDays_365"}, {QT_TR_NOOP("alle"), "HistoryDays_all"},
    };
    for (const auto& d : days)
        m_pDaysBackCombo->addItem(QIcon::fromTheme(QString::fromLatin1(d[1]), QIcon()),
                                  QStringLiteral("  ") + tr(d[0]));
    m_pDaysBackCombo->setCurrentIndex(5);
    m_pDaysBackCombo->setToolTip(RichTooltip(tr("Tooltip History Daysback")));
    top->addWidget(m_pDaysBackCombo, 0, Qt::AlignRight);
    // Connected after the combo is filled, because addItem and setCurrentIndex would otherwise
    // already run the filter during construction.
    connect(m_pDaysBackCombo, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);

    m_pViewArea = new historyviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(HDRCursor::OpenHand);
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Without tracking, moves would arrive only while a button is held, and hovering would not be
    // noticed.
    m_pViewArea->setMouseTracking(true);
    m_pViewArea->setFrameShape(QFrame::NoFrame);
    m_pViewLabel = new historyviewQLabel(m_pViewArea);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(true);
    // The label lets the pointer through, so the area sees every move.
    m_pViewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pViewArea->setWidget(m_pViewLabel);
    column->addWidget(m_pViewArea);
    connect(m_pViewArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pViewArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pViewArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pViewArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    auto* bottom = new QHBoxLayout();
    column->addLayout(bottom);
    m_pClearButton = new QPushButton(tr("History löschen"), this);
    GUI::SizeButton(m_pClearButton, 136, 34);
    m_pClearButton->setToolTip(RichTooltip(tr("tooltip History löschen")));
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    // It has no slot: calcView reads its checked state on each frame.
    m_pAutoButton = new QPushButton(tr("Automatisch"), this);
    GUI::SizeButton(m_pAutoButton, 136, 34);
    m_pAutoButton->setCheckable(true);
    m_pAutoButton->setToolTip(RichTooltip(tr("tooltip History automatisch")));
    bottom->addWidget(m_pAutoButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    m_pExitButton = new QPushButton(tr("History Exit"), this);
    GUI::SizeButton(m_pExitButton, 136, 34);
    m_pExitButton->setToolTip(RichTooltip(tr("tooltip Historyview verlassen")));
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    ClearImageCache();
}

// Starts at 90 % of the screen width with a 2:1 shape and shrinks in steps of 5 % until the height
// fits. A 1920 x 1080 screen gives about 1728 x 864 at once; on 3440 x 1440 the heights 1548 and
// 1462 are too tall, so it ends at about 2752 x 1376. After 17 steps the factor is still about
// 0.05, so it stays positive.
void HDRHistoryView::ViewSize(int sw, int sh, int* width, int* height)
{
    float f = 0.9f;
    *width = int(f * float(sw));
    *height = int(f * float(sw) * 0.5f);
    for (int i = 0; i < 17 && *height >= sh; ++i) {
        f -= 0.05f;
        *width = int(f * float(sw));
        *height = int(f * float(sw) * 0.5f);
    }
}

// The lists callback fills the project list first and the image list second. It is called on each
// opening, so whatever it captures must live as long as the dialog can be shown.
void HDRHistoryView::SetSource(std::function<void(QStringList*, QStringList*)> lists, std::function<void()> clearAll)
{
    m_Lists = std::move(lists);
    m_ClearAll = std::move(clearAll);
}

// A negative position is the marker that makes the next filterEntryLists start this list at its
// last entry.
void HDRHistoryView::ResetPosition(bool project)
{
    (project ? m_fProjectPos : m_fImagePos) = -1.0f;
}

void HDRHistoryView::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (!shortcuts)
        return;
    shortcuts->SetCategory(QStringLiteral("HistoryViewer"));
    using Slot = void (HDRHistoryView::*)();
    const std::pair<const char*, Slot> keys[] = {
        {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext},
    };
    for (int i = 0; i < 6; ++i) {
        m_apShortcuts[i] =
            shortcuts->CreateShortcut(this, QString::fromLatin1(keys[i].first), CShortcutHelper::eNONE);
        // The helper may hand back null for a key, which leaves that action without a shortcut.
        if (m_apShortcuts[i])
            connect(m_apShortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

void HDRHistoryView::resetData()
{
    m_strLastTitle.clear();
    m_fTitleFade = 0.0f;
    // The top lies below the bottom here, so no press counts as a hit on the bar until calcView
    // has set the real area.
    m_rectBar = {2147483647, 2147483647, 0, 0};
    m_strHoveredEntry.clear();
    m_strSelectedEntry.clear();
    m_lstAllImageEntries.clear();
    m_lstAllProjectEntries.clear();
    if (m_Lists)
        m_Lists(&m_lstAllProjectEntries, &m_lstAllImageEntries);
    daysBackIndexChanged();
    m_pAutoButton->setChecked(false);
    // Near the start of its cycle the sweep is close to the last entry, which is where a fresh
    // list opens too.
    m_fAutoPhase = 0.01f;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("History Viewer initialized... \nImage Entries found: %d\nProject Entries found: %d\n",
                    int(m_lstImageEntries.size()), int(m_lstProjectEntries.size()));
}

void HDRHistoryView::filterEntryLists()
{
    m_lstImageEntries.clear();
    m_lstProjectEntries.clear();
    const qint64 today = QDate::currentDate().toJulianDay();
    const int index = m_pDaysBackCombo->currentIndex();
    // Row 5 and an index of -1 both fall back to the last limit, which shows everything.
    const int daysBack = kDaysBack[index >= 0 && index <= 4 ? index : 5];
    const QString search = m_pSearchEdit->text();
    const auto filter = [&](const QStringList& all, QStringList& shown) {
        for (const QString& entry : all) {
            // The limit is inclusive: with 0 an entry added today has age 0 and stays, while
            // yesterday's has age 1 and goes.
            if (today - CHistoryStore::GetEntryJulianDay(entry) > daysBack)
                continue;
            for (const QString& path : CHistoryStore::GetEntryFilePaths(entry)) {
                // One matching path is enough, and the break keeps an entry with several matches
                // from being listed twice. An empty search field matches any path, but an entry
                // without paths is dropped even then.
                if (path.indexOf(search, 0, Qt::CaseInsensitive) >= 0) {
                    shown << entry;
                    break;
                }
            }
        }
    };
    filter(m_lstAllImageEntries, m_lstImageEntries);
    filter(m_lstAllProjectEntries, m_lstProjectEntries);
    // These are the highest valid indices, not counts, and become -1 for an empty list.
    m_fImageMax = float(m_lstImageEntries.size()) - 1.0f;
    m_fProjectMax = float(m_lstProjectEntries.size()) - 1.0f;
    if (m_fImagePos < 0.0f) {
        // Starting a quarter entry short of the target makes the carousel glide in: with 10
        // entries the position is 8.75 and the target 9.
        m_fImagePos = m_fImageMax - 0.25f;
        m_fImageTarget = Clamp(m_fImageMax, m_fImageMax);
    }
    if (m_fProjectPos < 0.0f) {
        m_fProjectPos = m_fProjectMax - 0.25f;
        m_fProjectTarget = Clamp(m_fProjectMax, m_fProjectMax);
    }
    // A narrower filter can leave both values past the new end, so position 40 with 5 entries left
    // is pulled back to 4.
    m_fImagePos = Clamp(m_fImagePos, m_fImageMax);
    m_fImageTarget = Clamp(m_fImageTarget, m_fImageMax);
    m_fProjectPos = Clamp(m_fProjectPos, m_fProjectMax);
    m_fProjectTarget = Clamp(m_fProjectTarget, m_fProjectMax);
    m_pImageButton->setText(tr("Bilder") + QStringLiteral(" (%1)").arg(m_lstImageEntries.size()));
    m_pProjectButton->setText(tr("Projekte") + QStringLiteral(" (%1)").arg(m_lstProjectEntries.size()));
}

bool HDRHistoryView::imagesShown() const
{
    return m_pImageButton->isChecked();
}

// Returns a reference so that the navigation methods can write through it. They move only the
// target; the position follows in calcView.
float& HDRHistoryView::shownTarget()
{
    return imagesShown() ? m_fImageTarget : m_fProjectTarget;
}

void HDRHistoryView::clampTargets()
{
    m_fImageTarget = Clamp(m_fImageTarget, m_fImageMax);
    m_fProjectTarget = Clamp(m_fProjectTarget, m_fProjectMax);
}

void HDRHistoryView::toNext()
{
    // Adding first and then cutting off the fraction lands on a whole entry: 3.0 and 3.4 both go
    // to 4.
    shownTarget() = float(int(shownTarget() + 1.0f));
    clampTargets();
}

void HDRHistoryView::toPrev()
{
    // Subtracting 0.51 makes the cut work backwards: 3.0 becomes 2.49 and then 2, while 3.6,
    // already close to 4, goes to 3. At the start -0.51 is cut to 0.
    shownTarget() = float(int(shownTarget() - 0.51f));
    clampTargets();
}

void HDRHistoryView::nextPage()
{
    shownTarget() = float(int(shownTarget() + 3.0f));
    clampTargets();
}

void HDRHistoryView::previousPage()
{
    // The counterpart of the three entries in nextPage: 10 becomes 7.49 and then 7.
    shownTarget() = float(int(shownTarget() - 2.51f));
    clampTargets();
}

void HDRHistoryView::toStart()
{
    shownTarget() = 0.0f;
}

void HDRHistoryView::toEnd()
{
    shownTarget() = imagesShown() ? m_fImageMax : m_fProjectMax;
}

void HDRHistoryView::imageButtonClicked()
{
    // Clicking the button that is already checked would uncheck it, so its state is forced back
    // on. setChecked does not emit clicked, so this cannot call itself.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    clampTargets();
}

void HDRHistoryView::daysBackIndexChanged()
{
    filterEntryLists();
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    if (y < m_rectBar.y0 || y > m_rectBar.y1)
        return;
    // The sweep has to stop, since calcView would otherwise overwrite the target on the next
    // frame.
    m_pAutoButton->setChecked(false);
    const float span = float(m_rectBar.x1 - m_rectBar.x0);
    const float r = span > 0.0f ? std::clamp(float(x - m_rectBar.x0) / span, 0.0f, 1.0f) : 0.0f;
    const float count = float(imagesShown() ? m_lstImageEntries.size() : m_lstProjectEntries.size());
    // Maps the bar linearly onto the indices: with 9 entries, a press a quarter of the way along
    // gives 8 * 0.25, so entry index 2.
    shownTarget() = (count - 1.0f) * r;
}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    m_pAutoButton->setChecked(false);
    // A drag of 350 pixels moves the target by 1.5 entries.
    shownTarget() += float(dx) / 350.0f * 1.5f;
    clampTargets();
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::doubleClick()
{
    // The hovered entry comes from the last finished frame. With nothing under the pointer the
    // selection stays empty and the dialog remains open.
    m_strSelectedEntry = m_strHoveredEntry;
    if (m_strSelectedEntry.isEmpty())
        return;
    m_pAutoButton->setChecked(false);
    close();
}

void HDRHistoryView::clearClicked()
{
    if (GUI::IsSecurityQueryChecked()) {
        const QString title = tr("History löschen?");
        const QString text = tr("Wollen Sie alle History Einträge endgültig löschen?");
        const bool yes =
            s_Question ? s_Question(title, text) : HDRMessageBox::Ask(this, title, text, tr("Ja"), tr("Nein"), true);
        if (!yes)
            return;
    }
    if (m_ClearAll)
        m_ClearAll();
    // Cached thumbnails are found by path alone, so old pictures would appear again if a later
    // entry reused a path.
    ClearImageCache();
    close();
}

void HDRHistoryView::exitClicked()
{
    close();
}

void HDRHistoryView::done(int result)
{
    // Ends the calls to calcView; the next opening creates a new timer.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    // Each opening reads the store afresh with the sweep off; restoring the
    // minimised browser keeps the sweep the user switched on.
    if (!event->spontaneous()) {
        resetData();
        float sum = 0.0f;
        // The first frame is left out of the average because it also has to load thumbnails. All
        // six are real frames, so the glide has already begun when the timer starts.
        for (int i = 0; i < 6; ++i) {
            calcView();
            if (i > 0)
                sum += m_pViewLabel->m_fFrameTimeMs;
        }
        // Half as much again is added as headroom before choosing a step: an average of 14 ms
        // becomes 21 ms and selects 33.33 ms.
        const float measured = sum / 5.0f * 1.5f;
        m_fFrameInterval = measured < 16.0f ? 16.66f
                         : measured < 32.0f ? 33.33f
                         : measured < 49.0f ? 50.0f
                         : measured < 65.0f ? 66.66f
                                            : 100.0f;
        if (MP_UI_GetShowExecuteKernelOutput())
            std::printf("Synctime %f to %f\n", double(measured), double(m_fFrameInterval));
        delete m_pTimer;
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
        m_pTimer->start(int(m_fFrameInterval));
        m_pExitButton->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

// --- Thumbnail cache -------------------------------------------------------------------

int HDRHistoryView::GetImageCacheIndex(const QString& path) const
{
    for (int i = int(m_aCacheKeys.size()) - 1; i >= 0; --i)
        if (m_aCacheKeys[size_t(i)] == path)
            return i;
    return -1;
}

// Returns the slot that holds the path: the existing one, else the first free one, else the next
// in ring order, regardless of how recently that slot was used. One frame asks for up to 11
// thumbnails, so fewer slots than that would mean reloading files on each frame.
int HDRHistoryView::AddImageToCache(const QString& path)
{
    int slot = GetImageCacheIndex(path);
    if (slot >= 0)
        return slot;
    for (size_t i = 0; i < m_aCacheKeys.size(); ++i)
        if (m_aCacheKeys[i].isEmpty()) {
            slot = int(i);
            break;
        }
    if (slot < 0) {
        slot = m_iCacheCursor;
        m_iCacheCursor = (m_iCacheCursor + 1) % int(m_aCacheKeys.size());
    }
    // A failed load leaves a null image, yet the key is still stored, so the bad file is not tried
    // again on each frame. calcView skips null images.
    m_aCacheImages[size_t(slot)].load(path);
    m_aCacheKeys[size_t(slot)] = path;
    return slot;
}

void HDRHistoryView::ClearImageCache()
{
    // Only the keys are emptied, which marks the slots as free; the images stay in memory until a
    // slot is filled again.
    for (QString& key : m_aCacheKeys)
        key.clear();
    m_iCacheCursor = 0;
}

// --- One frame of the carousel ------------------------------------------------------------

QVector<HDRHistoryView::SEntryLine> HDRHistoryView::EntryLines(const QString& entry, int index, int count) const
{
    const int W = m_iViewWidth;
    QString title = CHistoryStore::GetEntryProjectPath(entry);
    if (title.isEmpty()) {
        const QStringList paths = CHistoryStore::GetEntryFilePaths(entry);
        // value(0) yields an empty text when the entry has no paths.
        title = paths.value(0);
        const int images = CHistoryStore::GetEntryImages(entry);
        if (images > 1)
            title += QStringLiteral(" (+%1)").arg(images - 1);
    }
    if (title.size() > W / 14) {
        // Keeps both ends of a long title. At a width of 1728 the limit is 123 characters and m is
        // 59, so 59 + 5 + 59 is again 123.
        const int m = std::max(3, W / 28 - 2);
        title = title.left(m) + QStringLiteral(" ... ") + title.right(m);
    }
    // Label and value as the language joins them ("… : …" in French).
    const auto labelled = [](const QString& label, const QString& value) { return tr("%1: %2").arg(label, value); };
    // The number in each line is its top edge as a fraction of the view height.
    QVector<SEntryLine> lines = {{0.08f, title},
                                 {0.03f, tr("Eintrag") + QStringLiteral(" %1 / %2").arg(index + 1).arg(count)}};
    const int width = CHistoryStore::GetEntryWidth(entry);
    const int height = CHistoryStore::GetEntryHeight(entry);
    if (width > 0 && height > 0) {
        const double megapixels = double(float(width) * float(height) / 1000000.0f);
        lines.append({0.13f, labelled(tr("Auflösung"), QStringLiteral("%1 x %2  - %3 ")
                                                           .arg(width)
                                                           .arg(height)
                                                           .arg(QLocale().toString(megapixels, 'f', 2)) +
                                                           tr("Megapixel"))});
    }
    const QString camera = CHistoryStore::GetEntryCameraData(entry);
    if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        lines.append({0.85f, labelled(tr("Kameradaten"), camera)});
    lines.append({0.9f, labelled(tr("Hinzugefügt"), CHistoryStore::GetEntryAddedText(entry))});
    return lines;
}

void HDRHistoryView::calcView()
{
    const double start = MP_UI_GetActualTime();
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    // Four bytes for each pixel. If no buffer is returned, the frame draws nothing but still
    // advances the position and the timing.
    auto* buffer = static_cast<unsigned int*>(MP_UpdateBuffer(size_t(W) * size_t(H) * 4));
    QString hovered;
    const bool images = imagesShown();
    const QStringList& list = images ? m_lstImageEntries : m_lstProjectEntries;
    const int n = int(list.size());
    const float M = float(n) - 1.0f;
    // References, so the changes below persist in the list that is shown.
    float& p = images ? m_fImagePos : m_fProjectPos;
    float& t = images ? m_fImageTarget : m_fProjectTarget;

    if (m_pAutoButton->isChecked()) {
        // The cosine swings the target between the last entry at phase 0 and the first at phase
        // 0.5.
        t = (std::cos(2.0f * float(M_PI) * m_fAutoPhase) + 1.0f) * 0.5f * M;
        // Dividing by the list length keeps the pace per entry similar. With M = 10 and a 33.33 ms
        // interval the phase grows by about 0.00078 per frame, which makes a full sweep about 43
        // seconds.
        m_fAutoPhase += (m_fFrameInterval / 30.0f * 0.007f) / std::max(1.0f, M);
        if (m_fAutoPhase > 1.0f)
            m_fAutoPhase -= 1.0f;
    }
    // Closes a tenth of the gap for every 30 ms of interval, so the speed hardly depends on the
    // frame rate. From 8.75 towards 9 at 33.33 ms the step is about 0.028.
    p = p + (p - t) * m_fFrameInterval / 30.0f * -0.1f;
    p = Clamp(p, M);

    if (buffer) {
        const QColor c1 = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND"));
        const QColor c2 = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND+6"));
        const int h = H / 2;
        for (int y = 0; y < H; ++y) {
            int r = c1.red();
            int g = c1.green();
            int b = c1.blue();
            // The upper half keeps the first colour, and the lower half blends linearly towards
            // the second.
            if (y >= h && h > 0) {
                r += (y - h) * (c2.red() - c1.red()) / h;
                g += (y - h) * (c2.green() - c1.green()) / h;
                b += (y - h) * (c2.blue() - c1.blue()) / h;
            }
            const unsigned int pixel = 0xFF000000u | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
            std::fill(buffer + size_t(y) * W, buffer + size_t(y + 1) * W, pixel);
        }
        // The image wraps the buffer without copying, so the painters below write straight into it
        // and it must stay valid until they are done.
        QImage image(reinterpret_cast<uchar*>(buffer), W, H, W * 4, QImage::Format_RGB32);
        int hoveredIndex = -1;
        {
            // The block ends this painter before the next one opens, as an image can have only one
            // active painter at a time.
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const QPoint mouse = m_pViewArea->m_ptMouse;
            for (int j = -5; j <= 5; ++j) {
                const int k = int(p) + j;
                if (k < 0 || k >= n)
                    continue;
                const int slot = AddImageToCache(CHistoryStore::ThumbnailPath(list[k]));
                if (slot < 0 || m_aCacheImages[size_t(slot)].isNull())
                    continue;
                const QImage& picture = m_aCacheImages[size_t(slot)];
                const float w = float(picture.width());
                const float hh = float(picture.height());
                // Evens out the visible size of different shapes: 4:3 gives 1, an upright 3:4
                // picture about 1.15 and a 4:1 panorama about 0.76.
                const float F = std::clamp(std::pow(1.3333334f / (w / hh), 0.25f), 0.5f, 1.5f);
                // Neighbours are a sixth of the width apart. At p = 8.25 and W = 1728 the picture
                // with j = 0 sits 72 pixels left of the centre, at 792.
                const float x = (float(j) - std::fmod(p, 1.0f)) * float(W) / 6.0f + float(W) / 2.0f;
                const float d = x - float(W) / 2.0f;
                // Equals 1 - (2d / W) squared: 1 in the centre, 0.75 halfway to the edge, 0 at the
                // edge and negative beyond. Size, height, opacity and reflection all depend on it.
                const float G = 1.0f + d * d / (float(W) * 0.5f * float(W) * -0.5f);
                // For G of 0 or less the scale drops to the lower bound, so pictures outside the
                // view practically vanish.
                const float S = std::clamp(float(W) / 3000.0f * 2.59f * F * G, 0.001f, 999.0f);
                // Spreads the pictures near the centre: at W = 1728 a distance of 288 has G of
                // about 0.89 and is pushed out by another 128 pixels.
                const float xs = x + 0.5f * d * G;
                const float yb = 0.5f * float(H) + 0.15f * float(H) * G;
                // Falls from 0.75 in the centre to 0.05 at the edge. Beyond that it turns
                // negative, which QPainter limits to 0.
                double opacity = 0.75 - 0.7 * (1.0 - double(G));
                const QImage scaled = picture.scaled(int(w * S), int(hh * S), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
                const int w2 = scaled.width();
                const int h2 = scaled.height();
                const int left = int(xs - 0.5f * float(w2));
                const int top = int(yb - float(h2));
                // Pointer and image share coordinates because the label fills the area exactly.
                // Where pictures overlap, the later match wins, which is also the one painted on
                // top.
                if (mouse.x() >= left && mouse.x() < int(xs + 0.5f * float(w2)) && mouse.y() >= top
                    && mouse.y() < int(yb)) {
                    hovered = list[k];
                    hoveredIndex = k;
                    opacity = 1.0;
                }
                painter.setOpacity(opacity);
                painter.drawImage(left, top, scaled);
                // Tiny scales round to a size of 0 and give a null image, for which there is no
                // reflection to build.
                if (!scaled.isNull()) {
                    painter.setOpacity(0.09 - 0.085 * (1.0 - double(G)));
                    const QImage mirrored =
                        scaled.scaled(w2, int(float(h2) * 0.5f), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .mirrored(false, true);
                    painter.drawImage(left, int(yb + 40.0f * G), mirrored);
                }
            }
        }
        if (hoveredIndex < 0 || hoveredIndex >= n) {
            // Forgetting the title makes the text fade in again the next time a picture is
            // hovered, even the same one.
            m_strLastTitle.clear();
            m_fTitleFade = 0.0f;
        } else {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            const QVector<SEntryLine> lines = EntryLines(hovered, hoveredIndex, n);
            const QString& title = lines.first().text;
            if (title == m_strLastTitle) {
                // Driven by the computing time of the previous frame, not by the timer interval:
                // at 20 ms each frame adds 0.1, so the text is fully visible after 10 frames.
                m_fTitleFade = std::clamp(m_fTitleFade + 0.005f * m_pViewLabel->m_fFrameTimeMs, 0.0f, 1.0f);
            } else {
                m_strLastTitle = title;
                m_fTitleFade = 0.0f;
            }
            painter.setOpacity(m_fTitleFade);
            painter.setFont(QFont(QStringLiteral("Arial"), W / 240 + 12));
            painter.setPen(QColor(255, 255, 255, 240));
            for (const SEntryLine& line : lines)
                painter.drawText(QRect(0, int(line.f * float(H)), W, int(0.05f * float(H))), Qt::AlignCenter, line.text);
        }
        if (n == 0) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(QFont(QStringLiteral("Arial"), 24));
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }
        {
            const int Y = int(0.98f * float(H));
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setBrush(QColor(255, 255, 255, 240));
            painter.setPen(QColor(255, 255, 255, 240));
            painter.setOpacity(0.5);
            painter.drawLine(0, Y, W, Y);
            painter.setOpacity(1.0);
            // With a single entry the division by n - 1 would be a division by zero, so no marker
            // is drawn.
            if (n > 1) {
                // The 11 pixels held back keep the marker inside the view when p reaches the last
                // entry.
                const int e = int(float(W - 11) * p / float(n - 1));
                painter.drawEllipse(QRect(QPoint(e + 1, Y - 3), QPoint(e + 6, Y + 2)));
            }
        }
        // The area that reacts to presses is much taller than the thin line: at H = 864 it runs
        // from 819 to 874.
        m_rectBar = {0, int(0.96f * float(H)) - 10, W, H + 10};
        m_pViewLabel->setPixmap(QPixmap::fromImage(image));
    }
    // Published only once the frame is complete, and cleared when nothing was hit, so doubleClick
    // never picks up an older hover.
    m_strHoveredEntry = hovered;
    // Read by the title fade in the next frame and by showEvent when it chooses the interval.
    m_pViewLabel->m_fFrameTimeMs = float(MP_UI_CalcTimeDifference(start));
}
