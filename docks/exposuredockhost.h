// What the exposure dock and its entry ask of the main window: the
// receivers of the entry's signals and the few commands the entry and the
// dock give. The main window implements it; tests put a recording fake in
// its place.
#pragma once

class CExposure;

class IExposureDockHost
{
public:
    virtual ~IExposureDockHost() = default;

    // Receivers of the entry's signals.
    virtual void activateExposure(CExposure* pExposure, bool bActive) = 0;
    virtual void syntheticExposure(CExposure* pExposure) = 0;
    virtual void deleteExposure(CExposure* pExposure) = 0;
    virtual void displayExposureColour(CExposure* pExposure) = 0;
    virtual void displayExposureWeightmap(CExposure* pExposure) = 0;
    virtual void globalWeightChanged(CExposure* pExposure, float fGlobalWeight) = 0;
    virtual void synExposureValueChanged(CExposure* pExposure, float fExposureValue) = 0;

    // Commands.
    virtual void ClearAllSelectedExposureDockStates() = 0;
    virtual void UpdateHDRForced(bool show) = 0;
    virtual void RemoveUnusedImagesFromExposureSeries() = 0;
    virtual void AnalyseExposureSeries() = 0;
    virtual void ResetAnalyseExposureSeries() = 0;
};
