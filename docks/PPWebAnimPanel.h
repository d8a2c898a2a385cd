// The "Web-Animationen" group of the post-processing dock: a title, an author
// and a JPEG quality handed to the main window's before-and-after web
// animation. The group is built hidden and no mode of the dock shows it. The
// animations themselves belong to the main window, which registers them here;
// without them the save button stays disabled.
#pragma once

#include <QGroupBox>
#include <QString>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;

namespace GUI {
class CLineEdit;
}

// The main window's animation exports, with its own argument order: the
// metadata switch, an unused integer, the JPEG quality, the frame width
// (0 automatic), the four 3D effect selections, author and title. Author and
// title are plain text; the exports escape them where they write markup.
class IPPAnimationExports
{
public:
    virtual ~IPPAnimationExports() = default;
    virtual void CalcWebAnim(bool useMasterMetadata, int unused, int quality, int width, int focalFlags,
                             int lightFlags, int rotationFlags, int stereoType, const QString& author,
                             const QString& title) = 0;
    virtual void CalcVideoAnim(bool useMasterMetadata, int unused, int quality, int width, int focalFlags,
                               int lightFlags, int rotationFlags, int stereoType, const QString& author,
                               const QString& title) = 0;
};

class PPWebAnimPanel : public QGroupBox
{
    Q_OBJECT

public:
    // Not owned; null unregisters. Enables or disables the live dock's save
    // button.
    static void SetExports(IPPAnimationExports* exports);
    static IPPAnimationExports* Exports();

    explicit PPWebAnimPanel(HDRPostProcessingDockWidget* dock);

    // The slider's quality 10..100.
    int Quality() const;
    void UpdateSaveButton();

    GUI::CLineEdit* m_pWebAnimTitleEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimJpgQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;

public slots:
    void webAnimSaveButtonClicked();
    // The same animation as a movie; no control is connected to it.
    void webAnimVideoSaveButtonClicked();
};
