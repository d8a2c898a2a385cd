// The supported-camera window: the cameras whose RAW files the program
// reads, grouped by maker with the number of models each, a maker filter,
// and an export of the list as an HTML page opened in the web browser.
#pragma once

#include "hdrdialogs.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace GUI {
class CComboBox;
}

namespace RawCameraTable {
inline constexpr int kCameraCount = 1053;
// "Maker model" entries, in the list's fixed order (hdrrawformatwindow_tables.cpp).
extern const std::array<std::string_view, kCameraCount> kEntries;
} // namespace RawCameraTable

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRRawformatWindow(QWidget* parent);
    ~HDRRawformatWindow() override;

    // Fills the camera list from the table and the maker list from it.
    void CreateData();
    // Rebuilds the HTML text for the filter's current row.
    void CreateText();
    // Closes the window from program code (a project reset).
    void CloseControlled();
    // Where the export goes: the per-user data folder.
    static QString ExportPath();

    // The HTML text last built; the export writes it too.
    const QString& Text() const { return m_strText; }

    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QStringList m_listCameras;
    QStringList m_listProducers;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ReportExportFailure(const QString& text);

    QString m_strText;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
