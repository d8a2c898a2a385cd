// The crop window: the modal dialog in which the user draws the crop
// rectangle of the exposure series, or of a result about to be saved (then
// with a caption), with an optional fixed aspect, helper lines and centre
// marks. It keeps its crop settings between openings until they are reset;
// its project section is empty, so crops are not part of project files.
#pragma once

#include "GUI_Dialog.h"
#include "Helper_CropData.h"
#include "project.h"

#include <QRect>
#include <QString>
#include <QSize>

#include <functional>
#include <vector>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CShortcutHelper;
class QLabel;
class QPainter;
class QPushButton;

// What the window reads of the main window: the current result picture
// (RGB48; null when there is none), its pixel size under crop settings, and
// the program's accept and cancel button styles. The picture's key names
// the picture the crop is chosen for (its file and size); when it changes,
// the window starts over with the new picture's own frame. An empty key
// never changes.
class ICropWindowHost
{
public:
    virtual ~ICropWindowHost() = default;
    virtual const unsigned short* CropPicture(int* width, int* height) = 0;
    virtual QString CropPictureKey() { return QString(); }
    virtual void CropSizeInPixel(SCropData* data, int* width, int* height) = 0;
    virtual void StyleButton(QPushButton* button, bool apply) = 0;
};

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT

public:
    enum EMode
    {
        eMODE_RESULT_IMAGE = 0,
        eMODE_EXPOSURE_SERIES = 1,
    };

    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fGOLDEN_RATIO = 0.381966f;
    static constexpr float fRULE_OF_THIRDS = 1.0f / 3.0f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;

    // The screen's geometry sizes the window and its handles; an empty rect
    // takes the primary screen's.
    explicit CCropWindow(QWidget* parent, const QRect& screen = QRect());
    ~CCropWindow() override;

    static QSize WindowSizeForScreen(const QRect& screen);
    static int HandleSizeForScreen(const QRect& screen);

    void SetHost(ICropWindowHost* host);

    // Runs the dialog modally; the result is rejected unless it ended accepted.
    SCropResult Show(EMode mode);
    void Reset(bool resetData, bool creation);
    void SetAspect(CAspectRatio::ERatios e);
    void SetAspect(float a, float b);
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper* helper);
    // The caption of `data` over the painter's whole device, without band.
    void DrawText(QPainter& painter, const SCropData& data) const;
    // A copy for the current mode: outside the result-image mode the caption
    // fields keep their reset values.
    SCropData ExtractData(const SCropData& data) const;
    // The selection's relative rectangle as the window hands it out. An
    // untouched selection of a held ratio is the largest rectangle of that
    // ratio: it goes out as the whole picture, which the pipeline narrows to
    // the ratio on the picture's own pixels, so the canvas's rounding (one
    // canvas pixel covers several of the picture's) stays out of the crop.
    Helper::SRangedRectRel HandedOutRel(const Helper::SRangedRectRel& selection) const;
    // The full size of the picture the crop is cut from; false without one.
    bool fullPictureSize(int* width, int* height) const;
    void SyncData();
    void UpdateStatusLabel();
    void StyleButton(QPushButton* button, bool apply);

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    const SCropData& Data() const { return m_sCropData; }
    EMode Mode() const { return m_eMode; }
    int HandleSize() const { return m_iHandleSize; }
    int WindowWidth() const { return m_iWidth; }
    CCropLabel* Canvas() const { return m_pImageLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }

    // Stands in for the modal run (tests): receives the dialog, returns
    // whether it was accepted.
    static std::function<bool(CCropWindow&)> s_RunHook;

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iHandleSize = 3;
    EMode m_eMode = eMODE_EXPOSURE_SERIES;
    SCropData m_sCropData;

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const unsigned short* picture(int* width, int* height);

    ICropWindowHost* m_pHost = nullptr;
    // The host's key of the picture the crop data was chosen for.
    QString m_sPictureKey;
    std::vector<unsigned int> m_bufView;
    CCropLabel* m_pImageLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
};
