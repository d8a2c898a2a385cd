// The histogram dock: a histogram picture of what the central preview shows,
// with five check boxes choosing its curves. The dock draws nothing itself:
// it reports changes and clicks, and the main window draws the histogram,
// reading the boxes, and hands it back through SetPixmap.
#pragma once

#include "hdrdockwidget.h"

#include <QLabel>

class QCheckBox;

// A label that reports every mouse press.
class _QLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetPixmap(const QPixmap& pixmap);
    // No help text.
    void GetInfoText(QString& text) override { Q_UNUSED(text); }

    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
