// The "Informations-Assistent" group of the post-processing dock: in the
// expert mode, where the finishing panels are hidden, it lists which of
// their functions are still on (film type, optimiser, natural and fractal
// grain), each with a way back to the finish mode and a way to switch it off.
#pragma once

#include <QGroupBox>

class HDRPostProcessingDockWidget;
class QLabel;
class QPushButton;

class PPExpertInfoPanel : public QGroupBox
{
    Q_OBJECT

public:
    enum ELine
    {
        eColorFilter,
        eFilmType,
        eOptimizer,
        eHSLBlend,
        eColorTone,
        eGrainAnalog,
        eGrainFraktal,
        eLineCount
    };
    struct SLine
    {
        QPushButton* pButton = nullptr;
        QLabel* pLabel = nullptr;
        QPushButton* pClearButton = nullptr;
    };

    explicit PPExpertInfoPanel(HDRPostProcessingDockWidget* dock);

    // Shows the lines of the functions that are on now; the area is not told
    // of later changes.
    void RecalcExpertInfoArea();
    bool IsLineShown(ELine line) const;

    SLine m_aLines[eLineCount];
    QLabel* m_pInfoNoneActiveLabel = nullptr;

public slots:
    void infoAreaClearButtonClicked();

private:
    void ShowLine(ELine line, bool show);

    HDRPostProcessingDockWidget* m_pDock;
};
