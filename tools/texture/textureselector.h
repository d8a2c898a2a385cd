// The texture selector: a modal grid of thumbnails of every texture in the
// range of an operator's texture slider. Pressing a thumbnail returns that
// texture's number; closing the window returns the slider's own value.
#pragma once

#include "Helper_ImageBuffer.h"

#include <QDialog>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// One grid layout: columns x rows of square thumbnails, each in a button of
// the thumbnail plus a border on every side. All 0 is an unusable layout.
struct SGridData
{
    static constexpr int iMAX_COLUMNS = 10;
    static constexpr int iMAX_ROWS = 5;

    void Set(int columns, int rows, int border, const QSize& area);
    void Reset() { *this = SGridData(); }

    int GetNumX() const { return iColumns; }
    int GetNumY() const { return iRows; }
    int MaxThumbnails() const { return iColumns * iRows; }
    QSize GetThumbnailSize() const { return QSize(iThumbnailSize, iThumbnailSize); }
    QSize GetFrameSize() const { return QSize(iThumbnailSize + 2 * iBorder, iThumbnailSize + 2 * iBorder); }

    int iColumns = 0;
    int iRows = 0;
    int iThumbnailSize = 0;
    int iBorder = 0;
};

class CTextureSelector : public QDialog
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.7f;
    static constexpr unsigned iNUM_GRIDS = 17;

    // The screen gives the area of the grid; an empty rect takes the primary
    // screen's.
    explicit CTextureSelector(QWidget* parent, const QRect& screen = QRect());
    ~CTextureSelector() override;

    static QSize AreaForScreen(const QRect& screen);

    // The texture chosen for the slider: the pressed thumbnail's number, or
    // the slider's value when the window closed without a choice or could
    // not open.
    int Show(const HDRSlider* slider);

    void SetupGrids();
    unsigned GetGridIdx(int count) const;
    const SGridData& GetGridData() const;
    bool ParameterValid() const;
    void RemoveThumbnails();
    void SetThumbnails();

    unsigned GridIndex() const { return m_uiGridIdx; }
    QPushButton* Button(int row, int column) const { return m_apButtons[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    QButtonGroup* Group() const { return m_pGroup; }

    // Stands in for the modal run (tests): the window is shown; the hook
    // presses or closes, and returns when it is done.
    static std::function<void(CTextureSelector&)> s_RunHook;

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateGrid(QVBoxLayout* layout);

    QRect m_Screen;
    unsigned m_uiGridIdx = 0;
    QSize m_Area;
    int m_iValue = -1;
    int m_iMin = -1;
    int m_iMax = -1;
    int m_iCount = 0;
    Helper::CARGB32Buffer m_bufThumbnail;
    std::array<SGridData, iNUM_GRIDS> m_aGrids{};
    std::array<std::array<QPushButton*, SGridData::iMAX_COLUMNS>, SGridData::iMAX_ROWS> m_apButtons{};
    QButtonGroup* m_pGroup = nullptr;
};
