#include "hdrimagepreview.h"

#include <QLabel>

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* /*imageToolBar*/, QToolBar* /*secondToolBar*/)
    : QScrollArea(parent)
{
    m_pPictureLabel = new QLabel(this);
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    setWidget(m_pPictureLabel);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
}

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    m_pPictureLabel->setPixmap(pixmap);
}
