// The dock's builders of the panels that keep their own state in a class of
// their own: grain and the rest of the finishing column.
#include <QVBoxLayout>

#include "PPGrainPanel.h"
#include "PPPOIPanel.h"
#include "PPExpertInfoPanel.h"
#include "hdrpostprocessingdockwidget.h"

void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    m_pGrainPanel = new PPGrainPanel(this);
    m_pContentLayout->addWidget(m_pGrainPanel);
}

void HDRPostProcessingDockWidget::InitializePointOfInterestArea()
{
    m_pPOIPanel = new PPPOIPanel(this);
    m_pContentLayout->addWidget(m_pPOIPanel);
}

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    m_pExpertInfoPanel = new PPExpertInfoPanel(this);
    m_pContentLayout->addWidget(m_pExpertInfoPanel);
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    m_pExpertInfoPanel->RecalcExpertInfoArea();
}
