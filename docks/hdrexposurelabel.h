// The framed, checkable thumbnail label shared by the exposure entries, the
// preset tiles, the timeline and the batch window. A checked label draws a
// wider frame in the selection colour.
#pragma once

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool IsChecked() const { return m_bChecked; }
    // Sets the state and its look; nothing when the label is not checkable.
    void SetChecked(bool checked);
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height);

    bool m_bChecked = false;
    bool m_bCheckable = true;
    // A click on a checked label leaves it checked.
    bool m_bKeepChecked = false;
    // Mouse presses emit nothing and change nothing.
    bool m_bIgnoreClicks = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A narrow variant the program defines for weight colours: a press only
// reports, without toggling or styling.
class HDRExposureLabelWeightColor : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabelWeightColor(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
