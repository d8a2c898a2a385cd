#include "SePa_Selector.h"

#include "Helper_Trace.h"

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void CSePa_Selector::Init(int iSelectedTexture)
{
    m_iSelectedTexture = iSelectedTexture;
}

void CSePa_Selector::Reset() {}

void CSePa_Selector::OnClose()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnClose()"));
    if (m_iSelectedTexture >= 0)
        emit SigTextureSelect(m_iSelectedTexture);
    emit SigClose();
}
