/*
 * Shows, styles and serves the export buttons. The main window is reached by method name through
 * Qt's meta-object system, so its class need not be known here, but those methods must stay slots
 * or invokable under exactly these names.
 */
#include "exportarea.h"

#include "hostapplications.h"

#include <QLatin1String>
#include <QMetaObject>
#include <QPushButton>
#include <QString>

#include "MP_settings.h"

namespace ExportArea {

void ShowFor(const Buttons& buttons, const QString& sourceApplication, const QString& pluginType)
{
    // The send buttons stand in the hosts' order.
    const int host = HostApplication::Find(sourceApplication);
    // A host index that matches no button hides all the send buttons.
    for (int i = 0; i < HostApplication::eHostCount; ++i)
        buttons[size_t(i)]->setVisible(host == i);
    buttons[3]->setVisible(pluginType == QLatin1String("FILTER"));
}

void Style(const Buttons& buttons, QWidget* window)
{
    if (!window)
        return;
    for (QPushButton* button : buttons)
        QMetaObject::invokeMethod(window, button == buttons[3] ? "SetButtonStyleRed" : "SetButtonStyleGreen",
                                  Q_ARG(QPushButton*, button));
}

void Send(QWidget* window)
{
    QMetaObject::invokeMethod(window, "SendToImportApplication");
}

void Cancel(QWidget* window)
{
    // Must precede the exit call, so that the question is already off when the program ends.
    MP_UI_SetAskForSaveProjectMode(0);
    QMetaObject::invokeMethod(window, "exit");
}

} // namespace ExportArea
