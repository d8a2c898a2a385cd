// One colour in a compact row: up to three component spin boxes (red, green,
// blue, or hue, saturation, lightness) and a small colour field. Set pushes a
// colour in without any signal; a user edit of a component changes the
// colour and is reported by SigValueChanged().
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <memory>

class QHBoxLayout;

namespace GUI {

class CSpinBoxExt;

class CColorElement : public QWidget
{
    Q_OBJECT

public:
    enum EMode
    {
        eRGB = 0,
        eHSL = 1,
        eNone = 2
    };

    static const QColor colDEFAULT_COLOR;

    CColorElement(EMode mode, const QSize& fieldSize, QWidget* parent);
    CColorElement(EMode mode, bool field, QWidget* parent);

    // Never emits; the second argument changes nothing.
    void Set(const QColor& c, bool silent = true);
    QColor Get() const { return m_Color; }
    EMode GetMode() const { return m_eMode; }
    void SetReadOnly(bool readOnly);
    void SetEnabled(bool enabled);
    bool AreComponensValid() const;
    bool IsColorFieldVald() const;
    void UpdateColorComponents();
    void UpdateColorField();

    CSpinBoxExt* Component(int i) const { return (i >= 0 && i < 3) ? m_pComponents[i] : nullptr; }
    QLabel* ColorField() const { return m_pColorField; }

signals:
    void SigValueChanged();

private slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    // The colour field; its border takes the style's colour at every show.
    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent);

    protected:
        void showEvent(QShowEvent* e) override;
    };

    void Construct(EMode mode, QSize fieldSize);
    void CreateRGBComponens(QHBoxLayout* layout);
    void CreateHSLComponens(QHBoxLayout* layout);
    void CreateComponens(QHBoxLayout* layout, const int* maxima, const QString& base, const QString* extra);
    CSpinBoxExt* CreateComponent(int max, const QString& base, const QString& extra);
    void CreateColorField(QHBoxLayout* layout, const QSize& size);

    EMode m_eMode = eRGB;
    QColor m_Color;
    CSpinBoxExt* m_pComponents[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pColorField = nullptr;
    std::unique_ptr<QPixmap> m_pColorPixmap;
};

} // namespace GUI
