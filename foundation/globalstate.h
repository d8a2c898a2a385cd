// Lets one tool at a time take over the application's mouse-button, key and
// drop events (the position picker's pipette, for example): the tool sees
// them before the widget under the cursor does.
#pragma once

#include <QObject>

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    // false swallows the event and keeps the takeover; true ends the
    // takeover and lets this event through.
    virtual bool eventFilter(QObject* obj, QEvent* event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    static void Activate(IGlobalStateReceiver* receiver);
    static void Deactivate();
    static void DeleteInstance();
    static CGlobalState* instance() { return s_pInstance; }
    IGlobalStateReceiver* Receiver() const { return m_pReceiver; }
    // Ends a takeover held by this receiver (one that is going away).
    static void Release(IGlobalStateReceiver* receiver);

    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

    IGlobalStateReceiver* m_pReceiver = nullptr;
    // Between Activate and the end of the takeover.
    bool m_bActive = false;
    static CGlobalState* s_pInstance;
};
