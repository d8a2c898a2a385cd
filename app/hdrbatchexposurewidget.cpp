/*
 * Shows one picture series as a row of small labels with a larger preview, and turns clicks and
 * menu choices into signals for its owner. The label at index i stands for the picture at index i
 * of the series, and removal, hovering and the menu rely on that. Adding or removing a picture
 * leads to RefreshExposureSeries, which redraws the labels and the title; CalculatePreview later
 * replaces the preview with the processed result. Work on the engine's data takes the engine lock,
 * and creating or deleting the series also restores the global series pointer. RememberFilePaths
 * has to run before DeleteExposureSeries, since the paths are read from the series.
 */
#include "hdrbatchexposurewidget.h"

#include "hdrbatchwindow.h"

#include "batchrules.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "modelsettings.h"
#include "postprocessing/CPostProcessing.h"
#include "GUI_AppServices.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QVBoxLayout>

bool HDRBatchExposureWidget::s_bAddExtension = false;

namespace {

// Number of labels in the row, not a limit of the series: later pictures count for the preview and
// the title but have no thumbnail.
constexpr int kThumbnails = 15;

QString richTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// Use it as a local declared after the engine lock: locals are destroyed in reverse order, so the
// global pointer is put back while the lock is still held.
SKeepMainSeries::SKeepMainSeries()
    : m_pSaved(g_pExposureSeries)
{
}

SKeepMainSeries::~SKeepMainSeries()
{
    g_pExposureSeries = m_pSaved;
}

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent)
    : HDRExposureLabel(parent)
{
    setScaledContents(true);
}

void _HDRExposureLabel::paintEvent(QPaintEvent* event)
{
    // Calls QFrame's painting and passes over QLabel's, which would stretch the picture over the
    // whole label because scaled contents are on. Only the frame is drawn here; the picture
    // follows below.
    QFrame::paintEvent(event);
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    // In a 44 x 34 label a 300 x 200 picture has to fit into 42 x 32, becomes 42 x 28 and is drawn
    // at (1, 3), centred with its proportions kept.
    const QPixmap scaled =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

HDRBatchExposureWidget::HDRBatchExposureWidget(int mode)
    : QGroupBox(nullptr)
    , m_iWindowMode(mode)
{
    // Only mode 0 has the check box that activates a series. In other modes setChecked has no
    // effect, here and in the context menu.
    setCheckable(mode == 0);
    setChecked(true);
    setToolTip(richTip(mode == 0 ? tr("gefundene Belichtungsreihe color") : tr("gefundene Belichtungsreihe color Browser")));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    outer->addLayout(column);
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(-2);
    column->addLayout(row);
    // The labels are made once and reused; a refresh changes their content and visibility, so
    // pointers to them stay valid as long as the widget lives.
    for (int i = 0; i < kThumbnails; ++i) {
        auto* label = new _HDRExposureLabel(this);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bCheckable = false;
        row->addWidget(label);
        m_vecExposureLabels.append(label);
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
    }
    outer->addSpacing(81);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bCheckable = false;
    m_pPreviewLabel->setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }")));
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered,
            Qt::DirectConnection);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);

    // The actions belong to the widget and share one slot, which tells them apart by sender(). The
    // menus built later only borrow them.
    auto action = [this](const char* icon, const QString& text) {
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAsProjectAction = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction = action("BatchSeriesDeactivate", tr("Bild deaktivieren"));
    m_pRemoveSeriesAction = action("BatchSeriesDelete", tr("Bild entfernen"));
    m_pNewSeriesAction = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAction = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAction = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemovePictureAction = action("BatchImageDelete", tr("Bild entfernen"));

    // Making a series changes the global series pointer, so the lock comes first and the keeper
    // second; the main window's series is current again before the lock is released.
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    SKeepMainSeries keep;
    m_pExposureSeries = new CExposureSeries();
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    DeleteExposureSeries();
}

int HDRBatchExposureWidget::PictureCount() const
{
    return m_pExposureSeries ? static_cast<int>(m_pExposureSeries->m_vecExposures.size()) : 0;
}

bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* picture)
{
    if (!m_pExposureSeries || !picture)
        return false;
    // Whether the series took the picture is read from its count: an unchanged count means it was
    // not added, and nothing is redrawn.
    const int before = PictureCount();
    m_pExposureSeries->AddExposure(picture);
    if (PictureCount() == before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

// Finds the picture through the label's index, so only pictures with a thumbnail can be removed
// this way; the preview label matches none. With deletePicture the result is null on success too,
// so null alone does not tell a caller that nothing was found.
CExposure* HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabel* label, bool deletePicture)
{
    const int n = std::min<int>(PictureCount(), m_vecExposureLabels.size());
    for (int i = 0; i < n; ++i) {
        if (m_vecExposureLabels[i] != label)
            continue;
        CExposure* picture = m_pExposureSeries->m_vecExposures[i];
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            m_pExposureSeries->Remove(picture, deletePicture, true);
        }
        RefreshExposureSeries(false);
        return deletePicture ? nullptr : picture;
    }
    return nullptr;
}

float HDRBatchExposureWidget::CalculateMatch(CExposureBatch* picture) const
{
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    return m_pExposureSeries ? m_pExposureSeries->CalcCongruence(picture) : 0.0f;
}

// Redraws thumbnails, preview and title. Without bForce, a series of more than nine pictures is
// redrawn only at certain counts, so that adding many pictures one by one does not redraw each
// time. After the last one, a forced call is needed to be sure that the display is current.
void HDRBatchExposureWidget::RefreshExposureSeries(bool bForce)
{
    const int n = PictureCount();
    if (n > 9 && !bForce) {
        // The step grows with the count. At 10 pictures it is 3 and 10 % 3 is 1, so only the title
        // is renewed; at 12 everything is redrawn. At 130 the step is 25 and the remainder 5, so
        // the next full redraw comes at 150, where the step is 50.
        const int k = n <= 15 ? 3 : n <= 24 ? 4 : n <= 35 ? 5 : n <= 49 ? 6 : n <= 74 ? 10 : n <= 99 ? 15 : n <= 149 ? 25 : 50;
        if (n % k != 0) {
            GenerateFileName();
            return;
        }
    }
    // The reset must come before the filling, which styles and shows these labels again when they
    // have a picture. With a single picture, label 1 stays as an empty place and label 2 stays
    // hidden.
    for (int i = 1; i <= 2; ++i) {
        HDRExposureLabel* label = m_vecExposureLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
    }
    m_vecExposureLabels[1]->show();
    m_vecExposureLabels[2]->hide();
    const QString style = GUI::ReplaceStyleSheetCodes(
        QStringLiteral("QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
                       "rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: "
                       "#STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
            .arg(46)
            .arg(46)
            .arg(46));
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    // Bounded by both counts: with 20 pictures only the first 15 are drawn, and with 4 the loop
    // leaves the labels from index 4 on alone.
    for (int i = 0; i < n && i < m_vecExposureLabels.size(); ++i) {
        CExposure* picture = m_pExposureSeries->m_vecExposures[i];
        HDRExposureLabel* label = m_vecExposureLabels[i];
        label->setStyleSheet(style);
        label->setPixmap(picture->CreatePixmap(picture->m_iWidthPrev, picture->m_iHeightPrev));
        label->setLineWidth(2);
        label->show();
    }
    // The last picture stands in until CalculatePreview delivers a processed one. An empty series
    // or a null pixmap leaves the old preview in place.
    if (n > 0) {
        CExposure* last = m_pExposureSeries->m_vecExposures.last();
        const QPixmap pixmap = last->CreatePixmap(last->m_iWidthPrev, last->m_iHeightPrev);
        if (!pixmap.isNull())
            m_pPreviewLabel->setPixmap(pixmap);
    }
    GenerateFileName();
}

// The title comes from the first picture alone, so it changes when that one is removed. An empty
// series keeps its last title.
void HDRBatchExposureWidget::GenerateFileName()
{
    if (PictureCount() == 0)
        return;
    setTitle(BatchRules::SeriesTitle(m_pExposureSeries->m_vecExposures.first()->m_strFilePath, s_bAddExtension));
}

// Does nothing for a row that is not visible, which saves the engine work; such a row needs
// another call once it is shown. withHDR fuses the series anew, while without it the chain runs on
// the result of an earlier fusion.
void HDRBatchExposureWidget::CalculatePreview(bool withHDR, const QString& kernel, const float* parameterBlock,
                                              CPostProcessing* chain)
{
    if (!m_pExposureSeries || PictureCount() == 0 || !isVisible())
        return;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    if (withHDR) {
        m_pExposureSeries->SetHDROperator(kernel, parameterBlock);
        m_pExposureSeries->HDR(false, true);
    }
    // Without a chain the call ends after the fusion; without a preview buffer there is no fused
    // result to process.
    if (!chain || !m_pExposureSeries->m_pBufferPrev)
        return;
    // Size and buffer must come from the same choice, or the chain would read past the buffer.
    // Outside preview mode the full-size buffer may be missing even though the preview buffer
    // exists, hence the second check.
    const bool preview = ModelSettings().m_bPreviewMode;
    const QSize size = preview ? QSize(m_pExposureSeries->m_iWidthPrev, m_pExposureSeries->m_iHeightPrev)
                               : QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight);
    const unsigned short* source = preview ? m_pExposureSeries->m_pBufferPrev : m_pExposureSeries->m_pBuffer;
    if (!source)
        return;
    chain->SetAccordingExposureSeries(m_pExposureSeries);
    if (!CPostProcessing::InitBuffer(source, size, size, preview))
        return;
    chain->Process(size.width(), size.height(), preview);
    chain->SetAccordingExposureSeries(nullptr);
    // InitBuffer and CreatePixmap are static, so the picture passes through state that the chains
    // share. The lock must be held from loading until the pixmap has been made.
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, preview);
    if (!pixmap.isNull())
        m_pPreviewLabel->setPixmap(pixmap);
}

// Copies the paths in series order, so that the series can be released and its files still be
// found.
void HDRBatchExposureWidget::RememberFilePaths()
{
    // A series already released (by a run that did not reach it) keeps the
    // paths it had, so the next run still finds its files.
    if (!m_pExposureSeries)
        return;
    m_vecFilePaths.clear();
    for (CExposure* picture : std::as_const(m_pExposureSeries->m_vecExposures)) {
        SExposure entry;
        entry.m_strPath = picture->m_strFilePath;
        m_vecFilePaths.append(entry);
    }
}

// May be called repeatedly, and the destructor relies on that. Afterwards PictureCount is 0 and
// the methods that need a series return early.
void HDRBatchExposureWidget::DeleteExposureSeries()
{
    if (!m_pExposureSeries)
        return;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    SKeepMainSeries keep;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
}

// Returns the label itself if it is the preview or currently stands for a picture, otherwise null.
// This keeps unused labels at the end of the row from reacting to the pointer.
HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabel* label) const
{
    if (label && label == m_pPreviewLabel)
        return label;
    const int n = std::min<int>(PictureCount(), m_vecExposureLabels.size());
    for (int i = 0; i < n; ++i)
        if (m_vecExposureLabels[i] == label)
            return label;
    return nullptr;
}

// Shows the label's pixmap in the batch window's shared preview label, at the pixmap's own size
// and not the thumbnail's. Nothing changes while a context menu is open or when the label is
// already the current one.
void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    HDRExposureLabel* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!label || label->pixmap().isNull() || label == HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    const QPixmap pixmap = label->pixmap();
    HDRBatchWindow::s_pPreviewLabel->setPixmap(pixmap);
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(pixmap.size());
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    HDRExposureLabel* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    // Only the current label may clear the shared preview. If the pointer moves from A to B and
    // B's enter arrives first, A's leave is ignored and B's picture stays.
    if (!label || label != HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    HDRBatchWindow::s_pPreviewLabel->clear();
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Forgetting the current label lets the same thumbnail count as newly entered after the menu
    // closes. The flag next to it stops hovering from changing the shared preview while the menu
    // is open.
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    HDRBatchWindow::s_bContextMenuOpen = true;
    // Opening the menu on a deactivated series activates it again; the deactivate entry then takes
    // that back.
    setChecked(true);
    QMenu menu(this);
    if (m_bContextMenuEnabled) {
        // Found before the menu opens, because the pointer moves away to choose an entry. It stays
        // null when the pointer was on no thumbnail with a picture.
        m_pContextLabel = nullptr;
        const int n = std::min<int>(PictureCount(), m_vecExposureLabels.size());
        for (int i = 0; i < n && !m_pContextLabel; ++i)
            if (m_vecExposureLabels[i]->underMouse())
                m_pContextLabel = m_vecExposureLabels[i];
        menu.addAction(m_pOpenAsProjectAction);
        menu.addSeparator();
        if (m_iWindowMode == 0) {
            menu.addAction(m_pDeactivateAction);
            menu.addAction(m_pRemoveSeriesAction);
        }
    } else if (m_iWindowMode == 0) {
        menu.addAction(m_pDeactivateAction);
    }
    // In modes other than 0 the menu is empty while it is not enabled, and then none opens. exec
    // returns only after the choice, so contextMenuClicked runs while s_bContextMenuOpen is still
    // true.
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

// Deactivating only unchecks the box and keeps the series in the list; the other entries are left
// to the owner through signals. The label sent along may be null, so receivers have to allow for
// that.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* action = sender();
    if (action == m_pOpenAsProjectAction)
        emit openSeriesAsProject();
    else if (action == m_pDeactivateAction)
        setChecked(false);
    else if (action == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (action == m_pNewSeriesAction)
        emit createNewSeries(m_pContextLabel);
    else if (action == m_pCutAction)
        emit cutExposure(m_pContextLabel);
    else if (action == m_pPasteAction)
        emit pasteExposure();
    else if (action == m_pRemovePictureAction)
        emit removeExposure(m_pContextLabel);
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    // Follows the same condition as the menu entry that opens the project, so a double click
    // cannot open one while the menu does not offer it.
    if (m_bContextMenuEnabled)
        emit openSeriesAsProject();
}
