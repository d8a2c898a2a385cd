// The widget kit's window on the application's globals. Several widgets read
// the main window (its style codes, the info dock, the show-information
// action, the preview's radius text) and the live options (the security-query
// switch). The kit lives below the application, so it reads them through these
// two interfaces; the application registers its implementations once the main
// window and the options dialog exist. Until then the kit runs with the
// defaults the program has before its main window is built: no main window
// (style codes stay as written, colours resolve to black, no colour field),
// and security queries switched on.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <utility>

namespace GUI {

// What the kit asks of the main window. Called on the GUI thread only.
class IMainWindowServices
{
public:
    virtual ~IMainWindowServices() = default;

    // The text with every style code replaced by the current style's value;
    // the integer has no effect (the kit passes the largest int).
    virtual QString ReplaceStyleSheetCodes(const QString& text, int unused) const = 0;

    // The show-information action: whether it is checked, and setting it
    // without triggering it while applying the state to the info dock.
    virtual bool IsShowInfoActChecked() const = 0;
    virtual void SetShowInfoActChecked(bool checked) = 0;

    // The main window's frame geometry; dialogs centre themselves on it.
    virtual QRect Geometry() const = 0;

    // The info dock: its current document as HTML, replacing its text, and
    // its visibility.
    virtual QString InfoDockHtml() const = 0;
    virtual void UpdateInfoDockText(const QString& html) = 0;
    virtual void SetInfoDockVisible(bool visible) = 0;

    // The preview's text drawn with the brush or filter radius.
    virtual void SetPreviewRadiusText(const QString& text) = 0;

    // The open state of the collapsible sections of docks and tools, by keys
    // their owners choose: open for an empty or unknown key; an empty key is
    // never stored. Without a main window nothing is kept.
    virtual bool CollapsibleValueFromSettings(const QString& key) const
    {
        (void)key;
        return true;
    }
    virtual void CollapsibleValueToSettings(const QString& key, bool open)
    {
        (void)key;
        (void)open;
    }
    virtual bool CollapsibleValueContainsSettings(const QString& key) const
    {
        (void)key;
        return false;
    }
};

// The file that keeps the collapsible sections' state: "collapsibles.ini" in
// a folder (given with its trailing separator). Each call opens it afresh.
class CCollapsibleSettings
{
public:
    explicit CCollapsibleSettings(QString folder) : m_sFolder(std::move(folder)) {}
    bool ValueFromSettings(const QString& key) const;
    void ValueToSettings(const QString& key, bool open) const;
    bool ContainsSettings(const QString& key) const;

private:
    QString m_sFolder;
};

// What the kit asks of the live options.
class IOptionsServices
{
public:
    virtual ~IOptionsServices() = default;
    // The "security queries always shown" check box of the options dialog.
    virtual bool IsSecurityQueryChecked() const = 0;
};

// Registration; not owned. Pass null to unregister (the main window's
// destructor does so).
void SetMainWindowServices(IMainWindowServices* services);
IMainWindowServices* MainWindowServices();
void SetOptionsServices(IOptionsServices* services);
IOptionsServices* OptionsServices();

// Security queries are on while no options are registered: the check box is
// checked by default.
bool IsSecurityQueryChecked();

// The main window's collapsible-section store (see IMainWindowServices).
bool CollapsibleValueFromSettings(const QString& key);
void CollapsibleValueToSettings(const QString& key, bool open);
bool CollapsibleValueContainsSettings(const QString& key);

// The main window's style-code replacement; the text unchanged while there is
// no main window.
QString ReplaceStyleSheetCodes(const QString& text);

// The colour a style code stands for ("STYLE_BACKGROUND", ...): the replaced
// code read as a hexadecimal RGB number. Black when it does not resolve,
// which includes every code while there is no main window.
QColor StyleColor(const QString& code, bool* ok = nullptr);

} // namespace GUI
