// The descriptors of the RAW adjust window's value controls: for each value
// its item, integer range and default, texts, styling and the smallest
// picture side at which its control is usable, in three tables (sliders,
// spin boxes, check boxes) built once with the window.
#pragma once

#include "rawmodulegroupdata.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

struct SRawModuleValueDescBase
{
    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(CRawModuleGroupData::EItem item, int minImageSize)
        : eItem(item)
        , iMinImageSize(minImageSize)
    {
    }
    // Registers the value as active; nothing for spacers and custom controls.
    virtual void SetValueActive() const {}

    CRawModuleGroupData::EItem eItem = static_cast<CRawModuleGroupData::EItem>(-1);
    // Smallest side of the picture at which the control is usable; 0 or
    // less: always.
    std::int32_t iMinImageSize = -1;
};

template<typename T>
struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    SRawModuleValueDesc() = default;
    // The item numbered like the value (the spin boxes).
    explicit SRawModuleValueDesc(T value)
        : SRawModuleValueDescBase(static_cast<CRawModuleGroupData::EItem>(value), -1)
        , eValue(value)
    {
    }
    SRawModuleValueDesc(T value, CRawModuleGroupData::EItem item, int minImageSize)
        : SRawModuleValueDescBase(item, minImageSize)
        , eValue(value)
    {
    }
    void SetValueActive() const override { CRawModuleContentManagement::sSetValueActive(eValue); }

    T eValue = static_cast<T>(-1);
};

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max,
                             int defaultValue)
        : SRawModuleValueDesc(value)
        , iMin(min)
        , iMax(max)
        , iDefault(defaultValue)
    {
    }
    int GetDefault() const { return iDefault; }
    // The default as a relative position 0..1; 0 for an empty range.
    float GetDefaultRel() const;

    std::int32_t iMin = 0;
    std::int32_t iMax = 0;
    std::int32_t iDefault = 0;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool defaultValue)
        : SRawModuleValueDesc(value)
        , bDefault(defaultValue)
    {
    }
    bool GetDefault() const { return bDefault; }

    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max,
                         int defaultValue, const QString& label, const QString& left, const QString& right,
                         const QString& unit, const QString& gradient, const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, defaultValue)
        , strGradient(gradient)
        , strLabel(label)
        , strLeft(left)
        , strRight(right)
        , strUnit(unit)
        , strToolTip(toolTip)
    {
    }
    QString strGradient;
    QString strLabel;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max,
                          int defaultValue, const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, defaultValue)
        , strStyleSheet(styleSheet)
        , strToolTip(toolTip)
    {
    }
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool defaultValue,
                           int param, const QString& label, const QString& toolTip)
        : SRawModuleValueBoolDesc(value, defaultValue)
        , iParam(param)
        , strLabel(label)
        , strToolTip(toolTip)
    {
    }
    // Kept with the descriptor; nothing reads it.
    std::int32_t iParam = 0;
    QString strLabel;
    QString strToolTip;
};

struct SRawModuleSpacerDesc : SRawModuleValueDescBase
{
    using SRawModuleValueDescBase::SRawModuleValueDescBase;
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
    using SRawModuleValueDescBase::SRawModuleValueDescBase;
};

template<typename T>
class CRawModuleDescContainer : public QObject
{
public:
    int GetNumDescs() const { return static_cast<int>(m_aDescs.size()); }
    // The default descriptor (item and value -1) outside the table.
    const T& GetDesc(int index) const
    {
        return index >= 0 && index < GetNumDescs() ? m_aDescs[index] : m_descDefault;
    }
    // The first descriptor of the item; null when the table has none.
    const T* FindDesc(CRawModuleGroupData::EItem item) const
    {
        for (const T& desc : m_aDescs)
            if (desc.eItem == item)
                return &desc;
        return nullptr;
    }

protected:
    T m_descDefault;
    QVarLengthArray<T, 256> m_aDescs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent)
        : QObject(parent)
    {
    }
    // The values of an untouched window: every slider and number box at its
    // descriptor's relative default, every switch at its default.
    SRawModuleData DefaultData() const;
    // What the controls panel registers when it has built one control per
    // descriptor and the three custom controls: their values and items.
    void RegisterAvailable() const;
    // The activation pass for a picture whose shorter side has the given
    // length (0: no picture): the controls usable at that size, their
    // values and their groups become active; everything else inactive.
    void Activate(const CRawModuleGroupData& groups, int shorterSide) const;
    // The group that shows an item; items inside a custom control belong
    // to that control's group. -1 for none.
    static int GroupOfItem(const CRawModuleGroupData& groups, CRawModuleGroupData::EItem item);
    CRawModuleSliderDescContainer m_Sliders;
    CRawModuleSpinBoxDescContainer m_SpinBoxes;
    CRawModuleCheckBoxDescContainer m_CheckBoxes;
};
