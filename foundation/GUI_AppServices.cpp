#include "GUI_AppServices.h"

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

QString ReplaceStyleSheetCodes(const QString& text)
{
    return g_mainWindowServices ? g_mainWindowServices->ReplaceStyleSheetCodes(text, INT_MAX) : text;
}

QColor StyleColor(const QString& code, bool* ok)
{
    bool parsed = false;
    const unsigned int value = ReplaceStyleSheetCodes(code).toUInt(&parsed, 16);
    if (ok)
        *ok = parsed;
    return parsed ? QColor::fromRgb(value) : QColor(Qt::black);
}

} // namespace GUI
