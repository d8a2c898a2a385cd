// The entry of the exposure dock: one picture of the series with a
// thumbnail of the picture and of its weight map, its global weight and
// exposure value as sliders, a delete button, and the entry's check mark,
// which is the picture's Active flag. Every user action becomes a signal
// carrying the picture; the main window changes the series. The entry writes
// nothing into the picture.
#pragma once

#include <QGroupBox>

class CExposure;
class HDRExposureLabel;
class HDRSlider;
class IExposureDockHost;
class QCheckBox;
class QLabel;
class QPushButton;

using f32 = float;

namespace EWeightColor {
enum EWeightColor { None = -1 };
}

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent, IExposureDockHost* host = nullptr);

    void SetExposure(CExposure* pExposure, bool picturesOnly);
    void SetLabelHighlights(bool image, bool weight);
    EWeightColor::EWeightColor GetWeightColor() const { return EWeightColor::None; }
    void MakeSyntheticClickable();

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pImageLabel = nullptr;
    HDRExposureLabel* m_pWeightLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pEVSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked() {}
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void renderThumbnails();
    // Exchanges the entry's picture with its neighbour at offset -1 or +1.
    void moveBy(int offset);

    IExposureDockHost* m_pHost = nullptr;
};
