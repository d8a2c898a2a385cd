// The free interface style: a base colour picked from a colour field (bright
// or dark variant) and the rounded-design flag. The caller hands the current
// values in with SetData, runs the dialog and reads m_iStyleColor and
// m_bStyleBorder back: the confirmed values, or the given ones when the
// dialog was left any other way.
#pragma once

#include "hdrdialogs.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

// A label that reports presses and drags as fractions of its size.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(const QPointF& position);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);

    void SetData(int colour, bool rounded);

    int m_iStyleColor = 0x5F5F5F;
    bool m_bStyleBorder = false;
    int m_iCurrentColor = 0x5F5F5F;
    bool m_bCurrentBorder = false;
    float m_fPosX = 0.5f;
    float m_fPosY = 0.5f;
    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel* m_pColorLabel = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateColorSelectLabel(float x, float y);
};
