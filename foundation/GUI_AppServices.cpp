/*
 * Connects the widget kit to the application through two registered interface pointers and gives a
 * fallback answer to queries made while a pointer is null. The free functions look the pointer up
 * on every call, so they work before registration and after it is withdrawn. The
 * collapsible-section store is separate: it reads and writes an ini file and uses neither pointer.
 */
#include "GUI_AppServices.h"

#include <QSettings>

#include <climits>

namespace GUI {

namespace {
IMainWindowServices* g_mainWindowServices = nullptr;
IOptionsServices* g_optionsServices = nullptr;
} // namespace

void SetMainWindowServices(IMainWindowServices* services)
{
    g_mainWindowServices = services;
}

IMainWindowServices* MainWindowServices()
{
    return g_mainWindowServices;
}

void SetOptionsServices(IOptionsServices* services)
{
    g_optionsServices = services;
}

IOptionsServices* OptionsServices()
{
    return g_optionsServices;
}

bool IsSecurityQueryChecked()
{
    return g_optionsServices ? g_optionsServices->IsSecurityQueryChecked() : true;
}

bool CollapsibleValueFromSettings(const QString& key)
{
    return g_mainWindowServices ? g_mainWindowServices->CollapsibleValueFromSettings(key) : true;
}

void CollapsibleValueToSettings(const QString& key, bool open)
{
    if (g_mainWindowServices)
        g_mainWindowServices->CollapsibleValueToSettings(key, open);
}

bool CollapsibleValueContainsSettings(const QString& key)
{
    return g_mainWindowServices && g_mainWindowServices->CollapsibleValueContainsSettings(key);
}

namespace {

const char* const kCollapsiblesFile = "collapsibles.ini";

} // namespace

bool CCollapsibleSettings::ValueFromSettings(const QString& key) const
{
    if (key.isEmpty())
        return true;
    // The folder and file name are joined as they stand, so a folder without its trailing
    // separator would name a different file.
    const QSettings settings(m_sFolder + QLatin1String(kCollapsiblesFile), QSettings::IniFormat);
    return settings.value(key, true).toBool();
}

void CCollapsibleSettings::ValueToSettings(const QString& key, bool open) const
{
    if (key.isEmpty())
        return;
    QSettings settings(m_sFolder + QLatin1String(kCollapsiblesFile), QSettings::IniFormat);
    // The value is written out at the latest when the local settings object is destroyed on
    // return.
    settings.setValue(key, open);
}

bool CCollapsibleSettings::ContainsSettings(const QString& key) const
{
    if (key.isEmpty())
        return false;
    const QSettings settings(m_sFolder + QLatin1String(kCollapsiblesFile), QSettings::IniFormat);
    return settings.contains(key);
}

QString ReplaceStyleSheetCodes(const QString& text)
{
    return g_mainWindowServices ? g_mainWindowServices->ReplaceStyleSheetCodes(text, INT_MAX) : text;
}

QColor StyleColor(const QString& code, bool* ok)
{
    bool parsed = false;
    // Base 16 accepts bare digits: "ff8000" gives red 255, green 128, blue 0. A code left
    // unreplaced, such as STYLE_BACKGROUND, fails to parse.
    const unsigned int value = ReplaceStyleSheetCodes(code).toUInt(&parsed, 16);
    if (ok)
        *ok = parsed;
    return parsed ? QColor::fromRgb(value) : QColor(Qt::black);
}

} // namespace GUI
