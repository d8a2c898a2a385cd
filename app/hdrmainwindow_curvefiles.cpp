// The file dialogs of the position picker's curve files: both open in the
// presets folder of the options when one is set, else in the remembered
// dialog folder, else in the per-user data folder; the picker reads and
// writes the chosen file itself, which always ends in ".ini".
#include "hdrmainwindow.h"

#include "hdroptionswindow.h"
#include "hdrpositionpicker.h"

#include <QFileInfo>

QString HDRMainWindow::curveFileStartFolder() const
{
    QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS) : QString();
    if (!presets.isEmpty())
        folder = presets;
    if (folder.isEmpty())
        folder = m_sUserFolder;
    return folder;
}

// A chosen curve file's folder is remembered only while no presets folder
// is set: that folder is the user's fixed place for curves.
void HDRMainWindow::rememberCurveFileFolder(const QString& path) const
{
    if (path.isEmpty())
        return;
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS).isEmpty())
        return;
    pathToFolderSettings(QFileInfo(path).absoluteFilePath(), QStringLiteral("lastDialogPath"), true);
}

QString HDRMainWindow::SplineSaveFileDialog()
{
    QString start = curveFileStartFolder();
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    const QString title = tr("Kurvendatei speichern");
    QString proposed = start + tr("My Curve");
    for (;;) {
        QString path =
            seriesAsker().SaveFile(title, proposed, tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr);
        // The load dialog lists ".ini" files only, so a name without that
        // extension gets it. The dialog asked about replacing the name as
        // typed, not about the file written now.
        if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) != 0) {
            path += QStringLiteral(".ini");
            const QString question = tr("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName());
            if (QFileInfo::exists(path) && !seriesAsker().YesNo(title, question)) {
                proposed = path;
                continue;
            }
        }
        rememberCurveFileFolder(path);
        return path;
    }
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    const QString path = seriesAsker().OpenFile(tr("Kurvendatei einladen"), curveFileStartFolder(),
                                                tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    rememberCurveFileFolder(path);
    return path;
}

void HDRMainWindow::connectCurveFileDialogs()
{
    HDRPositionPicker::s_SplineSaveFileDialog = [this] { return SplineSaveFileDialog(); };
    HDRPositionPicker::s_SplineLoadFileDialog = [this] { return SplineLoadFileDialog(); };
}

void HDRMainWindow::releaseCurveFileDialogs()
{
    HDRPositionPicker::s_SplineSaveFileDialog = nullptr;
    HDRPositionPicker::s_SplineLoadFileDialog = nullptr;
}
