/*
 * Shows the metadata of one picture in collapsible tables and opens a web map at the position of
 * the series' master. UpdateExif copies the titles and tables, fills the sections and calls
 * resizeContent, which derives the heights from the row counts; ClearExif drops the copies.
 * Categories count from 1 and the arrays from 0, so section i shows category i + 1. The map button
 * does not use that copy: it reads the master of g_pExposureSeries at the moment of the click.
 */
#include "hdrexifdockwidget.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "urlopener.h"

#include "PPParameterControls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>

#include "MP_settings.h"

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setMinimumSize(312, 312);
    setMaximumSize(16777215, 16777215);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < kSections; ++i) {
        auto* section = new HDRCollapsible(this);
        // Headers carry the camera maker's name from the file: never markup.
        section->TitleLabel()->setTextFormat(Qt::PlainText);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        auto* browser = new QTextBrowser(this);
        section->AddWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setOpenLinks(false);
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // True goes with open here, so the first two sections start open. The connection is made
        // after this call, so the initial state triggers no resize.
        section->Collapse(i < 2);
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pCategories[i] = section;
        m_pCategoryTexts[i] = browser;
    }
    auto* gap = new QLabel(this);
    gap->setFixedHeight(10);
    m_pContentLayout->addWidget(gap);

    m_pGPSButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pContentLayout->addWidget(m_pGPSButton);
    m_pGPSButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGPSButton->setFixedHeight(30);
    connect(m_pGPSButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    ShowDefaultCategories();
}

void HDRExifDockwidget::UpdateExif(CExposure* pExposure)
{
    // Null keeps the metadata shown last; ClearExif is the way to empty the dock.
    if (!pExposure)
        return;
    // The two-string form of arg fills both places in one pass, so a file name containing "%1"
    // stays as it is.
    setWindowTitle(tr("%1: %2").arg(m_Title, pExposure->m_strFileName));
    const auto exif = pExposure->GetExif();
    m_ExifTitles = exif.first;
    m_ExifTables = exif.second;
    // Must be set before resizeContent runs, which returns at once while the flag is false.
    m_bHasExif = true;
    for (int i = 0; i < kSections; ++i) {
        const unsigned category = static_cast<unsigned>(i + 1);
        if (m_ExifTitles.contains(category)) {
            m_pCategories[i]->SetHeader(m_ExifTitles.value(category));
            m_pCategoryTexts[i]->setHtml(m_ExifTables.value(category));
            m_pCategories[i]->show();
        } else {
            m_pCategories[i]->hide();
        }
    }
    resizeContent();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int i = 0; i < kSections; ++i) {
        const QSignalBlocker blocker(m_pCategories[i]);
        m_pCategories[i]->Collapse(i < 2);
    }
}

void HDRExifDockwidget::ClearExif()
{
    m_bHasExif = false;
    m_ExifTitles.clear();
    m_ExifTables.clear();
    for (QTextBrowser* browser : m_pCategoryTexts)
        browser->clear();
    setWindowTitle(m_Title);
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExif)
        return;
    int sum = 0;
    for (int i = 0; i < kSections; ++i) {
        HDRCollapsible* section = m_pCategories[i];
        // isHidden reports the section's own hidden state, so sections still count while the dock
        // itself is off screen.
        if (section->isHidden())
            continue;
        if (section->IsOpened()) {
            const int rows = static_cast<int>(
                m_ExifTables.value(static_cast<unsigned>(i + 1)).count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
            // A table with 10 rows gives 17 * 10 + 67 = 237 pixels. Only the bare tag is counted;
            // a row tag with attributes adds no height.
            section->setFixedHeight(17 * rows + 67);
        } else {
            section->setFixedHeight(50);
        }
        section->setFixedWidth(580);
        sum += section->height();
    }
    // The sections' width, also when the first section is hidden.
    m_pContentWidget->setFixedWidth(580 + 20);
    // With one section of 10 rows open and two closed, the sum is 237 + 50 + 50 = 337 and the
    // content is 387 pixels high.
    m_pContentWidget->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

QString HDRExifDockwidget::MapAddress() const
{
    CExposure* master = g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
    if (!master || master->GetGPSNSvalue().isEmpty())
        return QString();
    // Only exactly "S" and "W" give a minus. The values "33.86" with "S" and "151.21" with "E" end
    // the address in "#map=17/-33.86/151.21".
    const QString latSign = master->m_strGPSLatitudeRef == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString lonSign = master->m_strGPSLongitudeRef == QLatin1String("W") ? QStringLiteral("-") : QString();
    return m_sMapBaseAddress + QStringLiteral("#map=17/") + latSign + master->GetGPSNSvalue() + QStringLiteral("/") +
           lonSign + master->GetGPSWEvalue();
}

void HDRExifDockwidget::gpsButtonClicked()
{
    const QString address = MapAddress();
    if (address.isEmpty())
        return;
    const QUrl url(address);
    // The log names the map page only: the position says where the user was,
    // and a log is read and passed on by others.
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("OpenURL: %s\n",
                    url.toString(QUrl::RemoveFragment | QUrl::RemoveQuery | QUrl::RemoveUserInfo).toUtf8().constData());
    Platform::OpenWebUrl(url);
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    CExposure* master = g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
    // Decided anew on each show, so the button follows a master that changed while the dock was
    // hidden.
    m_pGPSButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (isVisible()) {
        // Comes after resizeContent, which sets a maximum width of its own and would otherwise
        // loosen the docked width of 312. A floating dock may grow to the content width plus 20.
        if (isFloating()) {
            setMinimumWidth(312);
            setMaximumWidth(m_pContentWidget->width() + 20);
        } else {
            setFixedWidth(312);
        }
    }
}
