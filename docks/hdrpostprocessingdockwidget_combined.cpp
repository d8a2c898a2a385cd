// The combined area of the post-processing dock: one collapsible with an
// open button for the RAW adjust window, the local adjustments and the
// corrections, each with an information button beside it. The dock shows
// the separate groups instead; the area is built only on request.
#include "hdrpostprocessingdockwidget.h"

#include "GUI_PushButton.h"
#include "PPParameterControls.h"
#include "PPStencilPanel.h"
#include "PPToolWindows.h"
#include "hdrcollapsible.h"
#include "hdrdialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SCombinedRow
{
    const char* icon;
    const char* text;
    const char* tooltip;
    const char* info;
};

const SCombinedRow kCombinedRows[] = {
    {"RAW_open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CombinedRAWSelectiveStencil RAW Fenster Öffnen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CombinedRAWSelectiveStencil RAW Fenster Öffnen Tooltip"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "combinedRAWSelectiveStencil Info RAW Message Text")},
    {"SP_open",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CombinedRAWSelectiveStencil Lokale Anpassungen öffnen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                       "CombinedRAWSelectiveStencil Lokale Anpassungen öffnen Tooltip"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "combinedRAWSelectiveStencil Info SelectivePainter Message Text")},
    {"Stencil_open",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CombinedRAWSelectiveStencil Korrekturfenster Öffnen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CombinedRAWSelectiveStencil Korrekturfenster Öffnen Tooltip"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "combinedRAWSelectiveStencil Info StencilPainter Message Text")},
};

} // namespace

void HDRPostProcessingDockWidget::InitializeCombinedRAWSelectiveStencilArea()
{
    if (m_pCombinedRAWSelectiveStencilCollapsible)
        return;
    auto* area = new HDRCollapsible(this);
    m_pCombinedRAWSelectiveStencilCollapsible = area;
    area->SetHeader(tr("CombinedRAWSelectiveStencil Title"));
    area->setFixedWidth(285);
    area->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    area->setToolTip(PPParameterControls::ToolTip(tr("CombinedRAWSelectiveStencil Box Tooltip")));
    area->TransferTooltipToTitle();
    m_pContentLayout->addWidget(area);
    auto* layout = new QVBoxLayout;
    area->InsertLayout(layout, true);

    for (size_t i = 0; i < std::size(kCombinedRows); ++i) {
        const SCombinedRow& row = kCombinedRows[i];
        auto* open = new QPushButton(QIcon::fromTheme(QString::fromLatin1(row.icon)),
                                     QStringLiteral(" ") + tr(row.text), area);
        open->setFixedHeight(32);
        open->setToolTip(PPParameterControls::ToolTip(tr(row.tooltip)));
        auto* info = new GUI::CPushButton(area);
        info->SetTooltipEnabled(false);
        info->setIcon(QIcon::fromTheme(QStringLiteral("QualityInfo")));
        info->setFixedSize(22, 22);
        connect(info, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
        auto* line = new QHBoxLayout;
        line->addWidget(open);
        line->addWidget(info);
        layout->addLayout(line);
        area->AddWidgetToHideList(open);
        area->AddWidgetToHideList(info);
        m_apCombinedOpenButtons[i] = open;
        m_apCombinedInfoButtons[i] = info;
    }
    connect(m_apCombinedOpenButtons[0], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::rawOpenButtonClicked);
    connect(m_apCombinedOpenButtons[1], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_apCombinedOpenButtons[2], &QPushButton::clicked, m_pStencilPanel,
            &PPStencilPanel::stencilOpenButtonClicked);
}

void HDRPostProcessingDockWidget::rawOpenButtonClicked()
{
    if (IPPToolWindows* tools = PPToolWindows::Get())
        tools->ShowRawModule();
}

void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    QString text;
    for (size_t i = 0; i < std::size(kCombinedRows); ++i)
        if (sender() && sender() == m_apCombinedInfoButtons[i])
            text = tr(kCombinedRows[i].info);
    if (text.isEmpty())
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("combinedRAWSelectiveStencil Info Message Box Title"), text,
                      QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}
