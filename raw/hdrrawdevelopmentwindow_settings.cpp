// The options file "rawdev.ini": 52 keys named after the controls, in a fixed
// order. The file is written in that order by our own writer (the settings
// library would sort the keys) and replaced in one step; it is read through
// the settings library, which also accepts the older typed-variant floats.
// Every value is checked against its control before it is applied: an index
// that names no item or a value that is no finite number keeps the default,
// because the loader indexes tables with them.
#include "hdrrawdevelopmentwindow.h"

#include "GUI_ComboBox.h"
#include "hdrslider.h"
#include "project/atomicfile.h"
#include "userfolders.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Decides how a value is turned into text and back, and to which class the control pointer is
// cast. The casts are static, so a kind that does not fit its control is not noticed at run time.
enum class EKind { Check, Index, Scale, Slider };

struct SKey
{
    // The key in the file. After a rename, the value stored under the old key is no longer found
    // and the control keeps its state.
    const char* m_pName;
    EKind m_eKind;
    // Not owned; the pointer is good only as long as the window keeps the control.
    QWidget* m_pControl;
    // For an index: the number of items of its table.
    int m_iCount = 0;
};

// 0.1f becomes "0.1" and not "0.100000001", so repeated saving and loading does not shift a
// slider.
QString FloatText(float value)
{
    // The shortest text that reads back as the same float.
    char buffer[32];
    // to_chars uses no locale, so the decimal sign is always a point, and it writes no terminating
    // zero; the length has to come from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

// QGroupBox has a check state but is no QAbstractButton, so it needs its own branch.
bool Checked(QWidget* control)
{
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->isChecked();
    // Every other control of kind Check must be a button class; this cast does not test it.
    return static_cast<QAbstractButton*>(control)->isChecked();
}

// Setting a state that differs from the current one emits toggled(), so slots connected to it run
// while a file is still being loaded.
void SetChecked(QWidget* control, bool checked)
{
    if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setChecked(checked);
    else
        static_cast<QAbstractButton*>(control)->setChecked(checked);
}

// "true"/"false" as the library writes them, and 1/0; anything else is no
// check state.
bool ReadBool(const QVariant& value, bool* ok)
{
    // Blanks around the word and upper case are accepted: " TRUE " counts as true, while "yes" or
    // an empty text leaves *ok false.
    const QString text = value.toString().trimmed().toLower();
    *ok = true;
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    *ok = false;
    return false;
}

} // namespace

// No separator is added here, so the folder text has to end with one.
QString HDRRAWDevelopmentWindow::SettingsPath(const QString& name)
{
    return Platform::userDataFolder() + name + QStringLiteral(".ini");
}

// Built anew on each call from the window's current pointers, so all controls must exist by then.
// Saving and loading share this table: a new option needs one row here and nothing in the two
// loops, as long as its kind exists. An Index row must give its item count; with the default 0 the
// loader would reject every index.
static std::vector<SKey> SettingsKeys(const HDRRAWDevelopmentWindow& w)
{
    using K = EKind;
    return {
        {"Typ1Button", K::Check, w.m_pTyp1Button},
        {"Typ2Button", K::Check, w.m_pTyp2Button},
        {"Typ3Button", K::Check, w.m_pTyp3Button},
        {"Typ4Button", K::Check, w.m_pTyp4Button},
        {"Typ5Button", K::Check, w.m_pTyp5Button},
        {"Typ6Button", K::Check, w.m_pTyp6Button},
        {"Typ7Button", K::Check, w.m_pTyp7Button},
        {"Typ8Button", K::Check, w.m_pTyp8Button},
        {"Typ9Button", K::Check, w.m_pTyp9Button},
        {"m_pColorspaceGroupBox", K::Check, w.m_pColorspaceGroupBox},
        {"m_pColorspaceComboBox", K::Index, w.m_pColorspaceComboBox, HDRRAWDevelopmentWindow::kColorspaceCount},
        {"m_pOrientationCheckBox", K::Check, w.m_pOrientationCheckBox},
        {"m_pRAWjpgprvlumCheckBox", K::Check, w.m_pRAWjpgprvlumCheckBox},
        {"m_pRAWOptimizeCheckBox", K::Check, w.m_pRAWOptimizeCheckBox},
        {"m_pRAWNormalizeCheckBox", K::Check, w.m_pRAWNormalizeCheckBox},
        {"m_pScaleSpinBox", K::Scale, w.m_pScaleSpinBox},
        {"m_pScaleComboBox", K::Index, w.m_pScaleComboBox, HDRRAWDevelopmentWindow::kScaleMethodCount},
        {"m_pWhiteBalanceGroupBox", K::Check, w.m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", K::Check, w.m_pDenoiseGroupBox},
        {"m_pDenoiseQualityButton1", K::Check, w.m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", K::Check, w.m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", K::Check, w.m_pDenoiseQualityButton3},
        {"m_pDenoiseSlider", K::Slider, w.m_pDenoiseSlider},
        {"m_pDenoiseDarkCheckBox", K::Check, w.m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", K::Check, w.m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeGroupBox", K::Check, w.m_pOptimizeGroupBox},
        {"m_pOptimizeExposureCheckBox", K::Check, w.m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", K::Check, w.m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", K::Check, w.m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", K::Check, w.m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentGroupBox", K::Check, w.m_pAlignmentGroupBox},
        {"m_pAlignmentQualityButton1", K::Check, w.m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", K::Check, w.m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", K::Check, w.m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", K::Check, w.m_pAlignmentQualityButton4},
        {"m_pAlignmentQualityButton5", K::Check, w.m_pAlignmentQualityButton5},
        {"m_pAlignmentMTBsizeComboBox", K::Index, w.m_pAlignmentMTBsizeComboBox,
         HDRRAWDevelopmentWindow::kMTBSizeCount},
        {"m_pAlignmentAutoCropCheckBox", K::Check, w.m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentReduceArtifactsComboBox", K::Index, w.m_pAlignmentReduceArtifactsComboBox,
         HDRRAWDevelopmentWindow::kInterpolationCount},
        {"m_pAlignmentDisplacementCheckBox", K::Check, w.m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", K::Check, w.m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", K::Check, w.m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", K::Check, w.m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", K::Check, w.m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", K::Check, w.m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostGroupBox", K::Check, w.m_pDeGhostGroupBox},
        {"m_pDeGhostLocalCheckBox", K::Check, w.m_pDeGhostLocalCheckBox},
        {"m_pDeGhostLocalComboBox", K::Index, w.m_pDeGhostLocalComboBox, HDRRAWDevelopmentWindow::kDeGhostMethodCount},
        {"m_pDeGhostBlendSlider", K::Slider, w.m_pDeGhostBlendSlider},
        {"m_pDeGhostSlider", K::Slider, w.m_pDeGhostSlider},
        {"m_pDeGhostPanoramaCheckBox", K::Check, w.m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", K::Check, w.m_pShowAgainCheckBox},
    };
}

// Collects the complete text in memory and writes it in one call. On failure it returns false and
// leaves a message in m_sLastSettingsError; a successful save clears that message.
bool HDRRAWDevelopmentWindow::ToSettings(QString name)
{
    const QString path = SettingsPath(name);
    // The settings library treats keys in [General] as keys without a group, which is why the
    // loader can ask for the bare names.
    QByteArray text("[General]\n");
    for (const SKey& key : SettingsKeys(*this)) {
        QString value;
        switch (key.m_eKind) {
        case EKind::Check:
            value = Checked(key.m_pControl) ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case EKind::Index:
            // A box without a selection gives -1. The loader drops that value, so the box then
            // keeps its default.
            value = QString::number(static_cast<QComboBox*>(key.m_pControl)->currentIndex());
            break;
        case EKind::Scale:
            // The shortest digits that give the same double again, with a point in every locale. A
            // decimal comma would make the settings library read the value as a list.
            value = QString::number(static_cast<QDoubleSpinBox*>(key.m_pControl)->value(), 'g',
                                    QLocale::FloatingPointShortest);
            break;
        case EKind::Slider:
            value = FloatText(static_cast<HDRSlider*>(key.m_pControl)->GetValueF());
            break;
        }
        // Values consist only of digits, signs, letters and points, so they need no quoting or
        // escaping.
        text += QByteArray(key.m_pName) + '=' + value.toLatin1() + '\n';
        // Every save hands the block size to the engine as well.
        if (key.m_pControl == m_pAlignmentMTBsizeComboBox)
            SetMTBsizeByComboBoxIndex();
    }
    // Creates missing parent folders, for instance at the first save; existing ones are left
    // alone.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The engine already has the new block size at this point, even if the write fails.
    if (!AtomicFile::Write(path, text)) {
        m_sLastSettingsError = tr("Die RAW-Optionen konnten nicht gespeichert werden: %1").arg(path);
        return false;
    }
    m_sLastSettingsError.clear();
    return true;
}

bool HDRRAWDevelopmentWindow::FromSettings(QString name)
{
    return FromSettingsFile(SettingsPath(name));
}

// A missing file is no error: the controls stay as they are and the result is true. False means
// the file exists but could not be read; then no key is applied and m_sLastSettingsError holds the
// message.
bool HDRRAWDevelopmentWindow::FromSettingsFile(const QString& path)
{
    bool readable = true;
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        // Set when the file cannot be opened or is not valid INI text.
        if (settings.status() != QSettings::NoError) {
            readable = false;
            m_sLastSettingsError =
                tr("Die RAW-Optionen konnten nicht gelesen werden, es gelten die Standardwerte: %1").arg(path);
        } else {
            // Follows the table and not the file, so unknown keys are ignored and the controls are
            // set in the same order whatever the file's order is.
            for (const SKey& key : SettingsKeys(*this)) {
                const QString k = QString::fromLatin1(key.m_pName);
                // A key that is not in the file leaves its control untouched.
                if (!settings.contains(k))
                    continue;
                const QVariant value = settings.value(k);
                bool ok = false;
                switch (key.m_eKind) {
                case EKind::Check: {
                    const bool checked = ReadBool(value, &ok);
                    if (ok)
                        SetChecked(key.m_pControl, checked);
                    break;
                }
                case EKind::Index: {
                    const int index = value.toInt(&ok);
                    // With a count of 3, the indices 0 to 2 are applied, while 3 and -1 are
                    // dropped.
                    if (ok && index >= 0 && index < key.m_iCount)
                        static_cast<QComboBox*>(key.m_pControl)->setCurrentIndex(index);
                    break;
                }
                case EKind::Scale: {
                    const double percent = value.toDouble(&ok);
                    // The texts "nan" and "inf" convert without an error, so ok alone does not
                    // keep them out. A finite number beyond the spin box's limits is clamped by
                    // setValue().
                    if (ok && std::isfinite(percent))
                        static_cast<QDoubleSpinBox*>(key.m_pControl)->setValue(percent);
                    break;
                }
                case EKind::Slider: {
                    const float position = value.toFloat(&ok);
                    // The same test as for the scale, here in float precision, which is what the
                    // slider works with.
                    if (ok && std::isfinite(position))
                        static_cast<HDRSlider*>(key.m_pControl)->SetValueF(position);
                    break;
                }
                }
            }
        }
    }
    // Both calls run on every path, also without a readable file, so that whatever depends on
    // these controls matches their final state.
    SetMTBsizeByComboBoxIndex();
    // setChecked() does not emit clicked(), so this handler has to be called by hand after a load.
    deGhostLocalClicked();
    return readable;
}
