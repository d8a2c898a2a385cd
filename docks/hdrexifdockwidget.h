// The EXIF dock: the metadata of one picture in eight collapsible category
// sections, each an HTML table with one row per tag, and a button that opens
// the position where the series' master picture was taken on a web map.
// The picture collects and formats its metadata; the dock lays the
// categories out and sizes them to their rows.
#pragma once

#include "hdrdockwidget.h"

#include <QMap>
#include <QString>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int kSections = 8;
    // The map page the GPS button opens; it takes "#map=zoom/lat/lon".
    static constexpr const char* kDefaultMapBaseAddress = "https://www.openstreetmap.org/";

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void UpdateExif(CExposure* pExposure);
    // Opens sections 1 and 2 and closes the others, without resizing.
    void ShowDefaultCategories();
    // Forgets the shown metadata (the project is reset): the dock keeps its
    // own copy, so no picture is read after it is gone.
    void ClearExif();
    // No help text.
    void GetInfoText(QString& text) override { Q_UNUSED(text); }

    // The web map page's base address (a setting).
    void SetMapBaseAddress(const QString& address) { m_sMapBaseAddress = address; }
    QString MapBaseAddress() const { return m_sMapBaseAddress; }
    // The address the GPS button opens for the series' master picture; empty
    // without series, master or position.
    QString MapAddress() const;
    // The HTML table shown for a category (empty when none).
    QString ShownTable(unsigned category) const { return m_ExifTables.value(category); }

    HDRCollapsible* m_pCategories[kSections] = {};
    QTextBrowser* m_pCategoryTexts[kSections] = {};
    QPushButton* m_pGPSButton = nullptr;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The titles and tables shown last, by category; a copy of the picture's.
    bool m_bHasExif = false;
    QMap<unsigned, QString> m_ExifTitles;
    QMap<unsigned, QString> m_ExifTables;
    QString m_sMapBaseAddress = QString::fromLatin1(kDefaultMapBaseAddress);
};
