/*
 * Holds the single settings record, built on the first call, and forwards its luminance weights.
 */
#include "modelsettings.h"

#include "MP_settings.h"

void SModelSettings::SetLuminanceRGBBySliderValues() const
{
    MP_UI_SetLuminanzConvRGB(m_fLuminanceR, m_fLuminanceG, m_fLuminanceB);
}

SModelSettings& ModelSettings()
{
    static SModelSettings s_Settings;
    return s_Settings;
}
