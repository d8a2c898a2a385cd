/*
 * Builds a vertical strip of clickable thumbnails from the exposure series the label host
 * supplies, and tracks which one is selected. Init on the strip makes an entry for each usable
 * picture, and the entry refers to its picture by index into the series, so Init has to run again
 * once that series changes. Update calls pass from strip to entry to thumbnail, which starts a
 * calculation or stays flagged as pending. In the other direction, clicks, scrolling and the
 * thumbnails' own signals leave through SigUpdate on the strip.
 */
#include "rawmoduleexposureseries.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "exposureseries.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CRawModuleLabel::CCalcBuffer CRawModuleExposureLabel::g_usImageBuffer;

namespace
{
// Looks the picture up afresh on each call, so no pointer is held between calls. The unset index,
// -1 cast to unsigned, is the largest unsigned value and fails the range check, giving nullptr
// just like a missing host or series.
CExposure* sourcePicture(unsigned int index)
{
    IRawModuleLabelHost* host = CRawModuleLabel::Host();
    CExposureSeries* series = host ? host->Series() : nullptr;
    if (!series || index >= static_cast<unsigned int>(series->m_vecExposures.size()))
        return nullptr;
    return series->m_vecExposures[static_cast<int>(index)];
}

// Halves go up even below zero: 6.5 gives 7 and -2.5 gives -2, where std::round would give -3.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }
} // namespace

// ---- Thumbnail ----

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* exposure)
    : CRawModuleLabel(exposure, true)
    , m_pExposure(exposure)
{
    setFixedSize(160, 120);
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { Exit(); }

void CRawModuleExposureLabel::Init()
{
    Exit();
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit() { setPixmap(QPixmap()); }

void CRawModuleExposureLabel::Update(bool recalculate, const SRawModuleData& data)
{
    // The flag outlives this call if the thumbnail is out of view, so a later call with
    // recalculate false still gets past the NeedsCalc test and starts the calculation.
    if (recalculate) {
        SetNeedsCalc(true);
    } else if (!NeedsCalc()) {
        repaint();
        return;
    }
    // Scrolled out of view: the request waits until it comes into view.
    if (visibleRegion().isEmpty())
        return;
    StartCalc(m_pExposure->GetSourceIdx(), data);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, BackgroundColor());
        const QPixmap shown = pixmap();
        if (GUI::IsPixmapValid(&shown)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize target = Helper::MathAdjustAspect(contents.size(), shown.size());
            // Centres the scaled picture. With contents of 160x120 and a target of 160x107, x is 0
            // and y is 6.5 rounded to 7.
            const int x = std::max(0, roundHalfUp((contents.width() - target.width()) / 2.0));
            const int y = std::max(0, roundHalfUp((contents.height() - target.height()) / 2.0));
            painter.drawPixmap(QRect(x, y, target.width(), target.height()), shown);
        }
        if (m_pExposure->IsSelected())
            DrawSelectedFrame(painter);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter& painter)
{
    painter.save();
    const QRect r = contentsRect();
    bool ok = false;
    const QString code = GUI::ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).trimmed();
    // Expects a hex colour with or without the hash, so "#FF8000" becomes 0xFF8000. Text that does
    // not parse, such as a colour name or an empty string, clears ok and no frame is drawn.
    const uint rgb = QString(code).remove(QLatin1Char('#')).toUInt(&ok, 16);
    if (r.right() < r.left() || r.bottom() < r.top() || !ok) {
        painter.restore();
        return;
    }
    // Four nested one-pixel rectangles: dark outside and inside, the selection colour for the two
    // between. On a 160x120 area, d = 1 runs from (1,1) to (158,118), as right() and bottom() are
    // the last pixels inside.
    for (int d = 0; d < 4; ++d) {
        painter.setPen(QPen(d == 0 || d == 3 ? QColor(46, 46, 46) : QColor(QRgb(rgb)), 1, Qt::SolidLine));
        const QPoint a(r.left() + d, r.top() + d), b(r.right() - d, r.bottom() - d);
        painter.drawLine(a.x(), a.y(), b.x(), a.y());
        painter.drawLine(b.x(), a.y(), b.x(), b.y());
        painter.drawLine(b.x(), b.y(), a.x(), b.y());
        painter.drawLine(a.x(), b.y(), a.x(), a.y());
    }
    painter.restore();
}

// ---- Entry ----

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries* series)
    : QGroupBox(series)
    , m_pSeries(series)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    connect(m_pLabel, &CRawModuleLabel::SigUpdate, series, &CRawModuleExposureSeries::SigUpdate);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    // Has to follow the creation of both child labels, which Init dereferences.
    Init();
}

CRawModuleExposure::~CRawModuleExposure() { Exit(); }

void CRawModuleExposure::Init()
{
    m_pLabel->Exit();
    m_bSelected = false;
    m_bMaster = false;
    // Until a real index is set, UpdateTitle finds no picture and leaves the placeholder title in
    // place.
    m_uiSourceIdx = static_cast<unsigned int>(-1);
    m_pLabel->Init();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::Exit() { m_pLabel->Exit(); }

void CRawModuleExposure::Select(bool selected)
{
    m_bSelected = selected;
    m_pLabel->update();
}

// The title is cut to the current width, so this runs again on resize and show; the tooltip keeps
// the full name.
void CRawModuleExposure::UpdateTitle()
{
    const CExposure* picture = sourcePicture(m_uiSourceIdx);
    if (!picture)
        return;
    const QString name = picture->m_strFileName;
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    // The name is the user's text, not markup.
    setToolTip(QStringLiteral("<H3><p>") + name.toHtmlEscaped() + QStringLiteral("</p></H3><p></p>"));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

// ---- Strip ----

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent)
    : GUI::CScrollArea(parent, true)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget;
    m_pLayout = new QVBoxLayout(inner);
    GUI::AdjustLayout(m_pLayout);
    // The inner widget follows the size hint of its layout, so it grows and shrinks with the
    // entries. The layout must be installed before setWidget for the scroll area to show the
    // content properly.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Exit(); }

void CRawModuleExposureSeries::Init()
{
    Exit();
    IRawModuleLabelHost* host = CRawModuleLabel::Host();
    if (CExposureSeries* series = host ? host->Series() : nullptr) {
        for (int i = 0; i < series->m_vecExposures.size(); ++i) {
            const CExposure* p = series->m_vecExposures[i];
            // Skipped pictures make entry numbers and series indexes differ: for light, dark,
            // light the entries are 0 and 1 but their source indexes are 0 and 2.
            if (!p || p->m_bSynthetic || p->m_bDark || p->m_bFlat)
                continue;
            auto* entry = new CRawModuleExposure(this);
            entry->SetSourceIdx(static_cast<unsigned int>(i));
            entry->SetMaster(p == series->m_pMaster);
            m_pLayout->addWidget(entry);
            m_vExposures.append(entry);
        }
    }
    for (int k = 0; k < m_vExposures.size(); ++k) {
        CRawModuleExposure* entry = m_vExposures[k];
        m_pSignalMapper->setMapping(entry, k);
        connect(entry, &CRawModuleExposure::SigClicked, m_pSignalMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        // If the master was skipped above or there is none, nothing is selected and
        // GetSelectedExposureIdx returns -1.
        if (entry->IsMaster())
            SelectExposure(k);
    }
    // With a single picture or none there is nothing to choose between, so the strip hides.
    setVisible(m_vExposures.size() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_vExposures.isEmpty()) {
        CRawModuleExposure* entry = m_vExposures.front();
        m_pSignalMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        // Taken out of the list before deletion, so the list holds no dangling pointer.
        m_vExposures.remove(0);
        delete entry;
    }
}

void CRawModuleExposureSeries::Update(bool recalculate, const SRawModuleData& data)
{
    // A hidden strip drops the call before it reaches the entries, so their pending flags stay as
    // they were.
    if (!isVisible())
        return;
    for (CRawModuleExposure* entry : m_vExposures)
        entry->Update(recalculate, data);
}

// Clearing first keeps at most one entry selected. An index out of range leaves the current
// selection alone, and no signal is sent from here.
void CRawModuleExposureSeries::SelectExposure(int index)
{
    if (index < 0 || index >= m_vExposures.size())
        return;
    DeselectAll();
    m_vExposures[index]->Select(true);
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure* entry : m_vExposures)
        entry->Select(false);
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int k = 0; k < m_vExposures.size(); ++k)
        if (m_vExposures[k]->IsSelected())
            return k;
    return -1;
}

unsigned int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int k = GetSelectedExposureIdx();
    return k < 0 ? static_cast<unsigned int>(-1) : m_vExposures[k]->GetSourceIdx();
}

unsigned int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    unsigned int n = 0;
    for (const CRawModuleExposure* entry : m_vExposures)
        n += entry->NeedsCalc() ? 1 : 0;
    return n;
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int k = GetSelectedExposureIdx();
    if (k < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    // Starting from the bottom makes ensureWidgetVisible scroll upwards, so an entry further up
    // ends near the top edge with a 50 pixel margin. Changes of the value also trigger
    // OnSliderValueChanged.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureWidgetVisible(m_vExposures[k], 50, 50);
}

void CRawModuleExposureSeries::OnExposureClicked(int index)
{
    // Selection comes first so that a directly connected receiver of SigUpdate already reads the
    // new index.
    SelectExposure(index);
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Scrolling may uncover thumbnails that were skipped while out of view; with none pending, no
    // signal is sent.
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(4);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    AdjustScrollAera();
    GUI::CScrollArea::showEvent(event);
}
