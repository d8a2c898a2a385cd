#include "globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    // A takeover still running ends as any other does: its tool resets its
    // button and cursor before the new one starts.
    if (s_pInstance && s_pInstance->m_bActive)
        Deactivate();
    delete s_pInstance;
    s_pInstance = new CGlobalState(receiver);
    receiver->eventActivate();
    // Installed after the application object's own filter, so it runs first.
    QCoreApplication::instance()->installEventFilter(s_pInstance);
    s_pInstance->m_bActive = true;
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance || !s_pInstance->m_bActive)
        return;
    s_pInstance->m_bActive = false;
    s_pInstance->m_pReceiver->eventDeactivate();
    QCoreApplication::instance()->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void CGlobalState::Release(IGlobalStateReceiver* receiver)
{
    if (!s_pInstance || s_pInstance->m_pReceiver != receiver)
        return;
    Deactivate();
    DeleteInstance();
}

bool CGlobalState::eventFilter(QObject* obj, QEvent* event)
{
    // The window system hands input to a top-level window first, which passes
    // it on to the widget under the pointer or with the focus: the receiver
    // judges it there, or a click on the preview would end a pick before the
    // preview saw it.
    if (obj->isWindowType())
        return QObject::eventFilter(obj, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop: {
        // A receiver that throws must not leave the filter installed: every
        // later event of the program would go to it.
        bool endTakeover = true;
        try {
            endTakeover = m_pReceiver->eventFilter(obj, event);
        } catch (...) {
            Deactivate();
            throw;
        }
        if (!endTakeover)
            return true;
        Deactivate();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}
