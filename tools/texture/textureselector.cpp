/*
 * Lets the user pick a texture number from a grid of previews. Show reads the slider's range,
 * picks the first layout with enough cells and runs the dialog; showEvent then fills the buttons
 * through SetThumbnails, and a press ends the run through OnTextureSelected. The buttons are
 * created once and reused by every opening, so their icons, enabled state and group ids are
 * rebuilt each time. m_iValue carries the slider's value in and the result out.
 */
#include "textureselector.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "hdrslider.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "MP_calc_toolviews.h"

std::function<void(CTextureSelector&)> CTextureSelector::s_RunHook;

namespace {

// Columns and rows of the 17 layouts, by growing capacity.
constexpr int kGrids[CTextureSelector::iNUM_GRIDS][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5},
};
constexpr int kBorder = 5;

} // namespace

void SGridData::Set(int columns, int rows, int border, const QSize& area)
{
    // Reset comes first, so a layout without room stays all 0 and counts as a capacity of 0.
    Reset();
    columns = std::min(columns, iMAX_COLUMNS);
    rows = std::min(rows, iMAX_ROWS);
    if (columns <= 0 || rows <= 0)
        return;
    // Each cell gives up the border on both sides, and the smaller side sets the square thumbnail:
    // 4 x 2 cells with border 5 in an area of 1000 x 600 leave 240 x 290, so 240.
    const int cellW = std::max(area.width() / columns - 2 * border, 0);
    const int cellH = std::max(area.height() / rows - 2 * border, 0);
    if (cellW == 0 || cellH == 0)
        return;
    iColumns = columns;
    iRows = rows;
    iThumbnailSize = std::min(cellW, cellH);
    iBorder = border;
}

QSize CTextureSelector::AreaForScreen(const QRect& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

CTextureSelector::CTextureSelector(QWidget* parent, const QRect& screen)
    : QDialog(parent)
    , m_Screen(screen)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid(layout);
}

CTextureSelector::~CTextureSelector() = default;

void CTextureSelector::CreateGrid(QVBoxLayout* layout)
{
    auto* grid = new QGridLayout;
    GUI::AdjustLayout(grid);
    grid->setSpacing(20);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    // Reacts to the press, not the release, and passes the id the button got in SetThumbnails.
    connect(m_pGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < SGridData::iMAX_ROWS; ++row)
        for (int column = 0; column < SGridData::iMAX_COLUMNS; ++column) {
            // Buttons join the group with their texture's number once they
            // show one (SetThumbnails).
            auto* button = new QPushButton(this);
            grid->addWidget(button, row, column);
            m_apButtons[static_cast<size_t>(row)][static_cast<size_t>(column)] = button;
        }
}

void CTextureSelector::SetupGrids()
{
    for (unsigned i = 0; i < iNUM_GRIDS; ++i)
        m_aGrids[i].Set(kGrids[i][0], kGrids[i][1], kBorder, m_Area);
}

// Relies on the layouts growing in capacity, so the first match is the smallest: 20 textures skip
// 6 x 3 = 18 and take 7 x 3 = 21. Unusable layouts hold 0 and are passed over. When none is large
// enough, the last layout is used.
unsigned CTextureSelector::GetGridIdx(int count) const
{
    for (unsigned i = 0; i < iNUM_GRIDS; ++i)
        if (m_aGrids[i].MaxThumbnails() >= count)
            return i;
    return iNUM_GRIDS - 1;
}

const SGridData& CTextureSelector::GetGridData() const
{
    return m_aGrids[std::min(m_uiGridIdx, iNUM_GRIDS - 1)];
}

bool CTextureSelector::ParameterValid() const
{
    return m_iMin >= 0 && m_iMax >= 0 && m_iCount > 0 && m_iValue >= 0 && m_uiGridIdx < iNUM_GRIDS;
}

int CTextureSelector::Show(const HDRSlider* slider)
{
    if (!slider)
        return -1;
    m_Area = AreaForScreen(GUI::ScreenOrPrimary(m_Screen));
    // The layouts depend on m_Area and must be set before GetGridIdx compares their capacities
    // with the count.
    SetupGrids();
    m_iMin = slider->minimum();
    m_iMax = slider->maximum();
    m_iCount = m_iMax - m_iMin + 1;
    // Preset to the slider's value, which is returned unless a press replaces it.
    m_iValue = slider->GetValueInt();
    m_uiGridIdx = GetGridIdx(m_iCount);
    if (ParameterValid()) {
        if (s_RunHook) {
            show();
            s_RunHook(*this);
            hide();
        } else {
            exec();
        }
    }
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    // Stored before accept(), because that ends the modal run and Show then returns m_iValue.
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    // Needs the range and layout that Show has set; with the initial values of -1 SetThumbnails
    // does nothing.
    SetThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::RemoveThumbnails()
{
    // Goes through all 50 buttons, not just the current layout's, because an earlier opening may
    // have used a larger one. Hidden buttons take no room in the grid layout.
    for (int row = 0; row < SGridData::iMAX_ROWS; ++row)
        for (int column = 0; column < SGridData::iMAX_COLUMNS; ++column) {
            QPushButton* b = Button(row, column);
            b->hide();
            b->setIcon(QIcon());
            b->setEnabled(false);
            // A cell without a texture is no member of the group (an id of -1
            // would make the group assign one), so it never reports one.
            m_pGroup->removeButton(b);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    RemoveThumbnails();
    const SGridData& grid = GetGridData();
    const int t = grid.iThumbnailSize;
    if (t > 0)
        m_bufThumbnail.tCreate(Helper::CSize(t, t));
    bool ok = false;
    QColor select = GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok);
    if (!ok)
        select = Qt::red;
    // Advances with every cell, even one left blank, so a failed preview does not shift later
    // textures. From minimum 0 with 7 columns, row 1, column 2 shows texture 9.
    int v = m_iMin;
    for (int row = 0; row < grid.GetNumY(); ++row)
        for (int column = 0; column < grid.GetNumX(); ++column, ++v) {
            QPushButton* b = Button(row, column);
            b->setFixedSize(grid.GetFrameSize());
            b->setIconSize(grid.GetThumbnailSize());
            b->show();
            // Cells past the maximum or without a preview stay visible but blank and disabled,
            // outside the group.
            if (v > m_iMax || MP_UI_previewTextureView(t, t, m_bufThumbnail.GetData(), v) != 1)
                continue;
            // The image only wraps the shared buffer, so the pixmap is made before the next
            // preview overwrites it.
            QImage image(reinterpret_cast<const uchar*>(m_bufThumbnail.GetData()), t, t, 4 * t,
                         QImage::Format_ARGB32);
            QPixmap pixmap = QPixmap::fromImage(image);
            if (v == m_iValue) {
                QPainter painter(&pixmap);
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(select, 1));
                // Two rings in the selection colour and a dark one inside them. drawRect covers
                // one pixel more than its size, hence t - 1: at t = 240 the rings span 0 to 239, 1
                // to 238 and 2 to 237.
                painter.drawRect(0, 0, t - 1, t - 1);
                painter.drawRect(1, 1, t - 3, t - 3);
                painter.setPen(QPen(QColor(46, 46, 46), 1));
                painter.drawRect(2, 2, t - 5, t - 5);
            }
            b->setIcon(QIcon(pixmap));
            b->setEnabled(true);
            m_pGroup->addButton(b, v);
        }
    adjustSize();
    const QRect screen = GUI::ScreenOrPrimary(m_Screen);
    const QRect frame = geometry();
    // Runs after adjustSize so that the final size is centred: on a screen from 0 to 1919, a
    // window 800 wide goes to 959 - 399 = 560.
    move((screen.left() + screen.right()) / 2 - (frame.right() - frame.left()) / 2,
         (screen.top() + screen.bottom()) / 2 - (frame.bottom() - frame.top()) / 2);
}
