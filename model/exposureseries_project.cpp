// The series' section of the project file. Written with the project files
// work; until then the series takes part in the project walk and writes
// nothing.
#include "exposureseries.h"

void CExposureSeries::SaveProject(QSettings&, const QString&) const {}

void CExposureSeries::LoadProject(QSettings&, const QString&) {}
