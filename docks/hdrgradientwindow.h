// A small modal picker of the 56 preset gradients for an operator's
// geometry. The window only shows the presets and reports the choice: after
// exec() m_iSelectedGradient is the chosen preset (0 to 55) or -1.
#pragma once

#include "hdrdialogs.h"

class QPushButton;

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kGradientCount = 56;

    explicit HDRGradientWindow(QWidget* parent);
    void CloseControlled();

    QPushButton* m_apGradientButtons[kGradientCount] = {};
    QPushButton* m_pCloseButton = nullptr;
    int m_iSelectedGradient = -1;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
