// Stand-in main windows for widget tests. NullMainWindow answers as the
// program does before its main window exists; CollapsibleStoreWindow keeps
// what the program's main window keeps of collapsible sections, their state
// in the program's file in a folder, and is registered while it lives.
#pragma once

#include "GUI_AppServices.h"

namespace TestSupport {

class NullMainWindow : public GUI::IMainWindowServices
{
public:
    QString ReplaceStyleSheetCodes(const QString& text, int) const override { return text; }
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool) override {}
    QRect Geometry() const override { return QRect(0, 0, 1920, 1200); }
    QString InfoDockHtml() const override { return {}; }
    void UpdateInfoDockText(const QString&) override {}
    void SetInfoDockVisible(bool) override {}
    void SetPreviewRadiusText(const QString&) override {}
};

class CollapsibleStoreWindow : public NullMainWindow
{
public:
    explicit CollapsibleStoreWindow(const QString& folder) : m_Store(folder) { GUI::SetMainWindowServices(this); }
    ~CollapsibleStoreWindow() override { GUI::SetMainWindowServices(nullptr); }

    bool CollapsibleValueFromSettings(const QString& key) const override { return m_Store.ValueFromSettings(key); }
    void CollapsibleValueToSettings(const QString& key, bool open) override { m_Store.ValueToSettings(key, open); }
    bool CollapsibleValueContainsSettings(const QString& key) const override { return m_Store.ContainsSettings(key); }

private:
    GUI::CCollapsibleSettings m_Store;
};

} // namespace TestSupport
