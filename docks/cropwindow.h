// The crop window: the modal dialog in which the user chooses the crop
// rectangle of the exposure series or of a saved result. It keeps its crop
// settings between openings until they are reset.
//
// The full selection canvas (handles, aspect presets, helper overlays,
// caption bar) is not built yet: the dialog asks for the rectangle as four
// edges in percent of the picture, which is what the callers read of it.
#pragma once

#include "GUI_Dialog.h"
#include "Helper_CropData.h"

#include <functional>

class QDoubleSpinBox;
class QPainter;

class CCropWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EMode
    {
        eMODE_RESULT_IMAGE = 0,
        eMODE_EXPOSURE_SERIES = 1,
    };

    explicit CCropWindow(QWidget* parent);

    // Runs the dialog modally; the result is rejected unless it ended accepted.
    SCropResult Show(EMode mode);
    // With `resetData` the crop settings return to their reset values.
    void Reset(bool resetData, bool creation);
    // The caption of `data` over the painter's whole device, without band.
    void DrawText(QPainter& painter, const SCropData& data) const;
    // A copy for the current mode: outside the result-image mode the caption
    // fields keep their reset values.
    SCropData ExtractData(const SCropData& data) const;

    const SCropData& Data() const { return m_sCropData; }
    EMode Mode() const { return m_eMode; }

    // Stands in for the modal run (tests): receives the dialog, returns
    // whether it was accepted; the dialog's settings are then handed out.
    static std::function<bool(CCropWindow&)> s_RunHook;
    // The settings the dialog edits; a test hook may change them.
    SCropData m_sCropData;

private:
    void syncEdges();
    void takeEdges();

    EMode m_eMode = eMODE_EXPOSURE_SERIES;
    QDoubleSpinBox* m_pEdges[4] = {};
};
