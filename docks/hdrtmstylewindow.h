// Asks which of five HDR looks the user prefers, each a large picture
// button with its name. A picture click records the style (0 to 4) and
// closes; any other way of closing leaves -1.
#pragma once

#include "hdrdialogs.h"

class QLabel;
class QPushButton;

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kStyleCount = 5;

    explicit HDRTMStyleWindow(QWidget* parent);
    void CloseControlled();

    int m_iSelectedStyle = -1;
    QLabel* m_pHeadingLabel = nullptr;
    QLabel* m_apNameLabels[kStyleCount] = {};
    QPushButton* m_apStyleButtons[kStyleCount] = {};

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
