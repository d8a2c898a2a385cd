// A stack that holds several controls in one place and shows one of them, or
// an empty placeholder of the same size, at a time. Only the shown control is
// active (enabled); page 0 is the placeholder, object i is page i + 1.
#pragma once

#include "GUI_Slider.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVector>

namespace GUI {

template<typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent)
        : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    // The object's index; -1 for null. An object already held keeps its index.
    int AddObject(T* object)
    {
        if (!object)
            return -1;
        const int existing = static_cast<int>(m_Objects.indexOf(object));
        if (existing >= 0)
            return existing;
        if (count() == 0) {
            // The placeholder takes the first object's size rules, so the
            // capsule keeps its place in the layout while nothing is shown.
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            auto* placeholder = new QWidget(this);
            placeholder->setAttribute(Qt::WA_NoSystemBackground);
            placeholder->setAttribute(Qt::WA_TranslucentBackground);
            placeholder->setSizePolicy(object->sizePolicy());
            placeholder->setMinimumSize(object->minimumSize());
            placeholder->setMaximumSize(object->maximumSize());
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_Objects.append(object);
        object->setVisible(true);
        addWidget(object);
        return static_cast<int>(m_Objects.indexOf(object));
    }

    T* GetObject(int index) const
    {
        if (Helper::MathIsIndexValid(index, static_cast<int>(m_Objects.size())))
            return m_Objects[index];
        Helper::TraceLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
        return nullptr;
    }

    // -1 (or any index without an object) shows the placeholder.
    void ShowObject(int index)
    {
        const int n = static_cast<int>(m_Objects.size());
        for (int i = 0; i < n; ++i) {
            if (IsObjectActive(i) != (i == index))
                ActivateObject(i, i == index);
        }
        const int page = Helper::MathIsIndexValid(index, n) ? index + 1 : 0;
        if (page != currentIndex() && Helper::MathIsIndexValid(page, count()))
            setCurrentIndex(page);
    }

    int NumObjects() const { return static_cast<int>(m_Objects.size()); }

protected:
    QVector<T*> m_Objects;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;
    void ActivateObject(int index, bool active) override { m_Objects[index]->SetEnabled(active); }
    bool IsObjectActive(int index) const override { return m_Objects[index]->IsEnabled(); }
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;
    void ActivateObject(int index, bool active) override { m_Objects[index]->setEnabled(active); }
    bool IsObjectActive(int index) const override { return m_Objects[index]->isEnabled(); }
};

} // namespace GUI
